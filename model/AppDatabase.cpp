#include "AppDatabase.h"
#include "ErrorText.h"
#include "LimitedLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace {

// Value columns of AppDatabaseItems.h.
QVariant Bool(bool v) {
    return QVariant(v);
}
QVariant Int(int v) {
    return QVariant(v);
}
QVariant UInt(unsigned int v) {
    return QVariant(v);
}
QVariant Float(double v) {
    return QVariant(static_cast<float>(v));
}
QVariant Double(double v) {
    return QVariant(v);
}
QVariant Text(const char* v) {
    return QVariant(QString::fromUtf8(v));
}
const QVariant NoReset;

struct ItemDefaults {
    const QString* key;
    QVariant created;
    QVariant reset; ///< invalid: left alone by the gyro reset
};

// The position of each row in the table, which is also its handle's index in m_handles.
enum Row : int {
#define HELMPANEL_ROW(member, key, T, getter, setter, created, reset) Row_##member,
    HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_ROW, HELMPANEL_ROW)
#undef HELMPANEL_ROW
};

const std::vector<ItemDefaults>& itemDefaults() {
#define HELMPANEL_ITEM_DEFAULTS(member, key, T, getter, setter, created, reset)                              \
    {&AppDatabase::member, created, reset},
    static const std::vector<ItemDefaults> table{
        HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_ITEM_DEFAULTS, HELMPANEL_ITEM_DEFAULTS)};
#undef HELMPANEL_ITEM_DEFAULTS
    return table;
}

// The store holds enumerations as unsigned int.
template <typename T>
bool readItem(const VUZO::DatabaseService& store, VUZO::DatabaseService::Handle key, T& value) {
    if constexpr (std::is_enum_v<T>) {
        unsigned int raw = 0;
        if (!store.getItemValue(key, raw))
            return false;
        value = static_cast<T>(raw);
        return true;
    } else {
        return store.getItemValue(key, value);
    }
}

template <typename T>
bool writeItem(VUZO::DatabaseService& store, VUZO::DatabaseService::Handle key, const T& value) {
    if constexpr (std::is_enum_v<T>)
        return store.setItemValue(key, static_cast<unsigned int>(value));
    else
        return store.setItemValue(key, value);
}

// A value for a typed setter, converted as a cast would.
template <typename T> T fromVariant(const QVariant& v) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(v.toUInt());
    else if constexpr (std::is_same_v<T, QString>)
        return v.toString();
    else if constexpr (std::is_same_v<T, bool>)
        return v.toBool();
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(v.toDouble());
    else
        return static_cast<T>(v.toLongLong());
}

/// The innermost DeliveryBatch of this thread: its data model, and whether it queued anything.
struct BatchState {
    AppDatabase* db = nullptr;
    bool owed = false;
};
thread_local BatchState t_batch;

/// The delivery event is made in a writer's thread and deleted in the GUI thread, which sends the C
/// library's allocator down its slow path both times (each thread's cache of free blocks serves only
/// that thread's own frees). The block of the last one deleted is kept for the next.
class DeliveryEvent final : public QEvent {
public:
    explicit DeliveryEvent(Type type) : QEvent(type) {}

    static void* operator new(std::size_t size) {
        if (void* spare = s_spare.exchange(nullptr, std::memory_order_acquire))
            return spare;
        return ::operator new(size);
    }
    static void operator delete(void* block) {
        void* none = nullptr;
        if (!s_spare.compare_exchange_strong(none, block, std::memory_order_release))
            ::operator delete(block);
    }

private:
    static std::atomic<void*> s_spare;
};

std::atomic<void*> DeliveryEvent::s_spare{nullptr};

qint64 steadyNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// ---- Key names -------------------------------------------------------------------------------------

#define HELMPANEL_DEFINE_KEY(member, key, T, getter, setter, created, reset)                                 \
    const QString AppDatabase::member = QStringLiteral(key);
HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_DEFINE_KEY, HELMPANEL_DEFINE_KEY)
#undef HELMPANEL_DEFINE_KEY
const QString AppDatabase::activeAlarms = QStringLiteral("Gyro.activeAlarms");
const QString AppDatabase::prefixApp = QStringLiteral("App.");
const QString AppDatabase::prefixGyro = QStringLiteral("Gyro.");

// ---- Typed accessors -------------------------------------------------------------------------------

#define HELMPANEL_DEFINE_GETTER(member, key, T, getter, setter, created, reset)                              \
    bool AppDatabase::getter(T& value) const {                                                               \
        return readItem(*m_store, m_handles[Row_##member], value);                                           \
    }
#define HELMPANEL_DEFINE_ACCESSORS(member, key, T, getter, setter, created, reset)                           \
    HELMPANEL_DEFINE_GETTER(member, key, T, getter, setter, created, reset)                                  \
    bool AppDatabase::setter(const T& value) {                                                               \
        return writeItem(*m_store, m_handles[Row_##member], value);                                          \
    }
HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_DEFINE_ACCESSORS, HELMPANEL_DEFINE_GETTER)
#undef HELMPANEL_DEFINE_ACCESSORS
#undef HELMPANEL_DEFINE_GETTER

bool AppDatabase::setBatterySourceAddress(const unsigned char& value) {
    qDebug() << "Setting BatterySourceAddress" << value;
    return m_store->setItemValue(m_handles[Row_batterySourceAddress], value);
}

bool AppDatabase::setAppIsGyroConnected(const bool& value) {
    if (!value) {
        // A lost gyro: its values are stale, and the crew must see why power is not offered. Power
        // availability is left to the no-connection alarm: its reset value (true) written first would
        // flip it, and the button bar with it, at each repeated report of the loss.
        resetGyroItems(&powerAvailable);
        setActiveAlarms(1, ErrorText::CODE_NO_CONNECTION, 0, 0, 0, 0);
    }
    return m_store->setItemValue(m_handles[Row_appGyroIsConnected], value);
}

bool AppDatabase::getItemAsVariant(const QString& key, QVariant& value) const {
    QVariant stored;
    if (!m_store->getItemValue(key, stored))
        return false;
    value = stored.userType() == QMetaType::QVariant ? stored.value<QVariant>() : stored;
    return true;
}

bool AppDatabase::getItemAsVariant(const QString& key, QVariant& value,
                                   VUZO::host::LogRateLimiter& missingLog) const {
    if (m_store->hasItem(key))
        return getItemAsVariant(key, value);
    // The store's own line, in its words, but limited.
    debugLimited(missingLog,
                 QStringLiteral("VUZODatabaseService::getItem - Item \"%1\" doesn't exist!").arg(key));
    return false;
}

bool AppDatabase::setItemFromVariant(const QString& key, const QVariant& value) {
    using Setter = bool (*)(AppDatabase&, const QVariant&);
#define HELMPANEL_VARIANT_SETTER(member, name, T, getter, setter, created, reset)                            \
    {member, +[](AppDatabase& db, const QVariant& v) { return db.setter(fromVariant<T>(v)); }},
    static const QHash<QString, Setter> setters{
        HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_VARIANT_SETTER, HELMPANEL_VARIANT_SETTER)};
#undef HELMPANEL_VARIANT_SETTER
    const auto it = setters.constFind(key);
    return it != setters.cend() && (*it)(*this, value);
}

// ---- Construction ----------------------------------------------------------------------------------

AppDatabase::AppDatabase(QObject* parent, VUZO::DatabaseService* store, MonotonicClock clock)
    : QObject(parent), m_store(store ? store : VUZO::DatabaseService::getInstance()),
      m_clock(clock ? std::move(clock) : MonotonicClock(steadyNowMs)) {
    m_store->addObserver(this);
    for (const ItemDefaults& row : itemDefaults())
        m_handles.push_back(m_store->handle(*row.key));
    createDbItems();
}

AppDatabase::~AppDatabase() {
    m_store->removeObserver(this);
}

void AppDatabase::createDbItems() {
    fillEmptyHistory();
    VUZO::DatabaseItem item;
    for (const ItemDefaults& row : itemDefaults()) {
        item.setId(*row.key);
        item.setValue(row.created);
        m_store->createItem(item);
    }
}

void AppDatabase::resetGyroDbItems() {
    resetGyroItems(nullptr);
}

void AppDatabase::resetGyroItems(const QString* keptKey) {
    const std::vector<ItemDefaults>& rows = itemDefaults();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].reset.isValid() && rows[i].key != keptKey)
            m_store->setItemValue(m_handles[i], rows[i].reset);
    }
}

void AppDatabase::itemNotified(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    if (t_batch.db == this) { // only ever set in a thread other than ours
        m_pending.add(id, reason);
        t_batch.owed = true;
    } else if (QThread::currentThread() == thread()) {
        deliver(id, reason);
    } else if (m_pending.push(id, reason)) {
        postDelivery();
    }
}

void AppDatabase::postDelivery() {
    QCoreApplication::postEvent(this, new DeliveryEvent(deliveryEvent()));
}

AppDatabase::DeliveryBatch::DeliveryBatch(AppDatabase& db)
    : m_outerDb(t_batch.db), m_outerOwed(t_batch.owed) {
    // In the data model's own thread nothing is queued: a batch there changes nothing.
    t_batch = {QThread::currentThread() == db.thread() ? nullptr : &db, false};
}

AppDatabase::DeliveryBatch::~DeliveryBatch() {
    AppDatabase* db = t_batch.db;
    const bool owed = t_batch.owed;
    t_batch = {m_outerDb, m_outerOwed};
    if (owed && db && db->m_pending.requestDelivery())
        db->postDelivery();
}

bool AppDatabase::event(QEvent* event) {
    // Ahead of QObject's own dispatch, which every delivery would otherwise pass through first.
    if (event->type() != deliveryEvent())
        return QObject::event(event);
    m_pending.startDelivery();
    StoreNotificationQueue::Entry entry;
    while (m_pending.take(entry))
        deliver(entry.id, entry.reason);
    return true;
}

void AppDatabase::addListener(Listener* listener) {
    Q_ASSERT(QThread::currentThread() == thread());
    m_listeners.push_back(listener);
}

void AppDatabase::removeListener(Listener* listener) {
    Q_ASSERT(QThread::currentThread() == thread());
    std::replace(m_listeners.begin(), m_listeners.end(), listener, static_cast<Listener*>(nullptr));
    m_listenersRemoved = true;
    if (m_deliveries == 0)
        compactListeners();
}

void AppDatabase::compactListeners() {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), nullptr), m_listeners.end());
    m_listenersRemoved = false;
}

void AppDatabase::deliver(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    // As with signals, a listener added meanwhile hears the next notification, one removed (left as
    // null) hears nothing more. By index: the vector may grow.
    ++m_deliveries;
    const size_t count = m_listeners.size();
    for (size_t i = 0; i < count; ++i) {
        if (Listener* listener = m_listeners[i])
            listener->databaseNotified(id, reason);
    }
    if (--m_deliveries == 0 && m_listenersRemoved)
        compactListeners();
    emit onNotify(id, reason);
}

QEvent::Type AppDatabase::deliveryEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void AppDatabase::flipCounter(const QString& key) {
    unsigned int value = 0;
    m_store->getItemValue(key, value);
    m_store->setItemValue(key, value == 0 ? 1u : 0u);
}

qint64 AppDatabase::nowMs() const {
    return m_clock();
}
