#pragma once
// The HTTP connections that owe the server a request: from the moment a connection opens, or its previous
// request ends, until the server has the request (line, headers and body) in and answers it. Slow or idle
// clients cannot take every connection:
// - Each owed request has a deadline. libmicrohttpd's own time-out restarts with every byte, so a client
//   that sends one header line every few seconds would hold its connection for as long as it likes. A
//   connection past its deadline is shut down; libmicrohttpd then ends it as one the client closed.
// - One client address may owe only so many requests at once; a further connection is refused. (A
//   connection being answered is not counted: libmicrohttpd's own count per address gives a connection
//   back only when its clean-up comes round, which under a stream of short requests lags far behind, and
//   would refuse a busy client that holds nothing.)
//
// Plain C++ (no Qt), thread-safe; the deadlines are watched on a thread of its own, which sleeps while no
// request is owed.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class OwedRequests {
public:
    using Clock = std::chrono::steady_clock;
    /// Told about each connection shut down (its client's address), on the watching thread.
    using Missed = std::function<void(const std::string& peer)>;

    OwedRequests(Clock::duration deadline, int perAddress, Missed missed);
    ~OwedRequests();
    OwedRequests(const OwedRequests&) = delete;
    OwedRequests& operator=(const OwedRequests&) = delete;

    /// True when `peer` owes fewer requests than its limit: a new connection from it may open.
    bool admits(const std::string& peer) const;
    /// A connection (`connection`: any key unique while it is open) on socket `fd` from `peer` opened: it
    /// owes its first request.
    void opened(const void* connection, int fd, const std::string& peer);
    /// Its request is answered: it owes nothing until the request ends.
    void answered(const void* connection);
    /// Its request ended: it owes the next one.
    void ended(const void* connection);
    /// It is closing: forgotten, before its socket is closed, so no shutdown can reach another socket.
    void closed(const void* connection);

private:
    struct Connection {
        int fd = -1;
        std::string peer;
        bool owes = false;
        Clock::time_point due = Clock::time_point::max(); ///< max: not watched (nothing owed, or shut down)
    };

    /// Sets whether `connection` owes a request, keeping its address's count; one it owes is due now
    /// plus the deadline.
    void setOwed(Connection& connection, bool owes);
    void run();

    const Clock::duration m_deadline;
    const int m_perAddress;
    const Missed m_missed;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<const void*, Connection> m_connections; ///< (under m_mutex)
    std::map<std::string, int> m_owedByAddress;      ///< (under m_mutex)
    bool m_stopping = false;                         ///< (under m_mutex)
    std::thread m_thread;
};
