#pragma once
// Shared pieces of the CAN driver tests: a frame recorder for callbacks and frame builders.

#include "CanDriver.h"
#include "Waits.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QTemporaryFile>
#include <QThread>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unistd.h>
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
    bool waitFor(size_t count, int ms = testsupport::ANSWER_WAIT_MS) {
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
inline bool waitForPorts(const QString& bus, const QString& ifname, int count,
                         int ms = testsupport::ANSWER_WAIT_MS) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (QDir(bus + "/" + ifname).entryList({"*.sock"}, QDir::System | QDir::Files).size() >= count)
            return true;
        QThread::msleep(5);
    }
    return false;
}

/// Sends this process's standard output (where the driver logs) to a file until take(), which restores
/// it and returns the lines that start with `prefix`. Test results are written to standard output too,
/// so take() comes before any check on them.
class CapturedStdout {
public:
    CapturedStdout() {
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        if (m_file.open())
            ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~CapturedStdout() { restore(); }

    QList<QByteArray> take(const QByteArray& prefix) {
        restore();
        m_file.seek(0);
        QList<QByteArray> lines;
        for (const QByteArray& line : m_file.readAll().split('\n'))
            if (line.startsWith(prefix))
                lines.append(line);
        return lines;
    }

private:
    void restore() {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace cantest
