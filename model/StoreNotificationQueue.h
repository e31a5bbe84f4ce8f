#pragma once
// Store notifications on their way from writer threads to the data model's thread, oldest first.
// One delivery event serves everything that waits: a delivery is asked for only when none is posted
// and not yet started. The receiving thread takes one entry at a time, so a listener that runs a
// nested event loop (a modal dialog) lets the next delivery event go on in order.

#include "DatabaseService.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <cstddef>
#include <vector>

class StoreNotificationQueue {
public:
    struct Entry {
        QString id;
        VUZO::DatabaseService::NOTIFYREASON_T reason = VUZO::DatabaseService::NOTIFYREASON_CHANGED;
    };

    /// Adds a notification and asks for its delivery: true when the caller must post a delivery event.
    bool push(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    /// Adds a notification only; a later requestDelivery() (or anyone's push) sends it on its way.
    void add(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    /// True when the caller must post a delivery event.
    bool requestDelivery();
    /// Receiving thread: a delivery event starts. From now on the next request asks for another, and
    /// what waits is taken over, behind what an earlier delivery still holds.
    void startDelivery();
    /// Receiving thread: takes the oldest notification, also one added since the delivery started;
    /// false when none waits.
    bool take(Entry& entry);

private:
    void addLocked(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    bool requestDeliveryLocked();
    /// With m_mutex held: moves the waiting entries behind those not yet taken.
    void takeOverLocked();

    QMutex m_mutex;
    std::vector<Entry> m_entries;
    /// m_entries is not empty: lets the receiving thread skip the lock when nothing came. Reading false
    /// just after a writer added is harmless, as the writer's request brings a delivery event for it.
    std::atomic<bool> m_waiting{false};
    bool m_deliveryPosted = false; ///< a delivery event is posted and has not started
    // Receiving thread only: entries taken over under one lock, handed out from m_next without it.
    std::vector<Entry> m_taken;
    std::size_t m_next = 0;
};
