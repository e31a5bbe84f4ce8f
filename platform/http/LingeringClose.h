#pragma once
// Closes the sockets of finished HTTP connections without losing the last answer. Closing a socket with
// bytes still unread, or one that bytes reach afterwards, makes the kernel reset the connection; a client
// still sending its request (a body refused before it was read) then fails on its next write and never
// reads the answer it was sent. A socket handed over here has its write side shut down (the client reads
// the answer to its end) and what still comes in is read and dropped until the client closes its end,
// kMaxBytes came or kMaxTime passed; then it is closed. At most kMaxSockets linger at once, so a client can
// hold neither memory nor descriptors; beyond that a socket is closed at once.
//
// Plain C++ (no Qt), thread-safe; the sockets wait on a thread of its own.

#include "UniqueFd.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class LingeringClose {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kMaxTime{2000};
    static constexpr int64_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxSockets = 64;

    LingeringClose();
    /// Closes every socket that still lingers.
    ~LingeringClose();
    LingeringClose(const LingeringClose&) = delete;
    LingeringClose& operator=(const LingeringClose&) = delete;

    /// Takes `socket`, a connected stream socket whose descriptor is this one's own.
    void close(VUZO::host::UniqueFd socket);

private:
    struct Socket {
        VUZO::host::UniqueFd fd;
        Clock::time_point deadline;
        int64_t bytesLeft = kMaxBytes;
    };

    void run();
    void wake();

    VUZO::host::UniqueFd m_wakeFd; ///< eventfd that ends the thread's wait
    std::mutex m_mutex;
    std::vector<Socket> m_added; ///< handed over, not yet waited on (under m_mutex)
    std::size_t m_count = 0;     ///< sockets added or lingering (under m_mutex)
    bool m_stopping = false;     ///< (under m_mutex)
    std::thread m_thread;
};
