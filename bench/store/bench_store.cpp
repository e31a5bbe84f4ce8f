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

template <typename Op> void measure(const char* what, int operations, Op op) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < operations; ++i)
        op(i);
    report(what, timer.nsecsElapsed(), operations);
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

    // Each access runs by id and through the id's handle.
    double sink = 0;
    const auto readDouble = [&](const auto& ids) {
        return [&](int i) {
            double value = 0;
            store.getItemValue(ids[i % Keys], value);
            sink += value;
        };
    };
    const auto writeSame = [&](const auto& ids) {
        return [&](int i) { store.setItemValue(ids[i % Keys], 0.0); };
    };
    const auto writeNew = [&](const auto& ids, double first) {
        return [&, first](int i) { store.setItemValue(ids[i % Keys], first + i); };
    };
    measure("getItemValue<double>", Operations, readDouble(keys));
    measure("getItemValue<double> by handle", Operations, readDouble(handles));
    measure("getItemValue<QString> (converted)", Operations / 4, [&](int i) {
        QString value;
        store.getItemValue(keys[i % Keys], value);
        sink += value.size();
    });
    measure("setItemValue<double> unchanged", Operations, writeSame(keys));
    measure("setItemValue<double> unchanged by handle", Operations, writeSame(handles));

    int notified = 0;
    QObject::connect(
        &store, &DatabaseService::onNotify, &store, [&notified] { ++notified; }, Qt::DirectConnection);
    measure("setItemValue<double> changed, notifying", Operations, writeNew(keys, 1.0));
    measure("setItemValue<double> changed by handle", Operations, writeNew(handles, 1.0 + Operations));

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
