#pragma once
// Tells when the host's network links or addresses change: a netlink route socket to which the kernel
// writes a message at every change of a link or of an IPv4 or IPv6 address. So a reader of the host's
// addresses reads them again only after a change, and a thread that waits for an address sleeps until
// one may have come, instead of asking the kernel for every link and address several times a second.
//
// Plain C++ (no Qt). One object per user: takeChanges() and wait() consume the announcements; interrupt()
// may be called from any thread. Without netlink (refused by the system) every call reports a change, so
// that callers look again as they would without the watch.

#include "UniqueFd.h"

class HostLinkWatch {
public:
    enum class Wake { Change, TimeOut, Interrupt };

    HostLinkWatch();

    /// False when the kernel's announcements could not be had.
    bool isWatching() const { return m_netlink.isValid(); }

    /// Reads every announcement waiting, without blocking; true when there was one, when some were lost
    /// (the socket overflowed), or when the watch is not watching.
    bool takeChanges();

    /// Waits up to `timeoutMs` (negative: without limit) for an announcement, which it reads, or for
    /// interrupt(). Without the watch it sleeps out the time and reports a change.
    Wake wait(int timeoutMs);
    /// Ends the current or the next wait() at once.
    void interrupt();

private:
    VUZO::host::UniqueFd m_netlink;
    VUZO::host::UniqueFd m_interrupt; ///< eventfd
};
