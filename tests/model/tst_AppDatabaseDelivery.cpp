// The data model's delivery of store notifications to the GUI thread: the store's order across keys,
// reasons and writer threads, batches that hold delivery until they end, listeners that write back or
// run a nested event loop while a delivery is under way, the program's own listeners beside the signal.
#include "AppDatabase.h"
#include "Waits.h"

#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

using VUZO::DatabaseService;

namespace {

struct Heard {
    QString id;
    DatabaseService::NOTIFYREASON_T reason;
    bool operator==(const Heard& other) const { return id == other.id && reason == other.reason; }
};

char* toString(const Heard& heard) {
    return qstrdup(qPrintable(QStringLiteral("%1/%2").arg(heard.id).arg(int(heard.reason))));
}

constexpr auto Changed = DatabaseService::NOTIFYREASON_CHANGED;

/// What reaches the data model's listeners, and whether each arrived in the GUI thread.
struct Listener {
    QList<Heard> heard;
    bool allInGuiThread = true;

    explicit Listener(AppDatabase& db, QObject* context) {
        QObject::connect(&db, &AppDatabase::onNotify, context,
                         [this](const QString& id, DatabaseService::NOTIFYREASON_T reason) {
                             heard.append({id, reason});
                             allInGuiThread = allInGuiThread && QThread::currentThread() == qApp->thread();
                         });
    }
};

/// One of the program's own listeners: records "name:key" and may act once, at a given key.
struct Recorder : AppDatabase::Listener {
    QString name;
    QStringList* log;
    QString actAt;
    std::function<void()> action;

    Recorder(QString name, QStringList* log) : name(std::move(name)), log(log) {}
    void databaseNotified(const QString& id, DatabaseService::NOTIFYREASON_T) override {
        *log << name + QLatin1Char(':') + id;
        if (id == actAt && action)
            std::exchange(action, nullptr)();
    }
};

/// Lets threads take turns in a fixed order: wait(n) returns once turn n has come; done() passes on.
class Turns {
public:
    void wait(int turn) const {
        while (m_turn.load() != turn)
            std::this_thread::yield();
    }
    void done() { ++m_turn; }

private:
    std::atomic<int> m_turn{0};
};

} // namespace

class tst_AppDatabaseDelivery : public QObject {
    Q_OBJECT

private slots:
    void keepsStoreOrderAcrossKeysAndThreads();
    void batchHoldsDeliveryUntilItsEnd();
    void listenerWritesDuringDelivery();
    void nestedEventLoopKeepsDeliveringInOrder();
    void writeDuringDeliveryArrivesInThatDelivery();
    void ownListenersHearEachNotificationJustBeforeTheSignal();
    void listenersChangedDuringDelivery_data();
    void listenersChangedDuringDelivery();
};

void tst_AppDatabaseDelivery::keepsStoreOrderAcrossKeysAndThreads() {
    DatabaseService store;
    AppDatabase db(nullptr, &store);
    Listener listener(db, this);

    // Two writers take turns: one writes inside a batch that lasts all its turns, the other creates,
    // changes and deletes an item of its own straight through the store.
    constexpr int Rounds = 20;
    Turns turns;
    std::thread batched([&] {
        const AppDatabase::DeliveryBatch batch(db);
        for (int round = 0; round < Rounds; ++round) {
            turns.wait(2 * round);
            db.setGyroMotorSpeed(1000u + round);
            turns.done();
        }
    });
    std::thread direct([&] {
        for (int round = 0; round < Rounds; ++round) {
            turns.wait(2 * round + 1);
            VUZO::DatabaseItem item;
            item.setId(QStringLiteral("Test.Extra"));
            if (round == 0)
                store.createItem(item);
            else if (round == Rounds - 1)
                store.deleteItem(QStringLiteral("Test.Extra"));
            else
                store.setItemValue(QStringLiteral("Test.Extra"), round);
            turns.done();
        }
    });
    batched.join();
    direct.join();
    QVERIFY(listener.heard.isEmpty()); // nothing runs in a writer's thread

    QList<Heard> expected;
    for (int round = 0; round < Rounds; ++round) {
        expected.append({AppDatabase::gyroMotorSpeed, Changed});
        const auto reason = round == 0            ? DatabaseService::NOTIFYREASON_CREATED
                            : round == Rounds - 1 ? DatabaseService::NOTIFYREASON_DELETED
                                                  : Changed;
        expected.append({QStringLiteral("Test.Extra"), reason});
    }
    QTRY_COMPARE_WITH_TIMEOUT(listener.heard.size(), expected.size(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(listener.heard, expected);
    QVERIFY(listener.allInGuiThread);
}

void tst_AppDatabaseDelivery::batchHoldsDeliveryUntilItsEnd() {
    DatabaseService store;
    AppDatabase db(nullptr, &store);
    Listener listener(db, this);

    std::atomic<bool> written{false};
    std::atomic<bool> release{false};
    std::thread writer([&] {
        const AppDatabase::DeliveryBatch batch(db);
        db.setGyroRunHours(42u);
        db.setGyroSeaHours(7u);
        written = true;
        while (!release)
            std::this_thread::yield();
    });
    QTRY_VERIFY_WITH_TIMEOUT(written.load(), testsupport::ANSWER_WAIT_MS);
    QTest::qWait(100);
    const int heardWhileOpen = listener.heard.size();
    release = true;
    writer.join();

    QCOMPARE(heardWhileOpen, 0);
    QTRY_COMPARE_WITH_TIMEOUT(listener.heard.size(), 2, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(listener.heard,
             (QList<Heard>{{AppDatabase::gyroRunHours, Changed}, {AppDatabase::gyroSeaHours, Changed}}));
}

void tst_AppDatabaseDelivery::listenerWritesDuringDelivery() {
    DatabaseService store;
    AppDatabase db(nullptr, &store);
    Listener listener(db, this);
    unsigned int speedSeen = 0;
    connect(&db, &AppDatabase::onNotify, this, [&](const QString& id) {
        if (id == AppDatabase::gyroMotorSpeed && db.getGyroMotorSpeed(speedSeen))
            db.setAppIsNightMode(false); // the GUI thread's own write: heard at once, before the rest
    });

    std::thread writer([&] {
        db.setGyroMotorSpeed(1200u);
        db.setGyroRunHours(42u);
    });
    writer.join();

    QTRY_COMPARE_WITH_TIMEOUT(listener.heard.size(), 3, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(listener.heard, (QList<Heard>{{AppDatabase::gyroMotorSpeed, Changed},
                                           {AppDatabase::appIsNightMode, Changed},
                                           {AppDatabase::gyroRunHours, Changed}}));
    QCOMPARE(speedSeen, 1200u);
    bool night = true;
    QVERIFY(db.getAppIsNightMode(night));
    QVERIFY(!night);
    QVERIFY(listener.allInGuiThread);
}

void tst_AppDatabaseDelivery::nestedEventLoopKeepsDeliveringInOrder() {
    DatabaseService store;
    AppDatabase db(nullptr, &store);
    Listener listener(db, this);
    QStringList nestedSaw;
    // The first notification's listener runs a nested event loop (as a modal dialog does) while
    // another thread writes; it must still hear what was queued before, then the new write.
    connect(&db, &AppDatabase::onNotify, this, [&](const QString& id) {
        if (id != AppDatabase::gyroMotorSpeed)
            return;
        std::thread([&db] { db.setGyroAngle(1.5f); }).join();
        QEventLoop nested;
        QTimer::singleShot(5000, &nested, &QEventLoop::quit);
        const auto stop = connect(&db, &AppDatabase::onNotify, &nested, [&](const QString& heard) {
            nestedSaw << heard;
            if (heard == AppDatabase::gyroAngle)
                nested.quit();
        });
        nested.exec();
        disconnect(stop);
    });

    std::thread writer([&] {
        db.setGyroMotorSpeed(1200u);
        db.setGyroRunHours(42u);
    });
    writer.join();

    QTRY_COMPARE_WITH_TIMEOUT(listener.heard.size(), 3, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(nestedSaw, (QStringList{AppDatabase::gyroRunHours, AppDatabase::gyroAngle}));
    QCOMPARE(listener.heard, (QList<Heard>{{AppDatabase::gyroMotorSpeed, Changed},
                                           {AppDatabase::gyroRunHours, Changed},
                                           {AppDatabase::gyroAngle, Changed}}));
    QTest::qWait(50);
    QCOMPARE(listener.heard.size(), 3); // each once
}

void tst_AppDatabaseDelivery::writeDuringDeliveryArrivesInThatDelivery() {
    DatabaseService store;
    AppDatabase db(nullptr, &store);
    QStringList heard;
    connect(&db, &AppDatabase::onNotify, this, [&](const QString& id) {
        heard << id;
        if (id != AppDatabase::gyroMotorSpeed)
            return;
        // Posted before the other thread's write asks for a delivery event of its own: heard after
        // that write only if the write waits for that event rather than joining the delivery under way.
        QMetaObject::invokeMethod(
            this, [&] { heard << QStringLiteral("posted"); }, Qt::QueuedConnection);
        std::thread([&db] { db.setGyroRunHours(42u); }).join();
    });

    std::thread([&db] { db.setGyroMotorSpeed(1200u); }).join();

    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 3, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(heard,
             (QStringList{AppDatabase::gyroMotorSpeed, AppDatabase::gyroRunHours, QStringLiteral("posted")}));
}

void tst_AppDatabaseDelivery::ownListenersHearEachNotificationJustBeforeTheSignal() {
    DatabaseService store;
    AppDatabase db(nullptr, &store);
    QStringList log;
    Recorder first(QStringLiteral("first"), &log);
    Recorder second(QStringLiteral("second"), &log);
    db.addListener(&first);
    db.addListener(&second);
    bool allInGuiThread = true;
    connect(&db, &AppDatabase::onNotify, this, [&](const QString& id) {
        log << QStringLiteral("signal:") + id;
        allInGuiThread = allInGuiThread && QThread::currentThread() == qApp->thread();
    });
    // The first listener writes back at the first key: its own write is heard by all at once.
    first.actAt = AppDatabase::gyroMotorSpeed;
    first.action = [&] {
        bool night = false;
        db.getAppIsNightMode(night);
        db.setAppIsNightMode(!night);
    };

    std::thread([&db] {
        db.setGyroMotorSpeed(1200u);
        db.setGyroRunHours(42u);
    }).join();
    QTRY_COMPARE_WITH_TIMEOUT(log.size(), 9, testsupport::ANSWER_WAIT_MS);

    const auto heardBy = [](const QString& key) {
        return QStringList{QStringLiteral("first:") + key, QStringLiteral("second:") + key,
                           QStringLiteral("signal:") + key};
    };
    const QStringList nested = heardBy(AppDatabase::appIsNightMode);
    QCOMPARE(log, QStringList{QStringLiteral("first:") + AppDatabase::gyroMotorSpeed} + nested +
                      heardBy(AppDatabase::gyroMotorSpeed).mid(1) + heardBy(AppDatabase::gyroRunHours));
    QVERIFY(allInGuiThread);
    db.removeListener(&first);
    db.removeListener(&second);
}

void tst_AppDatabaseDelivery::listenersChangedDuringDelivery_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    const QString speed = AppDatabase::gyroMotorSpeed;
    const QString hours = AppDatabase::gyroRunHours;
    // A listener that goes hears nothing more; one that comes hears what follows, as with signals.
    QTest::newRow("first removes itself")
        << "remove first" << QStringList{"first:" + speed, "second:" + speed, "second:" + hours};
    QTest::newRow("first removes the second")
        << "remove second" << QStringList{"first:" + speed, "first:" + hours};
    QTest::newRow("first adds a third") << "add third"
                                        << QStringList{"first:" + speed, "second:" + speed, "first:" + hours,
                                                       "second:" + hours, "third:" + hours};
}

void tst_AppDatabaseDelivery::listenersChangedDuringDelivery() {
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    DatabaseService store;
    AppDatabase db(nullptr, &store);
    QStringList log;
    Recorder first(QStringLiteral("first"), &log);
    Recorder second(QStringLiteral("second"), &log);
    Recorder third(QStringLiteral("third"), &log);
    db.addListener(&first);
    db.addListener(&second);
    first.actAt = AppDatabase::gyroMotorSpeed;
    first.action = [&] {
        if (change == QLatin1String("remove first"))
            db.removeListener(&first);
        else if (change == QLatin1String("remove second"))
            db.removeListener(&second);
        else
            db.addListener(&third);
    };

    std::thread([&db] {
        db.setGyroMotorSpeed(1200u);
        db.setGyroRunHours(42u);
    }).join();
    QTRY_COMPARE_WITH_TIMEOUT(log.size(), expected.size(), testsupport::ANSWER_WAIT_MS);
    QTest::qWait(50);
    QCOMPARE(log, expected);
    for (Recorder* recorder : {&first, &second, &third})
        db.removeListener(recorder);
}

QTEST_GUILESS_MAIN(tst_AppDatabaseDelivery)
#include "tst_AppDatabaseDelivery.moc"
