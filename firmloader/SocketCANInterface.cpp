#include "SocketCANInterface.h"

#include "FirmLoaderPrivate.h"
#include "TransferProtocol.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace firmloader {

namespace {

void sleepFor(std::chrono::microseconds d) {
    std::this_thread::sleep_for(d);
}

} // namespace

SocketCANInterface::SocketCANInterface(FirmLoaderPrivate* owner)
    : SocketCANInterface(owner, makeCanLink(), sleepFor) {}

SocketCANInterface::SocketCANInterface(FirmLoaderPrivate* owner, std::unique_ptr<CanLink> link,
                                       Sleeper sleeper, std::chrono::microseconds receiveWait)
    : m_owner(owner), m_link(std::move(link)), m_sleep(std::move(sleeper)), m_receiveWait(receiveWait),
      m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SocketCANInterface::~SocketCANInterface() {
    std::printf("SocketCANInterface destructor\n");
    m_stopRequest = true;
    m_open = false;
    joinReceiver();
    m_link->close();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void SocketCANInterface::joinReceiver() {
    if (!m_receiver.joinable())
        return;
    const uint64_t one = 1;
    (void)!::write(m_wakeFd, &one, sizeof one);
    m_receiver.join();
    uint64_t drained = 0;
    (void)!::read(m_wakeFd, &drained, sizeof drained);
}

bool SocketCANInterface::SetPGNRange(int lowest, int highest) {
    if (lowest < 0 || lowest > highest || highest > 65535)
        return false;
    m_lowestPGN = lowest;
    m_highestPGN = highest;
    return true;
}

bool SocketCANInterface::SetConfig(int value) {
    m_config = value;
    return true;
}

void SocketCANInterface::registerErrorCallback(const std::function<void(std::string, unsigned char)>&) {}

bool SocketCANInterface::Open(std::string name) {
    m_name = std::move(name);
    // A port still open from an earlier transfer, or a receive thread still ending, goes first: the
    // engine's start calls open the port afresh for every transfer.
    m_open = false;
    m_stopRequest = true;
    joinReceiver();
    m_link->close();
    m_stopRequest = false;

    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (!m_link->open(m_name)) {
            std::printf("SocketCANInterface::Open Error");
            std::fflush(stdout);
            continue;
        }
        m_open = true;
        FrameData probe;
        probe.fill(0);
        if (TxFrame(0, probe.data(), 8))
            break;
        m_open = false;
        m_link->close();
    }
    if (!m_open) {
        std::printf("SocketCANInterface::Open - Failled opening %s  \n", m_name.c_str());
        return false;
    }
    m_receiver = std::thread(&SocketCANInterface::RxThread, this);
    return true;
}

bool SocketCANInterface::Close() {
    std::printf("Close the CAN interface\n");
    m_stopRequest = true;
    m_open = false;
    if (m_receiver.joinable()) {
        const uint64_t one = 1;
        (void)!::write(m_wakeFd, &one, sizeof one);
    } else {
        m_link->close();
    }
    return true;
}

bool SocketCANInterface::TxFrame(int pgn, void* data, int length) {
    if (!m_open) {
        std::printf("SocketCANInterface::TxFrame:::::::::::   socket closed! \n");
        errno = ENOTCONN;
        return false;
    }
    can_frame frame{};
    frame.can_id = frameIdentifier(uint32_t(pgn));
    frame.len = 8;
    if (length > 0 && data)
        std::memcpy(frame.data, data, size_t(length > 8 ? 8 : length));

    int error = 0;
    for (int k = 1; k <= kWriteAttempts; ++k) {
        error = m_link->write(frame);
        if (error == 0) {
            if (m_link->needsSpacing())
                m_sleep(kSpacing);
            return true;
        }
        m_sleep(std::chrono::microseconds(150 * k));
        if (k > 10) {
            std::printf("\nTxFrame - CAN interface busy!\n");
            m_sleep(std::chrono::milliseconds(250 * k));
        }
    }
    std::printf("FAIL - TxFrame Write Failed! %d times[ ", kWriteAttempts);
    for (int i = 0; i < 8; ++i)
        std::printf(i < 7 ? "%x " : "%x", frame.data[i]);
    std::printf(" ]\n");
    errno = error;
    return false;
}

bool SocketCANInterface::selectRx(unsigned int timeoutUs) {
    pollfd fds[2] = {{m_link->fd(), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    const int rc = ::poll(fds, 2, int(timeoutUs / 1000));
    if (rc < 0 && errno != EINTR)
        std::fprintf(stderr, "select: %s\n", std::strerror(errno));
    return rc > 0 && (fds[0].revents & POLLIN);
}

void SocketCANInterface::RxThread() {
    std::vector<can_frame> batch;
    while (!m_stopRequest) {
        selectRx(unsigned(m_receiveWait.count()));
        if (m_stopRequest)
            break;
        batch.clear();
        can_frame frame{};
        int rc = 0;
        // Drain what is waiting and hand it over under one lock.
        while ((rc = m_link->read(frame)) == 1) {
            const uint32_t pgn = extractPGN(frame);
            if (pgn >= uint32_t(m_lowestPGN) && pgn <= uint32_t(m_highestPGN))
                batch.push_back(frame);
            if (batch.size() >= 256)
                break;
        }
        if (!batch.empty())
            m_owner->pushReceivedFrames(batch);
        if (rc < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    m_link->close();
    std::printf("\nRxThread END\n");
    std::fflush(stdout);
    m_owner->StopMainLoop();
}

} // namespace firmloader
