#include "OwedRequests.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

namespace {

// Without an eventfd nothing can end the thread's wait: it looks again this often.
constexpr std::chrono::milliseconds kUnwokenWait{100};

} // namespace

OwedRequests::OwedRequests(Clock::duration deadline, int perAddress, int total, Ended ended)
    : m_deadline(deadline), m_perAddress(perAddress), m_total(std::size_t(std::max(total, 1))),
      m_ended(std::move(ended)), m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_thread([this] { run(); }) {}

OwedRequests::~OwedRequests() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    wake();
    m_thread.join();
}

bool OwedRequests::admits(const std::string& peer) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_owedByAddress.find(peer);
    return found == m_owedByAddress.end() || found->second < m_perAddress;
}

void OwedRequests::watch(int listener) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listener.reset(::fcntl(listener, F_DUPFD_CLOEXEC, 0));
    }
    wake();
}

void OwedRequests::stopWatching() {
    {
        // The thread may still wait on the descriptor's number; the wake ends that wait, and it looks at
        // the listener only while it is still this one's.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listener.reset();
    }
    wake();
}

void OwedRequests::opened(const void* connection, int fd, const std::string& peer) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Connection& entry = m_connections[connection];
        entry.fd = fd;
        entry.peer = peer;
        setOwed(entry, true);
    }
    wake();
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
    wake();
}

void OwedRequests::closed(const void* connection) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    setOwed(found->second, false);
    if (found->second.shutDown)
        --m_shutDownCount;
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
    connection.due = owes && !connection.shutDown ? Clock::now() + m_deadline : Clock::time_point::max();
}

void OwedRequests::shutDown(Connection& connection) {
    // Under the lock: the socket cannot be closed meanwhile (closed() waits for it). It still owes its
    // request, and still counts for its address, until libmicrohttpd has closed it.
    ::shutdown(connection.fd, SHUT_RDWR);
    connection.shutDown = true;
    connection.due = Clock::time_point::max();
    ++m_shutDownCount;
}

OwedRequests::Connection* OwedRequests::toMakeRoom() {
    if (m_connections.size() - m_shutDownCount < m_total)
        return nullptr;
    // The address that owes the most requests gives one up, the one it has owed longest (every deadline is
    // as long as the others: the earliest is that of the request owed longest); between addresses that owe
    // as many, the request owed longest. Slow clients that reopen as soon as they are ended then end one
    // another, not a client that owes one request and takes a moment to send it.
    Connection* chosen = nullptr;
    int chosenOwed = 0;
    for (auto& entry : m_connections) {
        Connection& connection = entry.second;
        if (connection.due == Clock::time_point::max())
            continue;
        const int owed = m_owedByAddress.find(connection.peer)->second; // it owes: its address is counted
        if (!chosen || owed > chosenOwed || (owed == chosenOwed && connection.due < chosen->due)) {
            chosen = &connection;
            chosenOwed = owed;
        }
    }
    return chosen;
}

void OwedRequests::wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd.get(), &one, sizeof one);
}

void OwedRequests::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        Clock::time_point next = Clock::time_point::max();
        for (const auto& entry : m_connections)
            next = std::min(next, entry.second.due);
        if (!m_wakeFd.isValid())
            next = std::min(next, Clock::now() + kUnwokenWait);
        // The listening socket is looked at only while a waiting connection would make room: it stays
        // readable until the connection is taken.
        const int listener = toMakeRoom() ? m_listener.get() : -1;
        lock.unlock();

        int timeoutMs = -1;
        if (next != Clock::time_point::max()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
            timeoutMs = int(std::clamp<int64_t>(left.count(), 0, INT_MAX));
        }
        pollfd fds[] = {{m_wakeFd.get(), POLLIN, 0}, {listener, POLLIN, 0}}; // negative descriptors: ignored
        const bool polled = ::poll(fds, 2, timeoutMs) > 0;
        if (polled && fds[0].revents != 0) {
            uint64_t wakes = 0;
            [[maybe_unused]] const ssize_t n = ::read(m_wakeFd.get(), &wakes, sizeof wakes);
        }

        lock.lock();
        if (m_stopping)
            return;
        std::vector<std::pair<std::string, Ending>> ended;
        const Clock::time_point now = Clock::now();
        for (auto& entry : m_connections) {
            if (entry.second.due <= now) {
                shutDown(entry.second);
                ended.emplace_back(entry.second.peer, Ending::Late);
            }
        }
        const bool waiting =
            polled && listener >= 0 && listener == m_listener.get() && (fds[1].revents & POLLIN);
        if (Connection* longest = waiting ? toMakeRoom() : nullptr) {
            shutDown(*longest);
            ended.emplace_back(longest->peer, Ending::MadeRoom);
        }
        if (ended.empty() || !m_ended)
            continue;
        lock.unlock();
        for (const auto& [peer, why] : ended)
            m_ended(peer, why);
        lock.lock();
    }
}
