// The central store: typed reads and writes, notification rules, item identity, delivery of
// notifications from a writer thread to the GUI thread, and a write racing the deletion of its item (the
// store is built with AddressSanitizer for this test, so a notification that reads freed memory fails it).

#include "DatabaseService.h"
#include "Waits.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

using VUZO::DatabaseItem;
using VUZO::DatabaseService;

namespace {

// Exercises the store through typed reads and writes, whole items, ids and handles, and checks
// both the stored value and the notifications that follow. The helpers here turn a type chosen at
// run time in a data row into a call with a compile-time type, and compare results by type as well
// as by value. Notifications are taken at two points: signal spies and slots on onNotify, and
// observers that the store calls directly. The threaded tests wait for their threads to finish
// before they read what those collected, because the plain lists and pointers involved have no
// lock.
DatabaseItem makeItem(const QString& id, const QVariant& value) {
    DatabaseItem item;
    item.setId(id);
    item.setValue(value);
    return item;
}

// Runs the typed read for the value type named by `type`, as the data model's accessors do.
template <typename T> QVariant readTyped(const DatabaseService& store, const QString& id, bool& ok) {
    // Starts from the zero or empty value of T, so a read that fails returns a defined value and
    // only ok tells it from a stored zero.
    T value{};
    ok = store.getItemValue(id, value);
    return QVariant::fromValue(value);
}

// The result is wrapped in a QVariant of exactly the type read, so the caller can check the type
// of the answer too. A type without a case ends the run at qFatal(), since carrying on would give
// a test without meaning.
QVariant readAs(const DatabaseService& store, const QString& id, int type, bool& ok) {
    switch (type) {
    case QMetaType::Bool:
        return readTyped<bool>(store, id, ok);
    case QMetaType::UChar:
        return readTyped<unsigned char>(store, id, ok);
    case QMetaType::SChar:
        return readTyped<signed char>(store, id, ok);
    case QMetaType::UShort:
        return readTyped<unsigned short>(store, id, ok);
    case QMetaType::Int:
        return readTyped<int>(store, id, ok);
    case QMetaType::UInt:
        return readTyped<unsigned int>(store, id, ok);
    case QMetaType::Float:
        return readTyped<float>(store, id, ok);
    case QMetaType::Double:
        return readTyped<double>(store, id, ok);
    case QMetaType::QString:
        return readTyped<QString>(store, id, ok);
    // Reads without naming a type, so the variant comes back with the type it was stored in.
    case QMetaType::QVariant: {
        QVariant value;
        ok = store.getItemValue(id, value);
        return value;
    }
    }
    qFatal("no typed read for type %d", type);
}

// Runs the typed write whose T is the type of `value` (a QVariant-typed write when `asVariant`).
bool writeAs(DatabaseService& store, const QString& id, const QVariant& value, bool asVariant = false) {
    // Passes the variant itself, so the write is made with T as QVariant. Without the flag the
    // same value is unpacked below and written as its own type.
    if (asVariant)
        return store.setItemValue(id, value);
    switch (value.userType()) {
    case QMetaType::Bool:
        return store.setItemValue(id, value.value<bool>());
    case QMetaType::UChar:
        return store.setItemValue(id, value.value<unsigned char>());
    case QMetaType::SChar:
        return store.setItemValue(id, value.value<signed char>());
    case QMetaType::UShort:
        return store.setItemValue(id, value.value<unsigned short>());
    case QMetaType::Int:
        return store.setItemValue(id, value.value<int>());
    case QMetaType::UInt:
        return store.setItemValue(id, value.value<unsigned int>());
    case QMetaType::Float:
        return store.setItemValue(id, value.value<float>());
    case QMetaType::Double:
        return store.setItemValue(id, value.value<double>());
    case QMetaType::QString:
        return store.setItemValue(id, value.value<QString>());
    }
    qFatal("no typed write for type %d", value.userType());
}

// Types are compared first because QVariant's own comparison may convert: an int 1 and a double
// 1.0 count as equal there, while these tests must tell them apart.
bool sameStoredValue(const QVariant& a, const QVariant& b) {
    if (a.userType() != b.userType())
        return false;
    // NaN is unequal to itself, so without this a correctly stored NaN would fail the comparison.
    if (a.userType() == QMetaType::Double && std::isnan(a.toDouble()))
        return std::isnan(b.toDouble());
    return a == b;
}

} // namespace

/// Records notifications with the thread each arrived in; connected by signature string, as the
/// program's onDatabaseNotify slots are.
class NotifyRecorder : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QString id;
        DatabaseService::NOTIFYREASON_T reason;
        // The thread the slot ran in, taken at the call; it shows whether the notification was
        // queued to the receiver's thread or run directly in the writer's.
        QThread* thread;
    };
    QList<Entry> entries;

public slots:
    // String-based connections match signatures as text, so the reason type is spelled with its
    // full namespace here, just as in the SIGNAL and SLOT strings that name it.
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
        entries.append({id, reason, QThread::currentThread()});
    }
};

/// Records what the store tells its observers, and the value it can read at that moment (the store's
/// lock must be released by then, or the read would never return).
class RecordingObserver : public DatabaseService::Observer {
public:
    struct Entry {
        QString id;
        DatabaseService::NOTIFYREASON_T reason;
        QThread* thread;
        QVariant readBack; ///< invalid when the item could not be read
    };

    // Keeps references only, so the store and the order list must both outlive the observer.
    explicit RecordingObserver(DatabaseService& store, QStringList& order) : m_store(store), m_order(order) {}
    QList<Entry> entries;

    // Runs inside the store's call, in the thread that made the change. The entries have no lock,
    // so a test may read them only after that thread has finished.
    void itemNotified(const QString& id, DatabaseService::NOTIFYREASON_T reason) override {
        int value = 0;
        const bool readable = m_store.getItemValue(id, value);
        // For a deleted item the read fails, and an invalid QVariant is kept instead of the 0 that
        // `value` still holds, which would look like a stored zero.
        entries.append({id, reason, QThread::currentThread(), readable ? QVariant(value) : QVariant()});
        m_order << "observer";
    }

private:
    // The same store the observer is added to; reading from it inside the notification is the
    // point of this class.
    DatabaseService& m_store;
    QStringList& m_order;
};

// Apart from the singleton test, the tests make their own local stores, so no items, observers or
// connections carry over from one test or data row to the next.
class tst_DatabaseService : public QObject {
    Q_OBJECT

private slots:
    void typedRead_data();
    void typedRead();
    void typedWrite_data();
    void typedWrite();
    void missingIdChangesNothing();
    void createNotifiesOnceAndKeepsFirstValue();
    void setItemAlwaysNotifiesAndDeleteForgets();
    void changeNotifiesOnceThenSilent();
    void floatChangeOfLastBitsNotifies();
    void idsWithEqualHashAreDistinctItems();
    void itemCopiesAreIndependent();
    void directSlotMayWriteAgain();
    void writerThreadDeliversToGuiThread();
    void handleActsAsItsId();
    void observerHearsEachNotificationUnlocked();
    void writeRacingDeletionOfItsItem();
    void singletonIsOneStore();
};

// A conversion that makes no sense still counts as a successful read and gives the zero or empty
// value of the type asked for; only a missing item makes a read fail.
void tst_DatabaseService::typedRead_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("int as int") << QVariant(42) << int(QMetaType::Int) << QVariant(42);
    QTest::newRow("int as text") << QVariant(42) << int(QMetaType::QString) << QVariant(QString("42"));
    // The text isn't a number, so the value is 0, yet typedRead() still requires the read to
    // succeed.
    QTest::newRow("text abc as int") << QVariant(QString("abc")) << int(QMetaType::Int) << QVariant(0);
    QTest::newRow("text 17 as ushort")
        << QVariant(QString("17")) << int(QMetaType::UShort) << QVariant::fromValue<unsigned short>(17);
    QTest::newRow("double as float") << QVariant(1.5) << int(QMetaType::Float) << QVariant(1.5f);
    QTest::newRow("bool as int") << QVariant(true) << int(QMetaType::Int) << QVariant(1);
    QTest::newRow("int as bool") << QVariant(0) << int(QMetaType::Bool) << QVariant(false);
    // -5 has the same bits as 251 in an unsigned char, so a path that loses the sign would show.
    QTest::newRow("negative schar") << QVariant::fromValue<signed char>(-5) << int(QMetaType::SChar)
                                    << QVariant::fromValue<signed char>(-5);
    // 200 lies above 127, so a path through a signed char would give -56.
    QTest::newRow("uchar as int") << QVariant::fromValue<unsigned char>(200) << int(QMetaType::Int)
                                  << QVariant(200);
    // Larger than the biggest 32-bit int, 2147483647, so it only comes through intact if it isn't
    // passed through an int.
    QTest::newRow("large uint") << QVariant(4000000000u) << int(QMetaType::UInt) << QVariant(4000000000u);
    QTest::newRow("null as text") << QVariant() << int(QMetaType::QString) << QVariant(QString());
    QTest::newRow("null as double") << QVariant() << int(QMetaType::Double) << QVariant(0.0);
    QTest::newRow("variant unchanged")
        << QVariant(QString("x")) << int(QMetaType::QVariant) << QVariant(QString("x"));
}

void tst_DatabaseService::typedRead() {
    QFETCH(QVariant, stored);
    QFETCH(int, type);
    QFETCH(QVariant, expected);

    DatabaseService store;
    // The item is created from the variant as given, so the store holds the row's type and the
    // conversion takes place in the read.
    QVERIFY(store.createItem(makeItem("Gyro.Value", stored)));
    bool ok = false;
    const QVariant read = readAs(store, "Gyro.Value", type, ok);
    QVERIFY(ok);
    QVERIFY2(sameStoredValue(read, expected), qPrintable(read.toString() + " " + read.typeName()));
}

// The rows fit one rule: the old value is compared in the type being written. If the two are
// equal, the write succeeds, but nothing is stored and nobody is told; if they differ, the new
// value replaces the old one together with its type.
void tst_DatabaseService::typedWrite_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("asVariant");
    QTest::addColumn<int>("notifications");
    QTest::addColumn<QVariant>("storedAfter");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("equal int silent") << QVariant(5) << QVariant(5) << false << 0 << QVariant(5);
    QTest::newRow("changed int") << QVariant(5) << QVariant(6) << false << 1 << QVariant(6);
    // Stored 5 reads as the text "5", which equals the new value, so the write is silent and the
    // item stays an int.
    QTest::newRow("text 5 over int 5 keeps int")
        << QVariant(5) << QVariant(QString("5")) << false << 0 << QVariant(5);
    // Here "5" and "6" differ, so the item changes value and type: it holds text afterwards.
    QTest::newRow("text 6 over int 5 becomes text")
        << QVariant(5) << QVariant(QString("6")) << false << 1 << QVariant(QString("6"));
    // "abc" reads as the int 0, which equals the written 0, so the text stays. A silent write
    // therefore doesn't prove that the item now holds what was written.
    QTest::newRow("int 0 over text abc silent")
        << QVariant(QString("abc")) << QVariant(0) << false << 0 << QVariant(QString("abc"));
    QTest::newRow("float change") << QVariant(0.0f) << QVariant(1.0f) << false << 1 << QVariant(1.0f);
    // NaN differs from itself, so writing it again counts as a change and notifies.
    QTest::newRow("nan over nan notifies") << QVariant(nan) << QVariant(nan) << false << 1 << QVariant(nan);
    QTest::newRow("bool change") << QVariant(false) << QVariant(true) << false << 1 << QVariant(true);
    QTest::newRow("ushort equal") << QVariant::fromValue<unsigned short>(7)
                                  << QVariant::fromValue<unsigned short>(7) << false << 0
                                  << QVariant::fromValue<unsigned short>(7);
    QTest::newRow("schar change") << QVariant::fromValue<signed char>(1)
                                  << QVariant::fromValue<signed char>(-1) << false << 1
                                  << QVariant::fromValue<signed char>(-1);
    // A null value reads as 0 in the written type, and 3 differs from that.
    QTest::newRow("uchar over null") << QVariant() << QVariant::fromValue<unsigned char>(3) << false << 1
                                     << QVariant::fromValue<unsigned char>(3);
    QTest::newRow("text equal") << QVariant(QString("a")) << QVariant(QString("a")) << false << 0
                                << QVariant(QString("a"));
    // A QVariant-typed write compares variants, and int 1 and the text "two" differ.
    QTest::newRow("variant change") << QVariant(1) << QVariant(QString("two")) << true << 1
                                    << QVariant(QString("two"));
    QTest::newRow("variant equal") << QVariant(1.25) << QVariant(1.25) << true << 0 << QVariant(1.25);
}

void tst_DatabaseService::typedWrite() {
    QFETCH(QVariant, stored);
    QFETCH(QVariant, written);
    QFETCH(bool, asVariant);
    QFETCH(int, notifications);
    QFETCH(QVariant, storedAfter);

    DatabaseService store;
    QVERIFY(store.createItem(makeItem("App.Setting", stored)));
    // Attached after createItem(), so the creation isn't counted and a silent write leaves the
    // count at 0.
    QSignalSpy spy(&store, &DatabaseService::onNotify);
    // The write must report success in the silent rows too: the result tells whether the item
    // exists, not whether it changed.
    QVERIFY(writeAs(store, "App.Setting", written, asVariant));
    QCOMPARE(spy.count(), notifications);
    if (notifications > 0) {
        QCOMPARE(spy.at(0).at(0).toString(), QString("App.Setting"));
        QCOMPARE(spy.at(0).at(1).value<DatabaseService::NOTIFYREASON_T>(),
                 DatabaseService::NOTIFYREASON_CHANGED);
    }
    // Fetches the whole item rather than making a typed read, which would convert the value and
    // hide the type actually stored.
    DatabaseItem item;
    QVERIFY(store.getItem("App.Setting", item));
    QVERIFY(item.isValid());
    QVERIFY2(sameStoredValue(item.getValue(), storedAfter),
             qPrintable(item.getValue().toString() + " " + item.getValue().typeName()));
}

void tst_DatabaseService::missingIdChangesNothing() {
    DatabaseService store;
    QSignalSpy spy(&store, &DatabaseService::onNotify);

    // An unlikely start value, so that a failed read which overwrote its output with 0 would be
    // noticed.
    int value = 77;
    QVERIFY(!store.getItemValue("Gyro.Missing", value));
    QCOMPARE(value, 77);
    QVERIFY(!store.setItemValue("Gyro.Missing", 3));
    // The failed write above must not have created the item on the side.
    QVERIFY(!store.getItemValue("Gyro.Missing", value));

    // The output item holds something of its own first, to show that a failed getItem() leaves it
    // as it was.
    DatabaseItem item = makeItem("Gyro.Untouched", 9);
    QVERIFY(!store.getItem("Gyro.Missing", item));
    QCOMPARE(item.getId(), QString("Gyro.Untouched"));
    // Replacing an item needs an existing one, just as a value write does; only createItem() may
    // add an id.
    QVERIFY(!store.setItem(makeItem("Gyro.Missing", 1)));
    QVERIFY(!store.deleteItem("Gyro.Missing"));
    QCOMPARE(spy.count(), 0);
}

void tst_DatabaseService::createNotifiesOnceAndKeepsFirstValue() {
    DatabaseService store;
    QSignalSpy spy(&store, &DatabaseService::onNotify);
    QVERIFY(store.createItem(makeItem("App.IsNightMode", true)));
    // The second creation is refused: it returns false, adds no notification and leaves the first
    // value, true, in place.
    QVERIFY(!store.createItem(makeItem("App.IsNightMode", false)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<DatabaseService::NOTIFYREASON_T>(), DatabaseService::NOTIFYREASON_CREATED);

    DatabaseItem item;
    QVERIFY(store.getItem("App.IsNightMode", item));
    // makeItem() doesn't mark an item valid, so the store must have done so when it took the item
    // in.
    QVERIFY(item.isValid());
    QCOMPARE(item.getValue(), QVariant(true));
    // makeItem() sets no timeout, so this is the default of a new DatabaseItem.
    QCOMPARE(item.getTimeoutMs(), 5000u);
}

void tst_DatabaseService::setItemAlwaysNotifiesAndDeleteForgets() {
    DatabaseService store;
    QVERIFY(store.createItem(makeItem("Gyro.Speed", 100)));
    QSignalSpy spy(&store, &DatabaseService::onNotify);

    // Same id and value as the stored item; only the timeout differs, and in the second call below
    // nothing does.
    DatabaseItem replacement = makeItem("Gyro.Speed", 100);
    replacement.setTimeoutMs(250);
    QVERIFY(store.setItem(replacement));
    QVERIFY(store.setItem(replacement));
    // Both calls notify, unlike setItemValue(), which stays silent for an equal value. Receivers
    // of a replaced item can't conclude that its value changed.
    QCOMPARE(spy.count(), 2);
    DatabaseItem item;
    QVERIFY(store.getItem("Gyro.Speed", item));
    QCOMPARE(item.getTimeoutMs(), 250u);
    QVERIFY(item.isValid());

    QVERIFY(store.deleteItem("Gyro.Speed"));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(1).value<DatabaseService::NOTIFYREASON_T>(), DatabaseService::NOTIFYREASON_DELETED);
    int value = -1;
    // After the deletion the id is unknown again, for reads as well as for createItem(), which
    // would otherwise refuse it as a duplicate.
    QVERIFY(!store.getItemValue("Gyro.Speed", value));
    QVERIFY(store.createItem(makeItem("Gyro.Speed", 1)));
}

void tst_DatabaseService::changeNotifiesOnceThenSilent() {
    DatabaseService store;
    QVERIFY(store.createItem(makeItem("Gyro.Rpm", 0)));
    QSignalSpy spy(&store, &DatabaseService::onNotify);
    QVERIFY(store.setItemValue("Gyro.Rpm", 1200));
    // The same value again still returns true but adds no second notification.
    QVERIFY(store.setItemValue("Gyro.Rpm", 1200));
    QCOMPARE(spy.count(), 1);
}

void tst_DatabaseService::floatChangeOfLastBitsNotifies() {
    DatabaseService store;
    QVERIFY(store.createItem(makeItem("Gyro.Roll", 0.0f)));
    QSignalSpy spy(&store, &DatabaseService::onNotify);
    QVERIFY(store.setItemValue("Gyro.Roll", 1.0f));
    // The literal rounds to the float next above 1.0, about 1.00000012. A comparison with a
    // tolerance, such as qFuzzyCompare(), would call the two equal and lose the change, so floats
    // have to be compared exactly.
    QVERIFY(store.setItemValue("Gyro.Roll", 1.0000001f));
    QCOMPARE(spy.count(), 2);
}

void tst_DatabaseService::idsWithEqualHashAreDistinctItems() {
    // "Aa" and "BB" have the same 31-based string hash; so do ids that only differ in such a pair.
    DatabaseService store;
    // 'A' * 31 + 'a' is 65 * 31 + 97 = 2112, and 'B' * 31 + 'B' is 66 * 31 + 66 = 2112. With the
    // same text before them, the two ids keep equal hashes, so a store that told items apart by
    // such a hash alone would mix them up.
    QVERIFY(store.createItem(makeItem("Gyro.Aa", 1)));
    QVERIFY(store.createItem(makeItem("Gyro.BB", 2)));
    QVERIFY(store.setItemValue("Gyro.BB", 3));
    int a = 0;
    int b = 0;
    QVERIFY(store.getItemValue("Gyro.Aa", a));
    QVERIFY(store.getItemValue("Gyro.BB", b));
    QCOMPARE(a, 1);
    QCOMPARE(b, 3);
    // Deleting one of the pair must leave the other reachable.
    QVERIFY(store.deleteItem("Gyro.Aa"));
    QVERIFY(store.getItemValue("Gyro.BB", b));
}

void tst_DatabaseService::itemCopiesAreIndependent() {
    DatabaseItem original = makeItem("App.Language", QString("en"));
    // Changes all four properties of the copy in turn; were any of them shared between copies, the
    // original would change with it.
    DatabaseItem copy(original);
    copy.setValue(QString("fr"));
    copy.setId("App.Other");
    copy.setTimeoutMs(10);
    copy.setValid(true);
    QCOMPARE(original.getValue(), QVariant(QString("en")));
    QCOMPARE(original.getId(), QString("App.Language"));
    QCOMPARE(original.getTimeoutMs(), 5000u);
    QVERIFY(!original.isValid());

    // The store keeps its own copy: changing the caller's item afterwards changes nothing stored.
    DatabaseService store;
    QVERIFY(store.createItem(original));
    original.setValue(QString("es"));
    QString stored;
    QVERIFY(store.getItemValue("App.Language", stored));
    QCOMPARE(stored, QString("en"));
}

void tst_DatabaseService::directSlotMayWriteAgain() {
    DatabaseService store;
    QVERIFY(store.createItem(makeItem("Gyro.Source", 0)));
    QVERIFY(store.createItem(makeItem("Gyro.Derived", 0)));
    // A direct connection runs the lambda inside setItemValue(), in the same thread. The store may
    // hold no lock at that point that would block the nested read and write.
    connect(
        &store, &DatabaseService::onNotify, this,
        [&store](const QString& id, DatabaseService::NOTIFYREASON_T) {
            int source = 0;
            // The inner write notifies again and so re-enters this lambda; the test on the id
            // stops the recursion there, since that call carries "Gyro.Derived".
            if (id == "Gyro.Source" && store.getItemValue(id, source))
                store.setItemValue("Gyro.Derived", source * 2);
        },
        Qt::DirectConnection);
    QVERIFY(store.setItemValue("Gyro.Source", 21));
    int derived = 0;
    // No event loop is needed in between: the nested write has finished by the time the outer
    // setItemValue() returns.
    QVERIFY(store.getItemValue("Gyro.Derived", derived));
    QCOMPARE(derived, 42);
}

void tst_DatabaseService::writerThreadDeliversToGuiThread() {
    DatabaseService store;
    NotifyRecorder recorder;
    // A string-based connect() checks its signatures only at run time and returns false on a
    // mismatch, hence the QVERIFY. The connection type is automatic: the recorder lives in this
    // thread and the writer emits in another, so calls are queued.
    QVERIFY(connect(&store, SIGNAL(onNotify(QString, VUZO::DatabaseService::NOTIFYREASON_T)), &recorder,
                    SLOT(onDatabaseNotify(QString, VUZO::DatabaseService::NOTIFYREASON_T))));

    std::unique_ptr<QThread> writer(QThread::create([&store] {
        store.createItem(makeItem("Gyro.Battery", 0));
        for (int value = 1; value <= 50; ++value)
            store.setItemValue("Gyro.Battery", value);
        store.setItemValue("Gyro.Battery", 50); // unchanged: silent
        store.deleteItem("Gyro.Battery");
    }));
    writer->start();
    // wait() doesn't run the event loop, so the queued notifications pile up here and are
    // delivered only while the next line waits.
    QVERIFY(writer->wait(10000));
    // 1 creation, 50 changes and 1 deletion make 52; the repeated write of 50 must not add to
    // them.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.entries.size(), 52, testsupport::ANSWER_WAIT_MS);

    QCOMPARE(recorder.entries.first().reason, DatabaseService::NOTIFYREASON_CREATED);
    QCOMPARE(recorder.entries.last().reason, DatabaseService::NOTIFYREASON_DELETED);
    // Queued calls arrive in the order they were sent, so the changes fill positions 1 to 50
    // between creation and deletion.
    for (int i = 1; i <= 50; ++i)
        QCOMPARE(recorder.entries.at(i).reason, DatabaseService::NOTIFYREASON_CHANGED);
    for (const auto& entry : recorder.entries) {
        QCOMPARE(entry.id, QString("Gyro.Battery"));
        // The slot must have run in this thread although the changes were made in the writer's.
        QCOMPARE(entry.thread, QThread::currentThread());
    }
}

void tst_DatabaseService::handleActsAsItsId() {
    DatabaseService store;
    QSignalSpy spy(&store, &DatabaseService::onNotify);
    // A handle stands for an id, not for an item: making one creates nothing, and it stays usable
    // while the item comes and goes.
    const DatabaseService::Handle speed = store.handle("Gyro.Speed"); // before the item exists
    int value = -1;
    QVERIFY(!store.getItemValue(speed, value));
    QVERIFY(!store.setItemValue(speed, 5));
    QCOMPARE(value, -1);
    QCOMPARE(spy.count(), 0);

    DatabaseItem created = makeItem("Gyro.Speed", 100);
    // A timeout other than the default 5000, so that a value write which rebuilt the item from
    // scratch would be caught further down.
    created.setTimeoutMs(250);
    QVERIFY(store.createItem(created));
    QVERIFY(store.getItemValue(speed, value));
    QCOMPARE(value, 100);
    QVERIFY(store.setItemValue(speed, 100)); // equal: silent
    QVERIFY(store.setItemValue(speed, 120));
    QVERIFY(store.getItemValue("Gyro.Speed", value));
    QCOMPARE(value, 120);
    // The creation and the change to 120; the write of the equal value 100 isn't among them.
    QCOMPARE(spy.count(), 2);
    // A write by handle still notifies with the id, so receivers can't tell the two ways apart and
    // don't need to.
    QCOMPARE(spy.at(1).at(0).toString(), QString("Gyro.Speed"));
    QCOMPARE(spy.at(1).at(1).value<DatabaseService::NOTIFYREASON_T>(), DatabaseService::NOTIFYREASON_CHANGED);
    DatabaseItem item;
    QVERIFY(store.getItem("Gyro.Speed", item));
    QCOMPARE(item.getTimeoutMs(), 250u); // value writes keep the timeout the item was made with

    // Deleted: the handle fails as the id does; made again: the same handle reaches the new item.
    QVERIFY(store.deleteItem("Gyro.Speed"));
    QVERIFY(!store.getItemValue(speed, value));
    QVERIFY(!store.setItemValue(speed, 7));
    // 120 is left from the last successful read, so the failed read hasn't touched the output.
    QCOMPARE(value, 120);
    QVERIFY(store.createItem(makeItem("Gyro.Speed", 1)));
    QVERIFY(store.getItemValue(speed, value));
    QCOMPARE(value, 1);

    // A handle of an id with the same hash reaches only its own item; an empty handle reaches none.
    QVERIFY(store.createItem(makeItem("Gyro.Aa", 1)));
    QVERIFY(store.createItem(makeItem("Gyro.BB", 2)));
    // Both ids have the same hash, so a handle that kept nothing but the hash could write to the
    // wrong item.
    QVERIFY(store.setItemValue(store.handle("Gyro.BB"), 3));
    QVERIFY(store.getItemValue(store.handle("Gyro.Aa"), value));
    QCOMPARE(value, 1);
    // A default-made handle names no item: reads and writes fail and the output stays as it was.
    QVERIFY(!store.getItemValue(DatabaseService::Handle(), value));
    QVERIFY(!store.setItemValue(DatabaseService::Handle(), 9));
    QCOMPARE(value, 1);
}

void tst_DatabaseService::observerHearsEachNotificationUnlocked() {
    DatabaseService store;
    QStringList order;
    RecordingObserver observer(store, order);
    store.addObserver(&observer);
    // The direct connection makes the lambda run in the writer's thread as part of the change.
    // Observer and lambda thus append to the same list from one thread, and the list shows their
    // true order.
    connect(
        &store, &DatabaseService::onNotify, this, [&order] { order << "signal"; }, Qt::DirectConnection);

    QThread* writerThread = nullptr;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        writerThread = QThread::currentThread();
        store.createItem(makeItem("Gyro.Rpm", 1));
        store.setItemValue("Gyro.Rpm", 2);
        // Adds no entry to either record, by handle just as by id; one more here would break the
        // size check and the order below.
        store.setItemValue(store.handle("Gyro.Rpm"), 2); // equal: silent
        store.setItem(makeItem("Gyro.Rpm", 3));
        store.deleteItem("Gyro.Rpm");
    }));
    writer->start();
    QVERIFY(writer->wait(10000));

    // The value is what the observer could read during the call: changes are already stored when
    // it is told, and for the deletion the item is already gone, so its entry is an invalid
    // QVariant.
    const QList<QPair<DatabaseService::NOTIFYREASON_T, QVariant>> expected{
        {DatabaseService::NOTIFYREASON_CREATED, 1},
        {DatabaseService::NOTIFYREASON_CHANGED, 2},
        {DatabaseService::NOTIFYREASON_CHANGED, 3},
        {DatabaseService::NOTIFYREASON_DELETED, QVariant()},
    };
    QCOMPARE(observer.entries.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(observer.entries.at(i).id, QString("Gyro.Rpm"));
        QCOMPARE(observer.entries.at(i).reason, expected.at(i).first);
        QCOMPARE(observer.entries.at(i).readBack, expected.at(i).second);
        // Observers are called in the thread that made the change, not in that of the test, so an
        // observer has to be ready for calls from other threads.
        QCOMPARE(observer.entries.at(i).thread, writerThread);
    }
    // Four notifications, and in each one the observer is told before the signal is emitted.
    QCOMPARE(order, (QStringList{"observer", "signal", "observer", "signal", "observer", "signal", "observer",
                                 "signal"}));

    // Once removed, an observer hears nothing more: the creation below leaves the number of
    // entries as it was.
    store.removeObserver(&observer);
    QVERIFY(store.createItem(makeItem("Gyro.Rpm", 4)));
    QCOMPARE(observer.entries.size(), expected.size());
}

void tst_DatabaseService::writeRacingDeletionOfItsItem() {
    // One thread creates and deletes an item over and over while another writes it by its id: every
    // change it is told of carries that id, read while the deleting thread may have removed the item.
    struct ChangeWatcher : DatabaseService::Observer {
        // Atomic because the writer's thread raises the count while the deleter's loop reads it.
        std::atomic<int> changes{0};
        std::atomic<int> foreignIds{0};
        void itemNotified(const QString& id, DatabaseService::NOTIFYREASON_T reason) override {
            // Creations and deletions are reported from the deleter's thread; only changes come
            // from the racing write, so only they are counted and checked.
            if (reason != DatabaseService::NOTIFYREASON_CHANGED)
                return;
            ++changes;
            const QString seen = id; // as a queued connection keeps it
            if (seen != QLatin1String("Gyro.Race"))
                ++foreignIds;
        }
    };
    DatabaseService store;
    ChangeWatcher watcher;
    store.addObserver(&watcher);
    // Holds the deleter back until the writer is running, so that the two really overlap and the
    // rounds aren't used up before the first write.
    std::atomic<bool> writerRunning{false};
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> writer(QThread::create([&] {
        writerRunning = true;
        // Starts at 1 because the item is created with 0, so the first write that meets a fresh
        // item is a change. Writes that find no item just fail, and the result is ignored on
        // purpose.
        for (int value = 1; !done; ++value)
            store.setItemValue(QStringLiteral("Gyro.Race"), value);
    }));
    std::unique_ptr<QThread> deleter(QThread::create([&] {
        while (!writerRunning)
            QThread::yieldCurrentThread();
        // At least 20000 rounds, then more until 2000 changes have been seen, but no more than
        // 2000000. With 1500 changes after 20000 rounds it goes on; a machine on which the threads
        // hardly ever meet still comes to an end.
        for (int round = 0; round < 20000 || (watcher.changes < 2000 && round < 2000000); ++round) {
            store.createItem(makeItem(QStringLiteral("Gyro.Race"), 0));
            store.deleteItem(QStringLiteral("Gyro.Race"));
        }
        done = true;
    }));
    writer->start();
    deleter->start();
    // The deleter is awaited first because it sets `done`, without which the writer would loop
    // forever.
    QVERIFY(deleter->wait(60000));
    QVERIFY(writer->wait(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(watcher.foreignIds.load(), 0);
    // The watcher was declared after the store and so is destroyed before it; taking it off first
    // leaves the store no pointer to a dead object.
    store.removeObserver(&watcher);
}

void tst_DatabaseService::singletonIsOneStore() {
    DatabaseService* fromThread = nullptr;
    // The other thread asks first and has ended before this thread asks, so an instance kept per
    // thread would give two different pointers.
    std::unique_ptr<QThread> other(
        QThread::create([&fromThread] { fromThread = DatabaseService::getInstance(); }));
    other->start();
    QVERIFY(other->wait(5000));
    QCOMPARE(fromThread, DatabaseService::getInstance());
}

QTEST_GUILESS_MAIN(tst_DatabaseService)
#include "tst_DatabaseService.moc"
