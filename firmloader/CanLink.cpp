#include "CanLink.h"

#include "VirtualCanBus.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <linux/can/raw.h>

namespace firmloader {

namespace {

void reportError(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
}

class SocketCanLink : public CanLink {
public:
    ~SocketCanLink() override { close(); }

    bool open(const std::string& name) override {
        close();
        if (name.empty() || name.size() >= IFNAMSIZ) {
            errno = EINVAL;
            reportError("SocketCANInterface::Open Error ioctl");
            return false;
        }
        m_fd = ::socket(PF_CAN, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, CAN_RAW);
        if (m_fd < 0) {
            reportError("SocketCANInterface::Open Error while opening socket");
            return false;
        }
        ifreq ifr{};
        std::memcpy(ifr.ifr_name, name.c_str(), name.size() + 1);
        if (::ioctl(m_fd, SIOCGIFINDEX, &ifr) < 0) {
            reportError("SocketCANInterface::Open Error ioctl");
            close();
            return false;
        }
        sockaddr_can addr{};
        addr.can_family = AF_CAN;
        addr.can_ifindex = ifr.ifr_ifindex;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) {
            reportError("SocketCANInterface::Open Error in socket bind");
            close();
            return false;
        }
        return true;
    }

    void close() override {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    int fd() const override { return m_fd; }

    int write(const can_frame& frame) override {
        const ssize_t n = ::write(m_fd, &frame, sizeof frame);
        if (n == ssize_t(sizeof frame))
            return 0;
        return n < 0 ? errno : EIO;
    }

    int read(can_frame& frame) override {
        for (;;) {
            const ssize_t n = ::read(m_fd, &frame, sizeof frame);
            if (n == ssize_t(sizeof frame))
                return 1;
            if (n >= 0)
                continue; // not a whole classic frame: dropped
            if (errno == EINTR)
                continue;
            return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -errno;
        }
    }

    bool needsSpacing() const override { return true; }

private:
    int m_fd = -1;
};

class VirtualCanLink : public CanLink {
public:
    bool open(const std::string& name) override {
        if (m_socket.open(name))
            return true;
        std::fprintf(stderr, "SocketCANInterface::Open Error while opening socket: %s\n",
                     m_socket.errorText().c_str());
        return false;
    }
    void close() override { m_socket.close(); }
    int fd() const override { return m_socket.fd(); }
    int write(const can_frame& frame) override { return m_socket.send(frame) ? 0 : EBADF; }
    int read(can_frame& frame) override { return m_socket.receive(frame) ? 1 : 0; }
    bool needsSpacing() const override { return false; }

private:
    VUZO::vcan::VirtualCanSocket m_socket;
};

} // namespace

std::unique_ptr<CanLink> makeCanLink() {
    if (!VUZO::vcan::busFolder().empty())
        return std::make_unique<VirtualCanLink>();
    return std::make_unique<SocketCanLink>();
}

} // namespace firmloader
