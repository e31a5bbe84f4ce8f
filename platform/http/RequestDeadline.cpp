#include "RequestDeadline.h"

#include <algorithm>
#include <vector>

#include <sys/socket.h>

RequestDeadline::RequestDeadline(Clock::duration limit, Missed missed)
    : m_limit(limit), m_missed(std::move(missed)), m_thread([this] { run(); }) {}

RequestDeadline::~RequestDeadline() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void RequestDeadline::opened(const void* connection, int fd, std::string peer) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_connections[connection] = {fd, Clock::now() + m_limit, std::move(peer)};
    }
    m_wake.notify_all();
}

void RequestDeadline::answered(const void* connection) {
    setDue(connection, Clock::time_point::max());
}

void RequestDeadline::ended(const void* connection) {
    setDue(connection, Clock::now() + m_limit);
    m_wake.notify_all();
}

void RequestDeadline::closed(const void* connection) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.erase(connection);
}

void RequestDeadline::setDue(const void* connection, Clock::time_point due) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found != m_connections.end())
        found->second.due = due;
}

void RequestDeadline::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        Clock::time_point next = Clock::time_point::max();
        for (const auto& entry : m_connections)
            next = std::min(next, entry.second.due);
        if (next == Clock::time_point::max())
            m_wake.wait(lock);
        else
            m_wake.wait_until(lock, next);
        if (m_stopping)
            return;

        std::vector<std::string> missed;
        const Clock::time_point now = Clock::now();
        for (auto& entry : m_connections) {
            Connection& connection = entry.second;
            if (connection.due > now)
                continue;
            // Under the lock: the socket cannot be closed meanwhile (closed() waits for it).
            ::shutdown(connection.fd, SHUT_RDWR);
            connection.due = Clock::time_point::max();
            missed.push_back(connection.peer);
        }
        if (missed.empty() || !m_missed)
            continue;
        lock.unlock();
        for (const std::string& peer : missed)
            m_missed(peer);
        lock.lock();
    }
}
