#pragma once
// The received messages on their way from the MQTT client's loop thread to the GUI thread, where they
// are decoded. Any client on the broker may publish as fast as it likes: the inbox holds at most
// MAX_MESSAGES messages of MAX_BYTES in all, and what arrives while it is full is dropped with a
// rate-limited line, so a flood costs neither memory nor an ever longer backlog. Messages pushed with
// room in the reserve (the display's configuration) may take RESERVED_MESSAGES of RESERVED_BYTES more,
// so that a flood of other messages cannot crowd them out.
//
// The GUI thread takes the messages in slices of SLICE_MS at most, and asks for the next slice behind
// the events that came meanwhile, so its timers (the gyro's alive frame, the status message) keep their
// pace whatever a client sends.
//
// Threads: push() from any thread; the handler runs in the thread this object lives in.

#include "LogRateLimiter.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <mutex>

class MQTTInbox : public QObject {
    Q_OBJECT

public:
    static constexpr int MAX_MESSAGES = 256;
    static constexpr qsizetype MAX_BYTES = 4 * 1024 * 1024; ///< of payload
    static constexpr int RESERVED_MESSAGES = 16;
    static constexpr qsizetype RESERVED_BYTES = 256 * 1024;
    static constexpr int SLICE_MS = 10;

    /// Where a message may wait: within the bounds every message shares, or also in the reserve beyond them.
    enum class Room { Shared, Reserve };

    using Handler = std::function<void(const QString& topic, const QByteArray& payload)>;

    explicit MQTTInbox(Handler handler, QObject* parent = nullptr);

    /// Queues a message for the handler, behind those that wait; false, with a rate-limited line, when its
    /// room is full.
    bool push(const QString& topic, const QByteArray& payload, Room room = Room::Shared);
    /// Drops what waits.
    void clear();

private:
    struct Message {
        QString topic;
        QByteArray payload;
    };

    /// Hands waiting messages to the handler for one slice.
    void drain();

    Handler m_handler;
    std::mutex m_mutex; ///< guards the three below
    std::deque<Message> m_messages;
    qsizetype m_bytes = 0;
    bool m_drainPosted = false; ///< a drain() is on its way to this object's thread
    VUZO::host::LogRateLimiter m_dropLog;
};
