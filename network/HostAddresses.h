#pragma once
// The display's own IPv4 address, as the network interfaces need it. Two rules stand side by side:
// FirstNetworkedIpAddress (the DNS-SD thread and the hidden network screen wait for it) asks for a running
// link other than loop-back and skips self-assigned addresses; LastIpv4Address (the alarm multicast and the
// MFD announcer put it in their datagrams) takes any IPv4 address but 127.0.0.1. Both take the last
// qualifying address of the host's list. Both may be called from any thread; the host's links and
// addresses are read again only after the kernel announced a change of them (HostLinkWatch).

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>
#include <QString>

/// The display's usable IPv4 address in dotted text, or an empty text when no link other than loop-back
/// is running or no address qualifies.
QString FirstNetworkedIpAddress();

/// True when the text is a self-assigned (link-local) IPv4 address: it begins with "169.254".
bool IsIpAddressAutoLocal(const QString& address);

/// The last IPv4 address of the host other than 127.0.0.1, or an empty text.
QString LastIpv4Address();

namespace HostAddresses {

/// One link of the host as the rules above see it.
struct Link {
    bool running = false;
    bool loopBack = false;
};

/// The rules over given links and addresses (the host's, or a test's).
QString firstNetworkedIpAddress(const QList<Link>& links, const QList<QHostAddress>& addresses);
QString lastIpv4Address(const QList<QHostAddress>& addresses);

/// The host's addresses (as QNetworkInterface::allAddresses(), read again only after a change).
QList<QHostAddress> hostAddresses();

/// Makes `address` (one of the host's) the source of the multicast datagrams that `socket` sends, and its
/// link the one they leave on; false (with errno) when the socket is not open or the address not IPv4.
bool setMulticastSource(QAbstractSocket& socket, const QHostAddress& address);

} // namespace HostAddresses
