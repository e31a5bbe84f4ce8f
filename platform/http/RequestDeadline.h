#pragma once
// Gives every HTTP request a deadline: from the moment its connection opens, or the connection's previous
// request ends, until the server has the request (line, headers and body) in and answers it.
// libmicrohttpd's own time-out restarts with every byte, so without this a client that sends one header
// line every few seconds holds its connection, and with enough of them every connection, for as long as
// it likes. A connection past its deadline is shut down; libmicrohttpd then ends it as one the client
// closed.
//
// Plain C++ (no Qt), thread-safe; the deadlines are watched on a thread of its own, which sleeps while no
// request is due.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class RequestDeadline {
public:
    using Clock = std::chrono::steady_clock;
    /// Told about each connection shut down (its client's address), on the watching thread.
    using Missed = std::function<void(const std::string& peer)>;

    RequestDeadline(Clock::duration limit, Missed missed);
    ~RequestDeadline();
    RequestDeadline(const RequestDeadline&) = delete;
    RequestDeadline& operator=(const RequestDeadline&) = delete;

    /// A connection (`connection`: any key unique while it is open) on socket `fd` from `peer` opened:
    /// its first request is due.
    void opened(const void* connection, int fd, std::string peer);
    /// Its request is answered: nothing is due until the request ends.
    void answered(const void* connection);
    /// Its request ended: the next one is due.
    void ended(const void* connection);
    /// It is closing: forgotten, before its socket is closed, so no shutdown can reach another socket.
    void closed(const void* connection);

private:
    struct Connection {
        int fd = -1;
        Clock::time_point due = Clock::time_point::max(); ///< max: nothing due
        std::string peer;
    };

    void setDue(const void* connection, Clock::time_point due);
    void run();

    const Clock::duration m_limit;
    const Missed m_missed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<const void*, Connection> m_connections; ///< (under m_mutex)
    bool m_stopping = false;                         ///< (under m_mutex)
    std::thread m_thread;
};
