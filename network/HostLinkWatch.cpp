#include "HostLinkWatch.h"

#include <cerrno>
#include <cstdint>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

using VUZO::host::UniqueFd;

namespace {

UniqueFd openNetlink() {
    UniqueFd fd(::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (!fd.isValid())
        return {};
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return {};
    return fd;
}

} // namespace

HostLinkWatch::HostLinkWatch()
    : m_netlink(openNetlink()), m_interrupt(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

bool HostLinkWatch::takeChanges() {
    if (!isWatching())
        return true;
    bool changed = false;
    // The messages' content does not matter: any of them means "read the links and addresses again".
    alignas(nlmsghdr) char buffer[8192];
    for (;;) {
        const ssize_t n = ::recv(m_netlink.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            changed = true;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == ENOBUFS) {
            changed = true; // announcements were lost
        } else {
            return changed || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        }
    }
}

HostLinkWatch::Wake HostLinkWatch::wait(int timeoutMs) {
    pollfd fds[2] = {{m_interrupt.get(), POLLIN, 0}, {m_netlink.get(), POLLIN, 0}};
    const nfds_t count = isWatching() ? 2 : 1;
    int ready = 0;
    do
        ready = ::poll(fds, count, timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (fds[0].revents & POLLIN) {
        uint64_t interrupts = 0;
        [[maybe_unused]] const ssize_t n = ::read(m_interrupt.get(), &interrupts, sizeof interrupts);
        return Wake::Interrupt;
    }
    if (!isWatching())
        return Wake::Change;
    if (ready > 0 && takeChanges())
        return Wake::Change;
    return ready < 0 ? Wake::Change : Wake::TimeOut;
}

void HostLinkWatch::interrupt() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_interrupt.get(), &one, sizeof one);
}
