#include "OwedRequests.h"

#include <algorithm>
#include <vector>

#include <sys/socket.h>

OwedRequests::OwedRequests(Clock::duration deadline, int perAddress, Missed missed)
    : m_deadline(deadline), m_perAddress(perAddress), m_missed(std::move(missed)),
      m_thread([this] { run(); }) {}

OwedRequests::~OwedRequests() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool OwedRequests::admits(const std::string& peer) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_owedByAddress.find(peer);
    return found == m_owedByAddress.end() || found->second < m_perAddress;
}

void OwedRequests::opened(const void* connection, int fd, const std::string& peer) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Connection& entry = m_connections[connection];
        entry.fd = fd;
        entry.peer = peer;
        setOwed(entry, true);
    }
    m_wake.notify_all();
}

void OwedRequests::answered(const void* connection) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found != m_connections.end())
        setOwed(found->second, false);
}

void OwedRequests::ended(const void* connection) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_connections.find(connection);
        if (found != m_connections.end())
            setOwed(found->second, true);
    }
    m_wake.notify_all();
}

void OwedRequests::closed(const void* connection) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    setOwed(found->second, false);
    m_connections.erase(found);
}

void OwedRequests::setOwed(Connection& connection, bool owes) {
    if (owes != connection.owes) {
        int& count = m_owedByAddress[connection.peer];
        count += owes ? 1 : -1;
        if (count <= 0)
            m_owedByAddress.erase(connection.peer);
    }
    connection.owes = owes;
    connection.due = owes ? Clock::now() + m_deadline : Clock::time_point::max();
}

void OwedRequests::run() {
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
            // Under the lock: the socket cannot be closed meanwhile (closed() waits for it). It still owes
            // its request until libmicrohttpd has closed it.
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
