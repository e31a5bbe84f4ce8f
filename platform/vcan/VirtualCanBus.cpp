#include "VirtualCanBus.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace VUZO::vcan {

namespace {

std::atomic<unsigned> g_socketCounter{0};

bool makeFolder(const std::string& path) {
    // mkdir -p: each component, tolerating ones that exist.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

int64_t folderStamp(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return -1;
    return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

int64_t wallClockNs() {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// A folder's time stamp moves in kernel clock ticks (4 ms here, up to 10 ms elsewhere): a peer that binds
// in the tick of our last scan leaves the stamp as it was. A stamp this close to its scan is not trusted.
constexpr int64_t RACY_STAMP_NS = 100'000'000;

} // namespace

std::string busFolder() {
    const char* env = std::getenv("HELMPANEL_CAN_BUS");
    return env && *env ? std::string(env) : std::string();
}

unsigned frameBits(const can_frame& frame) {
    const bool extended = frame.can_id & CAN_EFF_FLAG;
    const unsigned len = frame.len > 8 ? 8 : frame.len;
    // SOF..EOF of a frame without stuffing is 44 (standard) or 64 (extended) bits plus the data; three bits
    // of interframe space and about six stuff bits on average complete it.
    return (extended ? 64u : 44u) + 8u * len + 3u + 6u;
}

VirtualCanSocket::~VirtualCanSocket() { close(); }

bool VirtualCanSocket::open(const std::string& ifname, const std::string& folder) {
    close();
    const std::string base = folder.empty() ? busFolder() : folder;
    if (base.empty() || ifname.empty() || ifname.find('/') != std::string::npos) {
        m_error = "no bus folder or invalid interface name";
        return false;
    }
    m_folder = base + "/" + ifname;
    if (!makeFolder(m_folder)) {
        m_error = "cannot create " + m_folder + ": " + std::strerror(errno);
        return false;
    }
    m_path = m_folder + "/" + std::to_string(::getpid()) + "-" + std::to_string(g_socketCounter++) + ".sock";
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (m_path.size() >= sizeof(addr.sun_path)) {
        m_error = "bus path too long for a socket: " + m_path;
        return false;
    }
    std::memcpy(addr.sun_path, m_path.c_str(), m_path.size() + 1);
    // A blocking socket so that a send can wait for a full peer (bounded by SO_SNDTIMEO); every receive
    // and every first attempt at a send is MSG_DONTWAIT.
    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const timeval wait{0, suseconds_t(std::chrono::microseconds(PEER_WAIT).count())};
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    // Datagrams stay charged to the sender until read: a large send buffer lets bursts through.
    const int sndbuf = 1 << 20;
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof sndbuf);
    ::unlink(m_path.c_str());
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        m_error = "bind " + m_path + ": " + std::strerror(errno);
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    const char* rate = std::getenv("HELMPANEL_CAN_BUS_BITRATE");
    m_bitrate = rate ? std::strtoull(rate, nullptr, 10) : 0;
    m_nextSlot = std::chrono::steady_clock::now();
    m_overruns = 0;
    m_folderStamp = -1;
    m_error.clear();
    return true;
}

void VirtualCanSocket::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    m_fd = -1;
    m_peers.clear();
}

void VirtualCanSocket::refreshPeers() {
    const int64_t stamp = folderStamp(m_folder);
    if (stamp == m_folderStamp && stamp >= 0 && !m_stampRacy)
        return;
    m_folderStamp = stamp;
    m_stampRacy = wallClockNs() - stamp < RACY_STAMP_NS;
    m_peers.clear();
    DIR* dir = ::opendir(m_folder.c_str());
    if (!dir)
        return;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".sock") == 0) {
            const std::string path = m_folder + "/" + name;
            if (path != m_path)
                m_peers.push_back(Peer{path});
        }
    }
    ::closedir(dir);
}

bool VirtualCanSocket::send(const can_frame& frame) {
    if (m_fd < 0 || frame.len > CAN_MAX_DLEN)
        return false;
    if (m_bitrate > 0) {
        // The frame leaves when the previous one has had its time on the wire.
        const auto now = std::chrono::steady_clock::now();
        if (m_nextSlot > now)
            std::this_thread::sleep_until(m_nextSlot);
        else
            m_nextSlot = now;
        m_nextSlot += std::chrono::nanoseconds(uint64_t(frameBits(frame)) * 1000000000ull / m_bitrate);
    }
    refreshPeers();
    bool removedAny = false;
    for (auto& peer : m_peers) {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, peer.path.c_str(), peer.path.size() + 1);
        const auto sendTo = [&](int flags) {
            return ::sendto(m_fd, &frame, sizeof frame, flags, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        };
        ssize_t n = sendTo(MSG_DONTWAIT);
        if (n < 0 && errno == EAGAIN && !peer.stalled)
            n = sendTo(0); // waits for the peer to read, up to PEER_WAIT
        if (n == ssize_t(sizeof frame)) {
            peer.stalled = false;
            continue;
        }
        if (errno == ECONNREFUSED || errno == ENOENT) {
            // Nobody is bound there any more: the owner closed without cleaning up or died.
            ::unlink(peer.path.c_str());
            removedAny = true;
        } else {
            peer.stalled = errno == EAGAIN;
            ++m_overruns; // the peer did not read in time, or our own send buffer is full
        }
    }
    if (removedAny)
        m_folderStamp = -1;
    return true;
}

bool VirtualCanSocket::receive(can_frame& frame) {
    if (m_fd < 0)
        return false;
    for (;;) {
        const ssize_t n = ::recv(m_fd, &frame, sizeof frame, MSG_DONTWAIT);
        if (n == ssize_t(sizeof frame))
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A datagram of the wrong size is not a frame: drop it and look at the next.
    }
}

} // namespace VUZO::vcan
