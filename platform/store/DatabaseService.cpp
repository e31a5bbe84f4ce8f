#include "DatabaseService.h"

#include <QDebug>
#include <QMutexLocker>

namespace VUZO {

namespace {

// The stored value as T: taken as is when it already holds T, else converted; a failed
// conversion gives T's default, as callers expect a value whenever the item exists.
template <typename T> T storedAs(const QVariant& stored) {
    if (stored.userType() == qMetaTypeId<T>())
        return stored.value<T>();
    QVariant converted = stored;
    if (!converted.convert(qMetaTypeId<T>()))
        return T();
    return converted.value<T>();
}

template <> QVariant storedAs<QVariant>(const QVariant& stored) {
    return stored;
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

bool DatabaseService::createItem(const DatabaseItem& item) {
    const QString id = item.getId();
    {
        QMutexLocker lock(&m_mutex);
        if (m_items.contains(id)) {
            qDebug() << "VUZODatabaseService::createItem - Item" << id << "already exists!";
            return false;
        }
        DatabaseItem stored(item);
        stored.setValid(true);
        m_items.insert(id, stored);
        setTimeout(id, stored.getTimeoutMs());
    }
    emit onNotify(id, NOTIFYREASON_CREATED);
    return true;
}

bool DatabaseService::getItem(const QString& id, DatabaseItem& item) const {
    QMutexLocker lock(&m_mutex);
    const auto it = m_items.constFind(id);
    if (it == m_items.cend()) {
        qDebug() << "VUZODatabaseService::getItem - Item" << id << "doesn't exist!";
        return false;
    }
    item = it.value();
    return true;
}

bool DatabaseService::setItem(const DatabaseItem& item) {
    const QString id = item.getId();
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_items.find(id);
        if (it == m_items.end()) {
            qDebug() << "VUZODatabaseService::setItem - Item" << id << "doesn't exist!";
            return false;
        }
        it.value() = item;
        it.value().setValid(true);
        setTimeout(id, item.getTimeoutMs());
    }
    emit onNotify(id, NOTIFYREASON_CHANGED);
    return true;
}

bool DatabaseService::deleteItem(const QString& id) {
    {
        QMutexLocker lock(&m_mutex);
        if (m_items.remove(id) == 0) {
            qDebug() << "VUZODatabaseService::deleteItem - Item" << id << "doesn't exist!";
            return false;
        }
        m_timeouts.remove(id);
    }
    emit onNotify(id, NOTIFYREASON_DELETED);
    return true;
}

template <typename T> bool DatabaseService::getItemValue(const QString& id, T& value) const {
    QMutexLocker lock(&m_mutex);
    const auto it = m_items.constFind(id);
    if (it == m_items.cend()) {
        qDebug() << "VUZODatabaseService::getItem - Item" << id << "doesn't exist!";
        return false;
    }
    value = storedAs<T>(it.value().getValue());
    return true;
}

template <typename T> bool DatabaseService::setItemValue(const QString& id, const T& value) {
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_items.find(id);
        if (it == m_items.end()) {
            qDebug() << "VUZODatabaseService::setItem - Item" << id << "doesn't exist!";
            return false;
        }
        DatabaseItem& item = it.value();
        item.setValid(true);
        setTimeout(id, item.getTimeoutMs());
        // Exact comparison on purpose: any change, even of the last bit (and NaN over NaN), notifies.
        if (storedAs<T>(item.getValue()) == value)
            return true;
        item.setValue(QVariant::fromValue(value));
    }
    emit onNotify(id, NOTIFYREASON_CHANGED);
    return true;
}

void DatabaseService::setTimeout(const QString& key, quint32 timeoutMs) {
    if (timeoutMs != 0)
        m_timeouts.insert(key, timeoutMs);
    else
        m_timeouts.remove(key);
}

#define HELMPANEL_STORE_VALUE_TYPE(T)                                                                        \
    template bool DatabaseService::getItemValue<T>(const QString&, T&) const;                                \
    template bool DatabaseService::setItemValue<T>(const QString&, const T&);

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
