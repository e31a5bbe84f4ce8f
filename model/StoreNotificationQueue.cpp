#include "StoreNotificationQueue.h"

#include <QMutexLocker>

bool StoreNotificationQueue::push(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    QMutexLocker lock(&m_mutex);
    m_entries.push_back(Entry{id, reason});
    return requestDeliveryLocked();
}

void StoreNotificationQueue::add(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    QMutexLocker lock(&m_mutex);
    m_entries.push_back(Entry{id, reason});
}

bool StoreNotificationQueue::requestDelivery() {
    QMutexLocker lock(&m_mutex);
    return requestDeliveryLocked();
}

bool StoreNotificationQueue::requestDeliveryLocked() {
    if (m_deliveryPosted)
        return false;
    m_deliveryPosted = true;
    return true;
}

void StoreNotificationQueue::startDelivery() {
    QMutexLocker lock(&m_mutex);
    m_deliveryPosted = false;
}

bool StoreNotificationQueue::take(Entry& entry) {
    QMutexLocker lock(&m_mutex);
    if (m_entries.empty())
        return false;
    entry = std::move(m_entries.front());
    m_entries.pop_front();
    return true;
}
