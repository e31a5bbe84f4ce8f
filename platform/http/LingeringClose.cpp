#include "LingeringClose.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

namespace {

using VUZO::host::UniqueFd;

// Reads and drops what the client has sent so far; true when the socket is done with: the client closed
// its end, the connection failed or the byte allowance is spent.
bool discardIncoming(int fd, int64_t& bytesLeft) {
    std::array<char, 16 * 1024> scratch;
    for (;;) {
        const auto wanted = std::size_t(std::min<int64_t>(bytesLeft, int64_t(scratch.size())));
        const ssize_t n = ::recv(fd, scratch.data(), wanted, MSG_DONTWAIT);
        if (n > 0) {
            bytesLeft -= n;
            if (bytesLeft <= 0)
                return true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

} // namespace

LingeringClose::LingeringClose() : m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // Without a way to end its wait the thread could not be stopped: sockets are then closed at once.
    if (m_wakeFd.isValid())
        m_thread = std::thread([this] { run(); });
}

LingeringClose::~LingeringClose() {
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    wake();
    m_thread.join();
}

void LingeringClose::close(UniqueFd socket) {
    // The answer is complete: the client sees its end while it may still be sending.
    ::shutdown(socket.get(), SHUT_WR);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable() || m_stopping || m_count >= kMaxSockets)
            return; // closed at once
        m_added.push_back({std::move(socket), Clock::now() + kMaxTime});
        ++m_count;
    }
    wake();
}

void LingeringClose::wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd.get(), &one, sizeof one);
}

void LingeringClose::run() {
    std::vector<Socket> lingering; // closes what is left when the thread ends
    std::vector<pollfd> fds;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            std::move(m_added.begin(), m_added.end(), std::back_inserter(lingering));
            m_added.clear();
        }

        fds.assign(1, {m_wakeFd.get(), POLLIN, 0});
        Clock::time_point nextDeadline = Clock::time_point::max();
        for (const Socket& socket : lingering) {
            fds.push_back({socket.fd.get(), POLLIN, 0});
            nextDeadline = std::min(nextDeadline, socket.deadline);
        }
        int timeoutMs = -1;
        if (!lingering.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextDeadline - Clock::now());
            timeoutMs = int(std::max<int64_t>(0, left.count()));
        }
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true; // cannot wait any more: from now on sockets are closed at once
            return;
        }
        if (fds[0].revents != 0) {
            uint64_t wakes = 0;
            [[maybe_unused]] const ssize_t n = ::read(m_wakeFd.get(), &wakes, sizeof wakes);
        }

        const Clock::time_point now = Clock::now();
        for (std::size_t i = 0; i < lingering.size(); ++i) {
            Socket& socket = lingering[i];
            const bool readable = fds[i + 1].revents != 0;
            if ((readable && discardIncoming(socket.fd.get(), socket.bytesLeft)) || now >= socket.deadline)
                socket.fd.reset();
        }
        const auto kept = std::remove_if(lingering.begin(), lingering.end(),
                                         [](const Socket& socket) { return !socket.fd.isValid(); });
        const auto closed = std::size_t(lingering.end() - kept);
        lingering.erase(kept, lingering.end());
        if (closed != 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_count -= closed;
        }
    }
}
