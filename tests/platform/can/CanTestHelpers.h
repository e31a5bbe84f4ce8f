#pragma once
// Shared pieces of the CAN driver tests: a frame recorder for callbacks and frame builders.

#include "CanDriver.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace cantest {

inline VUZO::CANMSG_T frame(uint32_t id, const QByteArray& data, bool extended = true, bool remote = false) {
    VUZO::CANMSG_T msg;
    msg.identifier = id;
    msg.extended = extended ? 1 : 0;
    msg.remote = remote ? 1 : 0;
    msg.length = uint8_t(data.size());
    std::memcpy(msg.data, data.constData(), size_t(std::min<int>(data.size(), 8)));
    return msg;
}

inline QByteArray payload(const VUZO::CANMSG_T& msg) {
    return QByteArray(reinterpret_cast<const char*>(msg.data), msg.length);
}

/// Records the frames that reach a receive callback, from whatever thread calls it.
class Recorder {
public:
    static void callback(VUZO::CANMSG_T* msg, void* user) { static_cast<Recorder*>(user)->add(*msg); }

    void add(const VUZO::CANMSG_T& msg) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(msg);
        m_threads.push_back(QThread::currentThread());
        m_changed.notify_all();
    }
    /// True once `count` frames arrived (waits at most `ms`).
    bool waitFor(size_t count, int ms = 5000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                                  [&] { return m_frames.size() >= count; });
    }
    std::vector<VUZO::CANMSG_T> frames() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }
    std::vector<QThread*> threads() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    size_t count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<VUZO::CANMSG_T> m_frames;
    std::vector<QThread*> m_threads;
};

/// Waits until `count` sockets are bound on the interface folder of the bus.
inline bool waitForPorts(const QString& bus, const QString& ifname, int count, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (QDir(bus + "/" + ifname).entryList({"*.sock"}, QDir::System | QDir::Files).size() >= count)
            return true;
        QThread::msleep(5);
    }
    return false;
}

} // namespace cantest
