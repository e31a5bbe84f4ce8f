#include "HostAddresses.h"

#include "HostLinkWatch.h"

#include <QMutex>
#include <QNetworkInterface>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>

namespace {

const QHostAddress kLoopBack(QHostAddress::LocalHost);

bool isUsableIpv4(const QHostAddress& address) {
    return address.protocol() == QAbstractSocket::IPv4Protocol && address != kLoopBack;
}

struct HostView {
    QList<HostAddresses::Link> links;
    QList<QHostAddress> addresses; ///< of the links that are up, as QNetworkInterface::allAddresses()
};

HostView readHostView() {
    HostView view;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        const auto flags = link.flags();
        view.links.append(
            {flags.testFlag(QNetworkInterface::IsRunning), flags.testFlag(QNetworkInterface::IsLoopBack)});
        if (!flags.testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : link.addressEntries())
            view.addresses.append(entry.ip());
    }
    return view;
}

// The display asks for its address several times a second (alarm multicast, MFD announcer, network
// screen, DNS-SD thread); the host's links and addresses are read again only after the kernel announced
// a change of them.
HostView currentHostView() {
    static QMutex mutex;
    static HostLinkWatch watch;
    static std::optional<HostView> view;
    QMutexLocker lock(&mutex);
    // The announcements first, then the reading: a change made while reading is announced anew.
    if (watch.takeChanges() || !view)
        view = readHostView();
    return *view;
}

} // namespace

QString FirstNetworkedIpAddress() {
    const HostView view = currentHostView();
    return HostAddresses::firstNetworkedIpAddress(view.links, view.addresses);
}

bool IsIpAddressAutoLocal(const QString& address) {
    return address.startsWith(QLatin1String("169.254"));
}

QString LastIpv4Address() {
    return HostAddresses::lastIpv4Address(HostAddresses::hostAddresses());
}

namespace HostAddresses {

QString firstNetworkedIpAddress(const QList<Link>& links, const QList<QHostAddress>& addresses) {
    const bool networked = std::any_of(links.begin(), links.end(),
                                       [](const Link& link) { return link.running && !link.loopBack; });
    if (!networked)
        return {};
    QString result;
    for (const QHostAddress& address : addresses) {
        if (isUsableIpv4(address) && !IsIpAddressAutoLocal(address.toString()))
            result = address.toString();
    }
    return result;
}

QString lastIpv4Address(const QList<QHostAddress>& addresses) {
    QString result;
    for (const QHostAddress& address : addresses) {
        if (isUsableIpv4(address))
            result = address.toString();
    }
    return result;
}

QList<QHostAddress> hostAddresses() {
    return currentHostView().addresses;
}

bool setMulticastSource(QAbstractSocket& socket, const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIpv4);
    if (!isIpv4 || socket.socketDescriptor() < 0)
        return false;
    // By address rather than by link (as QUdpSocket::setMulticastInterface does): the kernel then sends
    // from this very address, which is what the datagram's "IP" says, also on a link with several.
    in_addr source{};
    source.s_addr = htonl(v4);
    return ::setsockopt(static_cast<int>(socket.socketDescriptor()), IPPROTO_IP, IP_MULTICAST_IF, &source,
                        sizeof source) == 0;
}

} // namespace HostAddresses
