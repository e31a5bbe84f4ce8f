// Throughput of the central store's typed access, as the gyro link and the screens use it:
// reads, unchanged writes (the common case: silent), changed writes that notify, and reads from
// several threads at once, by id and through resolved handles. Prints nanoseconds per operation.

#include "DatabaseService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using VUZO::DatabaseItem;
using VUZO::DatabaseService;

namespace {

constexpr int Keys = 200; // about the data model's key count
constexpr int Operations = 2000000;

QString key(int i) {
    return QStringLiteral("Gyro.Key%1").arg(i);
}

void report(const char* what, qint64 nanoseconds, int operations) {
    std::printf("%-40s %8.1f ns/op\n", what, double(nanoseconds) / operations);
}

qint64 timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DatabaseService store;
    std::vector<QString> keys;
    std::vector<DatabaseService::Handle> handles;
    for (int i = 0; i < Keys; ++i) {
        keys.push_back(key(i));
        handles.push_back(store.handle(keys.back()));
        DatabaseItem item;
        item.setId(keys.back());
        item.setValue(0.0);
        store.createItem(item);
    }

    double sink = 0;
    report("getItemValue<double>", timed([&] {
               for (int i = 0; i < Operations; ++i) {
                   double value = 0;
                   store.getItemValue(keys[i % Keys], value);
                   sink += value;
               }
           }),
           Operations);
    report("getItemValue<double> by handle", timed([&] {
               for (int i = 0; i < Operations; ++i) {
                   double value = 0;
                   store.getItemValue(handles[i % Keys], value);
                   sink += value;
               }
           }),
           Operations);
    report("getItemValue<QString> (converted)", timed([&] {
               for (int i = 0; i < Operations / 4; ++i) {
                   QString value;
                   store.getItemValue(keys[i % Keys], value);
                   sink += value.size();
               }
           }),
           Operations / 4);
    report("setItemValue<double> unchanged", timed([&] {
               for (int i = 0; i < Operations; ++i)
                   store.setItemValue(keys[i % Keys], 0.0);
           }),
           Operations);
    report("setItemValue<double> unchanged by handle", timed([&] {
               for (int i = 0; i < Operations; ++i)
                   store.setItemValue(handles[i % Keys], 0.0);
           }),
           Operations);

    int notified = 0;
    QObject::connect(
        &store, &DatabaseService::onNotify, &store, [&notified] { ++notified; }, Qt::DirectConnection);
    report("setItemValue<double> changed, notifying", timed([&] {
               for (int i = 0; i < Operations; ++i)
                   store.setItemValue(keys[i % Keys], double(i));
           }),
           Operations);
    report("setItemValue<double> changed by handle", timed([&] {
               for (int i = 0; i < Operations; ++i)
                   store.setItemValue(handles[i % Keys], double(Operations + i));
           }),
           Operations);

    static constexpr int Threads = 4;
    const qint64 contended = timed([&] {
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back(QThread::create([&store, &keys, t] {
                double value = 0;
                for (int i = 0; i < Operations / Threads; ++i) {
                    if (i % 8 == 0)
                        store.setItemValue(keys[(i + t) % Keys], double(i));
                    else
                        store.getItemValue(keys[(i + t) % Keys], value);
                }
            }));
            threads.back()->start();
        }
        for (auto& thread : threads)
            thread->wait();
    });
    report("4 threads, 1 write in 8 (wall time)", contended, Operations);
    std::printf("(%d notifications, checksum %.0f)\n", notified, sink);
    return 0;
}
