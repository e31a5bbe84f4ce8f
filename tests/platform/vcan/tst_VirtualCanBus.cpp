// The virtual CAN bus: fan-out to every other port, never back to the sender, stale and full peers,
// and the Python side of the bus that test peers use.
#include "SandboxRoot.h"
#include "VirtualCanBus.h"
#include "Waits.h"

#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using VUZO::vcan::VirtualCanSocket;

namespace {

can_frame makeFrame(uint32_t id, std::initializer_list<uint8_t> bytes) {
    can_frame f{};
    f.can_id = id | CAN_EFF_FLAG;
    f.len = uint8_t(bytes.size());
    std::copy(bytes.begin(), bytes.end(), f.data);
    return f;
}

bool waitFrame(VirtualCanSocket& s, can_frame& f, int ms = testsupport::ANSWER_WAIT_MS) {
    pollfd p{s.fd(), POLLIN, 0};
    return ::poll(&p, 1, ms) == 1 && s.receive(f);
}

} // namespace

class TestVirtualCanBus : public QObject {
    Q_OBJECT
private slots:
    void fanOutNeverEchoes();
    void interfacesAreSeparate();
    void stalePeerIsRemoved();
    void fullPeerCountsOverrun();
    void invalidLengthRejected();
    void pythonPeerBothWays();
    void frameBitsOfAnExtendedFrame();
};

void TestVirtualCanBus::fanOutNeverEchoes() {
    testsupport::TempCanBus bus;
    VirtualCanSocket a, b, c;
    QVERIFY(a.open("can0") && b.open("can0") && c.open("can0"));
    const can_frame sent = makeFrame(0x18FF0001, {1, 2, 3});
    QVERIFY(a.send(sent));
    for (VirtualCanSocket* s : {&b, &c}) {
        can_frame got{};
        QVERIFY(waitFrame(*s, got));
        QCOMPARE(got.can_id, sent.can_id);
        QCOMPARE(int(got.len), 3);
        QCOMPARE(std::memcmp(got.data, sent.data, 3), 0);
    }
    can_frame none{};
    QVERIFY(!waitFrame(a, none, 100));
}

void TestVirtualCanBus::interfacesAreSeparate() {
    testsupport::TempCanBus bus;
    VirtualCanSocket a, b;
    QVERIFY(a.open("can0") && b.open("can1"));
    QVERIFY(a.send(makeFrame(1, {})));
    can_frame none{};
    QVERIFY(!waitFrame(b, none, 100));
}

void TestVirtualCanBus::stalePeerIsRemoved() {
    testsupport::TempCanBus bus;
    VirtualCanSocket a;
    QVERIFY(a.open("can0"));
    // A socket file left by a process that died: bound once, closed without unlinking.
    const QString stale = bus.path() + "/can0/999999-0.sock";
    {
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, stale.toLocal8Bit().constData());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }
    QVERIFY(QFileInfo::exists(stale));
    QVERIFY(a.send(makeFrame(2, {9})));
    QVERIFY(!QFileInfo::exists(stale));
    QCOMPARE(a.overruns(), uint64_t(0));
}

void TestVirtualCanBus::fullPeerCountsOverrun() {
    testsupport::TempCanBus bus;
    VirtualCanSocket a, b;
    QVERIFY(a.open("can0") && b.open("can0"));
    // A burst far longer than a peer's queue reaches a peer that reads.
    std::atomic<bool> done{false};
    int received = 0;
    std::thread reader([&] {
        can_frame f{};
        for (;;) {
            if (b.receive(f))
                ++received;
            else if (done)
                break;
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < 500; ++i)
        QVERIFY(a.send(makeFrame(3, {uint8_t(i)})));
    done = true;
    reader.join();
    QCOMPARE(received, 500);
    QCOMPARE(a.overruns(), uint64_t(0));

    // b stops reading: once its queue is full (its length is the kernel's setting) further frames are lost
    // and counted. a has waited for it once; it does not wait again until b reads, so a hundred more
    // frames take far less than a hundred waits, however busy the machine.
    for (int i = 0; i < 20000 && a.overruns() == 0; ++i)
        QVERIFY(a.send(makeFrame(3, {uint8_t(i)})));
    QVERIFY(a.overruns() > 0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 100; ++i)
        QVERIFY(a.send(makeFrame(3, {0})));
    QVERIFY2(timer.elapsed() < 100 * VirtualCanSocket::PEER_WAIT.count(),
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(a.overruns(), uint64_t(101));
    can_frame first{};
    QVERIFY(b.receive(first));
    QCOMPARE(int(first.data[0]), 0);
}

void TestVirtualCanBus::invalidLengthRejected() {
    testsupport::TempCanBus bus;
    VirtualCanSocket a;
    QVERIFY(a.open("can0"));
    can_frame f = makeFrame(4, {});
    f.len = 9;
    QVERIFY(!a.send(f));
    VirtualCanSocket closed;
    QVERIFY(!closed.send(makeFrame(4, {})));
}

void TestVirtualCanBus::pythonPeerBothWays() {
    testsupport::TempCanBus bus;
    VirtualCanSocket a;
    QVERIFY(a.open("can0"));
    // The peer answers the first frame it hears with its identifier + 1 and the bytes reversed.
    const QString script = QString("import sys; sys.path.insert(0, %1)\n"
                                   "import vcanbus\n"
                                   "p = vcanbus.Port('can0')\n"
                                   "print('ready', flush=True)\n"
                                   "f = p.recv(%2)\n"
                                   "p.send(vcanbus.Frame(f.can_id + 1, f.data[::-1]))\n"
                                   "p.close()\n")
                               .arg("'" + testsupport::toolsDir() + "'")
                               .arg(testsupport::ANSWER_WAIT_MS / 1000);
    QProcess peer;
    peer.start("python3", {"-c", script});
    QVERIFY(peer.waitForReadyRead(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(peer.readLine().trimmed(), QByteArray("ready"));
    QVERIFY(a.send(makeFrame(0x1CFE4C20, {1, 2, 3, 4, 5, 6, 7, 8})));
    can_frame got{};
    QVERIFY(waitFrame(a, got));
    QCOMPARE(got.can_id, uint32_t(0x1CFE4C21 | CAN_EFF_FLAG));
    QCOMPARE(int(got.len), 8);
    QCOMPARE(int(got.data[0]), 8);
    QCOMPARE(int(got.data[7]), 1);
    QVERIFY(peer.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(peer.exitCode(), 0);
}

void TestVirtualCanBus::frameBitsOfAnExtendedFrame() {
    QCOMPARE(VUZO::vcan::frameBits(makeFrame(1, {1, 2, 3, 4, 5, 6, 7, 8})), 137u);
}

QTEST_GUILESS_MAIN(TestVirtualCanBus)
#include "tst_VirtualCanBus.moc"
