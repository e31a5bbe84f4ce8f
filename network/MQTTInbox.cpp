#include "MQTTInbox.h"

#include "LimitedLog.h"

#include <QElapsedTimer>

namespace {

// A topic in a log line, cut short: any client chooses it.
constexpr int kLoggedTopicChars = 80;

} // namespace

MQTTInbox::MQTTInbox(Handler handler, QObject* parent) : QObject(parent), m_handler(std::move(handler)) {}

bool MQTTInbox::push(const QString& topic, const QByteArray& payload, Room room) {
    const bool reserve = room == Room::Reserve;
    const int maxMessages = MAX_MESSAGES + (reserve ? RESERVED_MESSAGES : 0);
    const qsizetype maxBytes = MAX_BYTES + (reserve ? RESERVED_BYTES : 0);
    size_t waiting = 0;
    qsizetype waitingBytes = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        waiting = m_messages.size();
        waitingBytes = m_bytes;
        if (int(waiting) < maxMessages && m_bytes + payload.size() <= maxBytes) {
            m_messages.push_back({topic, payload});
            m_bytes += payload.size();
            const bool postDrain = !m_drainPosted;
            m_drainPosted = true;
            if (postDrain)
                QMetaObject::invokeMethod(this, &MQTTInbox::drain, Qt::QueuedConnection);
            return true;
        }
    }
    warnLimited(m_dropLog, QStringLiteral("MQTT: %1 bytes on %2 dropped: %3 messages of %4 bytes wait to be "
                                          "decoded (at most %5 messages of %6 bytes)")
                               .arg(payload.size())
                               .arg(topic.left(kLoggedTopicChars))
                               .arg(waiting)
                               .arg(waitingBytes)
                               .arg(maxMessages)
                               .arg(maxBytes));
    return false;
}

void MQTTInbox::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
    m_bytes = 0;
}

void MQTTInbox::drain() {
    QElapsedTimer slice;
    slice.start();
    while (slice.elapsed() < SLICE_MS) {
        Message message;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_messages.empty()) {
                m_drainPosted = false;
                return;
            }
            message = std::move(m_messages.front());
            m_messages.pop_front();
            m_bytes -= message.payload.size();
        }
        m_handler(message.topic, message.payload);
    }
    // The timers, and the events posted during this slice, run before the next slice.
    QMetaObject::invokeMethod(this, &MQTTInbox::drain, Qt::QueuedConnection);
}
