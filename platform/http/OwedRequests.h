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
// - While the server holds as many connections as it may and a new one waits on the listening socket, a
//   connection of the address that owes the most requests is shut down to make room (the one it has owed
//   longest), as the deadline would do later. Slow clients from several addresses, each within its own
//   limit, could otherwise keep every other client waiting until their deadlines; and were the request
//   owed longest ended whatever its address, slow clients that reopen at once would end, a moment after it
//   connects, every client that does not send its request at once.
//
// Plain C++ (no Qt), thread-safe; the deadlines and the listening socket are watched on a thread of its
// own, which sleeps while no request is owed and nothing waits to be let in.

#include "UniqueFd.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class OwedRequests {
public:
    using Clock = std::chrono::steady_clock;

    /// Why a connection was shut down.
    enum class Ending {
        Late,     ///< its request was not in within the deadline
        MadeRoom, ///< every connection was taken while another waited, and its address owed the most
    };
    /// Told about each connection shut down (its client's address), on the watching thread.
    using Ended = std::function<void(const std::string& peer, Ending why)>;

    /// `total`: the connections the server holds at once (opened and not yet closed, owing or not).
    OwedRequests(Clock::duration deadline, int perAddress, int total, Ended ended);
    ~OwedRequests();
    OwedRequests(const OwedRequests&) = delete;
    OwedRequests& operator=(const OwedRequests&) = delete;

    /// True when `peer` owes fewer requests than its limit: a new connection from it may open.
    bool admits(const std::string& peer) const;
    /// Watches the listening socket `listener` (on a descriptor of its own) for connections that wait
    /// while every connection is taken.
    void watch(int listener);
    /// Stops watching it; before the listening socket is closed, so that it does not outlive its server.
    void stopWatching();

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
        bool shutDown = false;                            ///< ended here, not yet closed
        Clock::time_point due = Clock::time_point::max(); ///< max: not watched (nothing owed, or shut down)
    };

    /// Sets whether `connection` owes a request, keeping its address's count; one it owes is due now
    /// plus the deadline.
    void setOwed(Connection& connection, bool owes);
    void shutDown(Connection& connection);
    /// The connection to end when another waits: every connection is taken (not counting those shut down),
    /// its address owes the most requests, and of those it has owed its request longest. Null when there is
    /// room or nothing to end.
    Connection* toMakeRoom();
    void wake();
    void run();

    const Clock::duration m_deadline;
    const int m_perAddress;
    const std::size_t m_total;
    const Ended m_ended;
    const VUZO::host::UniqueFd m_wakeFd; ///< eventfd that ends the thread's wait
    mutable std::mutex m_mutex;
    std::map<const void*, Connection> m_connections; ///< (under m_mutex)
    std::map<std::string, int> m_owedByAddress;      ///< (under m_mutex)
    std::size_t m_shutDownCount = 0;                 ///< of m_connections (under m_mutex)
    VUZO::host::UniqueFd m_listener;                 ///< (under m_mutex)
    bool m_stopping = false;                         ///< (under m_mutex)
    std::thread m_thread;
};
