#include "AppDatabase.h"
#include "ErrorText.h"

#include <QDebug>
#include <QHash>

#include <chrono>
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

const std::vector<ItemDefaults>& itemDefaults() {
#define HELMPANEL_ITEM_DEFAULTS(member, key, T, getter, setter, created, reset)                              \
    {&AppDatabase::member, created, reset},
    static const std::vector<ItemDefaults> table{
        HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_ITEM_DEFAULTS, HELMPANEL_ITEM_DEFAULTS)};
#undef HELMPANEL_ITEM_DEFAULTS
    return table;
}

// The store holds enumerations as unsigned int.
template <typename T> bool readItem(const VUZO::DatabaseService& store, const QString& key, T& value) {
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

template <typename T> bool writeItem(VUZO::DatabaseService& store, const QString& key, const T& value) {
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
        return readItem(*m_store, member, value);                                                            \
    }
#define HELMPANEL_DEFINE_ACCESSORS(member, key, T, getter, setter, created, reset)                           \
    HELMPANEL_DEFINE_GETTER(member, key, T, getter, setter, created, reset)                                  \
    bool AppDatabase::setter(const T& value) {                                                               \
        return writeItem(*m_store, member, value);                                                           \
    }
HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_DEFINE_ACCESSORS, HELMPANEL_DEFINE_GETTER)
#undef HELMPANEL_DEFINE_ACCESSORS
#undef HELMPANEL_DEFINE_GETTER

bool AppDatabase::setBatterySourceAddress(const unsigned char& value) {
    qDebug() << "Setting BatterySourceAddress" << value;
    return m_store->setItemValue(batterySourceAddress, value);
}

bool AppDatabase::setAppIsGyroConnected(const bool& value) {
    if (!value) {
        // A lost gyro: its values are stale, and the crew must see why power is not offered.
        resetGyroDbItems();
        setActiveAlarms(1, ErrorText::CODE_NO_CONNECTION, 0, 0, 0, 0);
    }
    return m_store->setItemValue(appGyroIsConnected, value);
}

bool AppDatabase::getItemAsVariant(const QString& key, QVariant& value) const {
    QVariant stored;
    if (!m_store->getItemValue(key, stored))
        return false;
    value = stored.userType() == QMetaType::QVariant ? stored.value<QVariant>() : stored;
    return true;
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
    connect(m_store, &VUZO::DatabaseService::onNotify, this, &AppDatabase::onDatabaseNotify);
    createDbItems();
}

AppDatabase::~AppDatabase() = default;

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
    for (const ItemDefaults& row : itemDefaults()) {
        if (row.reset.isValid())
            m_store->setItemValue(*row.key, row.reset);
    }
}

void AppDatabase::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    emit onNotify(id, reason);
}

void AppDatabase::flipCounter(const QString& key) {
    unsigned int value = 0;
    m_store->getItemValue(key, value);
    m_store->setItemValue(key, value == 0 ? 1u : 0u);
}

qint64 AppDatabase::nowMs() const {
    return m_clock();
}
