#include "StoreNotificationQueue.h"

#include <QMutexLocker>

#include <iterator>

inline void StoreNotificationQueue::addLocked(const QString& id,
                                              VUZO::DatabaseService::NOTIFYREASON_T reason) {
    m_entries.push_back(Entry{id, reason});
    m_waiting.store(true, std::memory_order_relaxed);
}

bool StoreNotificationQueue::push(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    QMutexLocker lock(&m_mutex);
    addLocked(id, reason);
    return requestDeliveryLocked();
}

void StoreNotificationQueue::add(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    QMutexLocker lock(&m_mutex);
    addLocked(id, reason);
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

void StoreNotificationQueue::takeOverLocked() {
    m_waiting.store(false, std::memory_order_relaxed);
    if (m_next == m_taken.size()) {
        // All taken: the two vectors trade places, so neither allocates once both have grown.
        m_taken.clear();
        m_next = 0;
        m_taken.swap(m_entries);
    } else {
        m_taken.insert(m_taken.end(), std::make_move_iterator(m_entries.begin()),
                       std::make_move_iterator(m_entries.end()));
        m_entries.clear();
    }
}

void StoreNotificationQueue::startDelivery() {
    QMutexLocker lock(&m_mutex);
    m_deliveryPosted = false;
    takeOverLocked();
}

bool StoreNotificationQueue::take(Entry& entry) {
    if (m_next == m_taken.size()) {
        if (!m_waiting.load(std::memory_order_relaxed))
            return false;
        QMutexLocker lock(&m_mutex);
        if (m_entries.empty())
            return false;
        takeOverLocked();
    }
    entry = std::move(m_taken[m_next++]);
    return true;
}
