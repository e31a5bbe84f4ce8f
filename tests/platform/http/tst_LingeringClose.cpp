// The lingering close on its own, over socket pairs: the peer sees the end of what it is sent and may
// go on sending; no more than kMaxSockets linger at once, a socket whose peer closes makes room for
// another, and destruction closes what still lingers.

#include "LingeringClose.h"
#include "SocketPair.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/socket.h>

using VUZO::host::UniqueFd;

namespace {

// True while our end is open: a closed end makes the peer's write fail.
bool peerCanSend(const UniqueFd& peer) {
    return ::send(peer.get(), "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
}

bool peerSeesEnd(const UniqueFd& peer) {
    char byte = 0;
    return ::recv(peer.get(), &byte, 1, MSG_DONTWAIT) == 0;
}

// Hands a fresh socket over; true when it lingers (its peer is kept in `peers`).
bool lingers(LingeringClose& closer, std::vector<UniqueFd>& peers) {
    SocketPair pair = socketPair();
    closer.close(std::move(pair.ours));
    if (!peerCanSend(pair.peer))
        return false;
    peers.push_back(std::move(pair.peer));
    return true;
}

} // namespace

class tst_LingeringClose : public QObject {
    Q_OBJECT

private slots:
    void boundsTheSocketsThatLinger();
};

void tst_LingeringClose::boundsTheSocketsThatLinger() {
    auto closer = std::make_unique<LingeringClose>();
    std::vector<UniqueFd> peers;
    // Before this the sockets' time is not up: room made earlier comes from a peer's close.
    const QDeadlineTimer beforeTimeIsUp(LingeringClose::kMaxTime.count());
    for (std::size_t i = 0; i < LingeringClose::kMaxSockets; ++i)
        QVERIFY(lingers(*closer, peers));
    for (const UniqueFd& peer : peers)
        QVERIFY(peerSeesEnd(peer));

    // Full: one more is closed at once.
    QVERIFY(!lingers(*closer, peers));
    QCOMPARE(peers.size(), LingeringClose::kMaxSockets);

    // A peer that closes its end lets its socket go, and another may linger in its place.
    peers.erase(peers.begin());
    bool another = false;
    while (!(another = lingers(*closer, peers)) && !beforeTimeIsUp.hasExpired())
        QThread::msleep(10);
    QVERIFY(another);

    closer.reset();
    for (const UniqueFd& peer : peers)
        QVERIFY(!peerCanSend(peer));
}

QTEST_GUILESS_MAIN(tst_LingeringClose)
#include "tst_LingeringClose.moc"
