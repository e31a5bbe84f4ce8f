#include "DatabaseService.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMutexLocker>

#include <algorithm>

namespace VUZO {

struct DatabaseService::Slot {
    QString id; ///< fixed for the slot's life
    QVariant value;
    quint32 timeoutMs = DatabaseItem::DefaultTimeoutMs; ///< carried with the item; no item ever expires
    bool exists = false;                                ///< false while only resolved, and after a deletion
    bool resolved = false; ///< a handle may refer to it, so it outlives a deletion
};

namespace {

// A stored value of another type as T; a failed conversion gives T's default, as callers expect a
// value whenever the item exists. Out of line, so that the common case below is inlined.
template <typename T> Q_NEVER_INLINE T converted(const QVariant& stored) {
    QVariant copy = stored;
    if (!copy.convert(qMetaTypeId<T>()))
        return T();
    return copy.value<T>();
}

// The stored value as T: taken as is when it already holds T, else converted.
template <typename T> inline T storedAs(const QVariant& stored) {
    if (stored.userType() == qMetaTypeId<T>())
        return *static_cast<const T*>(stored.constData());
    return converted<T>(stored);
}

template <> inline QVariant storedAs<QVariant>(const QVariant& stored) {
    return stored;
}

void reportMissing(const char* what, const QString& id) {
    qDebug() << what << id << "doesn't exist!";
}

} // namespace

DatabaseService* DatabaseService::getInstance() {
    static DatabaseService instance;
    return &instance;
}

DatabaseService::DatabaseService(QObject* parent) : QObject(parent) {
    qRegisterMetaType<NOTIFYREASON_T>("VUZO::DatabaseService::NOTIFYREASON_T");
    qRegisterMetaType<NOTIFYREASON_T>("DatabaseService::NOTIFYREASON_T");
    qRegisterMetaType<NOTIFYREASON_T>("NOTIFYREASON_T");
}

DatabaseService::~DatabaseService() = default;

void DatabaseService::addObserver(Observer* observer) {
    QMutexLocker lock(&m_mutex);
    auto observers = m_observers ? std::make_shared<std::vector<Observer*>>(*m_observers)
                                 : std::make_shared<std::vector<Observer*>>();
    observers->push_back(observer);
    m_observers = std::move(observers);
}

void DatabaseService::removeObserver(Observer* observer) {
    QMutexLocker lock(&m_mutex);
    if (!m_observers)
        return;
    auto observers = std::make_shared<std::vector<Observer*>>(*m_observers);
    observers->erase(std::remove(observers->begin(), observers->end(), observer), observers->end());
    m_observers = std::move(observers);
}

void DatabaseService::notify(const QString& id, NOTIFYREASON_T reason, const Observers& observers) {
    if (observers) {
        for (Observer* observer : *observers)
            observer->itemNotified(id, reason);
    }
    // The emit alone costs as much as the observer's call, also when nobody is connected.
    if (m_notifyConnections.load(std::memory_order_relaxed) > 0)
        emit onNotify(id, reason);
}

void DatabaseService::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&DatabaseService::onNotify))
        ++m_notifyConnections;
}

void DatabaseService::disconnectNotify(const QMetaMethod& signal) {
    // An invalid method stands for a disconnection from every signal: count none gone, to stay safe.
    if (signal == QMetaMethod::fromSignal(&DatabaseService::onNotify))
        --m_notifyConnections;
}

DatabaseService::Slot* DatabaseService::existing(const QString& id) const {
    const auto it = m_slots.find(id);
    return it != m_slots.end() && it->second->exists ? it->second.get() : nullptr;
}

inline DatabaseService::Slot* DatabaseService::existing(Handle item) {
    return item.m_slot && item.m_slot->exists ? item.m_slot : nullptr;
}

QString DatabaseService::idOf(Handle item) {
    return item.m_slot ? item.m_slot->id : QString();
}

DatabaseService::Slot& DatabaseService::slotOf(const QString& id) {
    std::unique_ptr<Slot>& slot = m_slots[id];
    if (!slot) {
        slot = std::make_unique<Slot>();
        slot->id = id;
    }
    return *slot;
}

bool DatabaseService::createItem(const DatabaseItem& item) {
    const QString id = item.getId();
    Observers observers;
    {
        QMutexLocker lock(&m_mutex);
        Slot& slot = slotOf(id);
        if (slot.exists) {
            qDebug() << "VUZODatabaseService::createItem - Item" << id << "already exists!";
            return false;
        }
        slot.value = item.getValue();
        slot.timeoutMs = item.getTimeoutMs();
        slot.exists = true;
        observers = m_observers;
    }
    notify(id, NOTIFYREASON_CREATED, observers);
    return true;
}

bool DatabaseService::getItem(const QString& id, DatabaseItem& item) const {
    QMutexLocker lock(&m_mutex);
    const Slot* slot = existing(id);
    if (!slot) {
        reportMissing("VUZODatabaseService::getItem - Item", id);
        return false;
    }
    item.setId(slot->id);
    item.setValue(slot->value);
    item.setTimeoutMs(slot->timeoutMs);
    item.setValid(true);
    return true;
}

bool DatabaseService::setItem(const DatabaseItem& item) {
    const QString id = item.getId();
    Observers observers;
    {
        QMutexLocker lock(&m_mutex);
        Slot* slot = existing(id);
        if (!slot) {
            reportMissing("VUZODatabaseService::setItem - Item", id);
            return false;
        }
        slot->value = item.getValue();
        slot->timeoutMs = item.getTimeoutMs();
        observers = m_observers;
    }
    notify(id, NOTIFYREASON_CHANGED, observers);
    return true;
}

bool DatabaseService::deleteItem(const QString& id) {
    Observers observers;
    {
        QMutexLocker lock(&m_mutex);
        Slot* slot = existing(id);
        if (!slot) {
            reportMissing("VUZODatabaseService::deleteItem - Item", id);
            return false;
        }
        if (slot->resolved) {
            slot->exists = false;
            slot->value = QVariant();
        } else {
            m_slots.erase(id);
        }
        observers = m_observers;
    }
    notify(id, NOTIFYREASON_DELETED, observers);
    return true;
}

bool DatabaseService::hasItem(const QString& id) const {
    QMutexLocker lock(&m_mutex);
    return existing(id) != nullptr;
}

DatabaseService::Handle DatabaseService::handle(const QString& id) {
    QMutexLocker lock(&m_mutex);
    Slot& slot = slotOf(id);
    slot.resolved = true;
    return Handle(&slot);
}

template <typename T, typename Key> bool DatabaseService::read(const Slot* slot, const Key& key, T& value) {
    if (!slot) {
        reportMissing("VUZODatabaseService::getItem - Item", idOf(key));
        return false;
    }
    value = storedAs<T>(slot->value);
    return true;
}

// The notification carries the caller's id (a handle's slot, and so its id, outlives any deletion): once
// the lock is released another thread may delete the item, and with it an unresolved slot.
template <typename T, typename Key>
bool DatabaseService::write(QMutexLocker& lock, Slot* slot, const Key& key, const T& value) {
    if (!slot) {
        reportMissing("VUZODatabaseService::setItem - Item", idOf(key));
        return false;
    }
    // Exact comparison on purpose: any change, even of the last bit (and NaN over NaN), notifies.
    if (storedAs<T>(slot->value) == value)
        return true;
    slot->value.setValue(value);
    const Observers observers = m_observers;
    lock.unlock();
    notify(idOf(key), NOTIFYREASON_CHANGED, observers);
    return true;
}

template <typename T> bool DatabaseService::getItemValue(const QString& id, T& value) const {
    QMutexLocker lock(&m_mutex);
    return read(existing(id), id, value);
}

template <typename T> bool DatabaseService::getItemValue(Handle item, T& value) const {
    QMutexLocker lock(&m_mutex);
    return read(existing(item), item, value);
}

template <typename T> bool DatabaseService::setItemValue(const QString& id, const T& value) {
    QMutexLocker lock(&m_mutex);
    return write(lock, existing(id), id, value);
}

template <typename T> bool DatabaseService::setItemValue(Handle item, const T& value) {
    QMutexLocker lock(&m_mutex);
    return write(lock, existing(item), item, value);
}

#define HELMPANEL_STORE_VALUE_TYPE(T)                                                                        \
    template bool DatabaseService::getItemValue<T>(const QString&, T&) const;                                \
    template bool DatabaseService::getItemValue<T>(Handle, T&) const;                                        \
    template bool DatabaseService::setItemValue<T>(const QString&, const T&);                                \
    template bool DatabaseService::setItemValue<T>(Handle, const T&);

HELMPANEL_STORE_VALUE_TYPE(bool)
HELMPANEL_STORE_VALUE_TYPE(unsigned char)
HELMPANEL_STORE_VALUE_TYPE(signed char)
HELMPANEL_STORE_VALUE_TYPE(unsigned short)
HELMPANEL_STORE_VALUE_TYPE(int)
HELMPANEL_STORE_VALUE_TYPE(unsigned int)
HELMPANEL_STORE_VALUE_TYPE(float)
HELMPANEL_STORE_VALUE_TYPE(double)
HELMPANEL_STORE_VALUE_TYPE(QString)
HELMPANEL_STORE_VALUE_TYPE(QVariant)

#undef HELMPANEL_STORE_VALUE_TYPE

} // namespace VUZO
