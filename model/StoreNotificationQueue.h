#pragma once
// Store notifications on their way from writer threads to the data model's thread, oldest first.
// One delivery event serves everything that waits: a delivery is asked for only when none is posted
// and not yet started. The receiving thread takes one entry at a time, so a listener that runs a
// nested event loop (a modal dialog) lets the next delivery event go on in order.

#include "DatabaseService.h"

#include <QMutex>
#include <QString>

#include <deque>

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
    /// A delivery event starts: from now on the next request asks for another.
    void startDelivery();
    /// Takes the oldest notification; false when none waits.
    bool take(Entry& entry);

private:
    bool requestDeliveryLocked();

    QMutex m_mutex;
    std::deque<Entry> m_entries;
    bool m_deliveryPosted = false; ///< a delivery event is posted and has not started
};
