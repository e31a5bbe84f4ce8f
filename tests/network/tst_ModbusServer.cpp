// The Modbus alarm server on a real link: the test process is the display (in a namespace of its own),
// clients reach it across a veth pair from the boat namespace (mbpoll) or from here (a libmodbus client
// and raw sockets). The server runs in the controller's Modbus runner, as in the program.

#include "AppDatabase.h"
#include "BoatNamespace.h"
#include "LogCapture.h"
#include "LogRateLimiter.h"
#include "ModbusInterface.h"
#include "ModbusRunner.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <modbus.h>

#include <arpa/inet.h>
#include <cerrno>
#include <limits>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using testsupport::BoatNamespace;
using Peers = QList<ModbusAlarmRegisters::PeerAlarms>;

namespace {

constexpr int kMaxClients = 3;
constexpr std::chrono::milliseconds kHalfRequestTimeout{400};
constexpr std::chrono::milliseconds kRetry{200};

// A Modbus TCP request for the holding registers `first`.. (`count` of them), transaction `id`.
QByteArray readRequest(quint16 id, quint16 first, quint16 count) {
    QByteArray request(12, '\0');
    request[0] = char(id >> 8);
    request[1] = char(id);
    request[5] = 6;
    request[6] = 1;
    request[7] = 3;
    request[8] = char(first >> 8);
    request[9] = char(first);
    request[10] = char(count >> 8);
    request[11] = char(count);
    return request;
}

// A client on a plain TCP socket, for what a Modbus client library would not send.
class RawClient {
public:
    /// `receiveBuffer` (bytes, 0: the system's) bounds how much of the server's replies can wait unread.
    explicit RawClient(const QString& address, int receiveBuffer = 0)
        : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(502);
        ::inet_pton(AF_INET, address.toLatin1().constData(), &to.sin_addr);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawClient() { ::close(m_fd); }
    bool isConnected() const { return m_connected; }
    bool send(const QByteArray& bytes) {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    /// What arrives within `ms`, or until `enough` bytes came: the bytes, or `closed` set when the server
    /// closed the connection.
    QByteArray receive(int ms, bool* closed = nullptr, int enough = std::numeric_limits<int>::max()) {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            pollfd p{m_fd, POLLIN, 0};
            const int left = ms - int(clock.elapsed());
            if (got.size() >= enough || left <= 0 || ::poll(&p, 1, left) <= 0)
                return got;
            char buffer[512];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                if (closed)
                    *closed = true;
                return got;
            }
            got.append(buffer, int(n));
        }
    }
    /// Sends `bytes` over and over for at most `ms` without reading a reply; false once the server
    /// has closed the connection.
    bool keepSending(const QByteArray& bytes, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            pollfd p{m_fd, POLLOUT, 0};
            if (::poll(&p, 1, 50) == 1 &&
                ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 &&
                errno != EAGAIN)
                return false;
        }
        return true;
    }
    bool isClosedWithin(int ms) {
        bool closed = false;
        receive(ms, &closed);
        return closed;
    }

private:
    int m_fd;
    bool m_connected = false;
};

// A libmodbus client of this process.
class LibmodbusClient {
public:
    explicit LibmodbusClient(const QString& address)
        : m_ctx(modbus_new_tcp(address.toLatin1().constData(), 502)) {
        modbus_set_response_timeout(m_ctx, 2, 0);
        m_connected = modbus_connect(m_ctx) == 0;
    }
    ~LibmodbusClient() {
        modbus_close(m_ctx);
        modbus_free(m_ctx);
    }
    bool isConnected() const { return m_connected; }
    /// Registers `first`.., or an empty list with the error number in `error`.
    QVector<quint16> read(int first, int count, int* error = nullptr) {
        QVector<quint16> values(count);
        if (modbus_read_registers(m_ctx, first, count, values.data()) != count) {
            if (error)
                *error = errno;
            return {};
        }
        return values;
    }
    modbus_t* context() { return m_ctx; }

private:
    modbus_t* m_ctx;
    bool m_connected = false;
};

} // namespace

class tst_ModbusServer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registersFollowTheAlarmsAcrossTheLink();
    void outsideRegistersAndWrites_data();
    void outsideRegistersAndWrites();
    void quantityOutOfRangeKeepsPipelinedRequests();
    void garbageAndHalfRequestsAreDropped_data();
    void garbageAndHalfRequestsAreDropped();
    void floodOfBadClientsIsLoggedSparingly();
    void moreClientsThanTheCap();
    void clientThatTakesNoRepliesIsDropped();
    void disableClosesEveryClientAndEnableServesAgain();
    void stopWhileWaitingForAnAddress();
    void portTakenIsRetriedWithoutKilling();
    void followsTheDisplaysAddress();

private:
    void startServer();
    /// Registers 0 to 30 as mbpoll reads them from the boat namespace at `address`.
    QVector<quint16> mbpollRead(const QString& address);
    bool serving(const QString& address);

    std::unique_ptr<testsupport::LogCapture> m_log;
    std::unique_ptr<BoatNamespace> m_boat;
    std::unique_ptr<VUZO::DatabaseService> m_store;
    std::unique_ptr<AppDatabase> m_db;
    QMutex m_peersMutex;
    Peers m_peers;
    std::unique_ptr<ModbusRunner> m_runner;
};

void tst_ModbusServer::init() {
    m_log = std::make_unique<testsupport::LogCapture>();
    m_store = std::make_unique<VUZO::DatabaseService>();
    m_db = std::make_unique<AppDatabase>(nullptr, m_store.get());
    m_peers.clear();
    if (QString(QTest::currentTestFunction()) != "stopWhileWaitingForAnAddress") {
        m_boat = std::make_unique<BoatNamespace>();
        QVERIFY(m_boat->isValid());
    }
}

void tst_ModbusServer::cleanup() {
    m_runner.reset();
    m_boat.reset();
    m_db.reset();
    m_store.reset();
    m_log.reset();
}

void tst_ModbusServer::startServer() {
    ModbusInterface::Options options;
    options.limits.maxClients = kMaxClients;
    options.limits.halfRequestTimeout = kHalfRequestTimeout;
    options.retryInterval = kRetry;
    auto worker = std::make_unique<ModbusInterface>(
        m_db.get(),
        [this] {
            QMutexLocker lock(&m_peersMutex);
            return m_peers;
        },
        options);
    m_runner = std::make_unique<ModbusRunner>(std::move(worker));
    m_runner->enable(1);
}

bool tst_ModbusServer::serving(const QString& address) {
    LibmodbusClient client(address);
    return client.isConnected() && client.read(0, 1).size() == 1;
}

QVector<quint16> tst_ModbusServer::mbpollRead(const QString& address) {
    const auto result = m_boat->run("mbpoll", {"-m", "tcp", "-a", "1", "-0", "-r", "0", "-c", "31", "-t",
                                               "4:hex", "-1", "-o", "2", address});
    QVector<quint16> values(31);
    int seen = 0;
    const QRegularExpression line(QStringLiteral("^\\[(\\d+)\\]:\\s+0x([0-9A-Fa-f]+)"),
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(QString::fromLatin1(result.output)); match.hasNext();) {
        const auto m = match.next();
        const int index = m.captured(1).toInt();
        if (index >= 0 && index < values.size()) {
            values[index] = quint16(m.captured(2).toUInt(nullptr, 16));
            ++seen;
        }
    }
    if (result.exitCode != 0 || seen != 31) {
        qWarning() << "mbpoll:" << result.exitCode << result.output << result.errors;
        return {};
    }
    return values;
}

void tst_ModbusServer::registersFollowTheAlarmsAcrossTheLink() {
    m_db->setGyroscopeId(1);
    m_db->setActiveAlarms(2, 12, 27, 0, 0, 0);
    m_peers = {{10, "40,41", 2}, {4, "", 0}};
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);

    QVector<quint16> expected(31);
    expected[0] = 1;
    expected[4] = 0x120C;
    expected[5] = 0x1B00;
    expected[28] = 0x1228;
    expected[29] = 0x2900;
    QCOMPARE(mbpollRead(m_boat->displayAddress()), expected);

    // Rebuilt at every request: the alarms clear, the peer falls silent.
    m_db->setActiveAlarms(0, 0, 0, 0, 0, 0);
    {
        QMutexLocker lock(&m_peersMutex);
        m_peers.clear();
    }
    QCOMPARE(mbpollRead(m_boat->displayAddress()), QVector<quint16>(31));
}

void tst_ModbusServer::outsideRegistersAndWrites_data() {
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("error");

    QTest::newRow("32 registers") << MODBUS_FC_READ_HOLDING_REGISTERS << 0 << 32 << int(EMBXILADD);
    QTest::newRow("register 31") << MODBUS_FC_READ_HOLDING_REGISTERS << 31 << 1 << int(EMBXILADD);
    QTest::newRow("coils") << MODBUS_FC_READ_COILS << 0 << 1 << int(EMBXILADD);
    QTest::newRow("input registers") << MODBUS_FC_READ_INPUT_REGISTERS << 0 << 1 << int(EMBXILADD);
    QTest::newRow("write then read") << MODBUS_FC_WRITE_SINGLE_REGISTER << 5 << 1 << 0;
}

void tst_ModbusServer::outsideRegistersAndWrites() {
    QFETCH(int, function);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, error);
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);

    LibmodbusClient client(m_boat->displayAddress());
    QVERIFY(client.isConnected());
    errno = 0;
    int result = -1;
    QVector<quint16> words(count);
    QVector<quint8> bits(count);
    if (function == MODBUS_FC_READ_HOLDING_REGISTERS)
        result = modbus_read_registers(client.context(), first, count, words.data());
    else if (function == MODBUS_FC_READ_INPUT_REGISTERS)
        result = modbus_read_input_registers(client.context(), first, count, words.data());
    else if (function == MODBUS_FC_READ_COILS)
        result = modbus_read_bits(client.context(), first, count, bits.data());
    else
        result = modbus_write_register(client.context(), first, 0x1234);
    if (error != 0) {
        QCOMPARE(result, -1);
        QCOMPARE(errno, error);
    } else {
        QCOMPARE(result, 1);
        // What a client wrote is replaced by the rebuild before the next reply.
        QCOMPARE(client.read(first, 1), QVector<quint16>{0});
    }
    // The connection stays usable after an exception.
    QCOMPARE(client.read(0, 31).size(), 31);
}

void tst_ModbusServer::quantityOutOfRangeKeepsPipelinedRequests() {
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
    RawClient client(m_boat->displayAddress());
    QVERIFY(client.isConnected());
    // 126 registers is one too many: an exception. The requests sent right behind it, more than the server
    // reads at once, are all answered: none is flushed away with the bad one.
    constexpr int kBehind = 21;
    QByteArray requests = readRequest(100, 0, 126);
    for (int i = 0; i < kBehind; ++i)
        requests += readRequest(quint16(i), 0, 31);
    QVERIFY(client.send(requests));
    const QByteArray exception = QByteArray::fromHex("006400000003018303");
    constexpr int kReplySize = 9 + 62;
    QByteArray replies;
    QTRY_VERIFY_WITH_TIMEOUT(
        (replies += client.receive(100), replies.size() >= exception.size() + kBehind * kReplySize),
        testsupport::ANSWER_WAIT_MS);
    QCOMPARE(replies.left(exception.size()), exception);
    for (int i = 0; i < kBehind; ++i) {
        const QByteArray header = replies.mid(exception.size() + i * kReplySize, 9);
        QCOMPARE(header, QByteArray::fromHex("00000000004101033E").replace(1, 1, QByteArray(1, char(i))));
    }
}

void tst_ModbusServer::garbageAndHalfRequestsAreDropped_data() {
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("HTTP instead of Modbus") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    QTest::newRow("another protocol") << QByteArray::fromHex("000100070006010300000001");
    QTest::newRow("length field beyond any request") << QByteArray::fromHex("00010000FFFF0103");
    QTest::newRow("request longer than its function") << QByteArray::fromHex("00010000000801030000001F0000");
    QTest::newRow("half a request") << readRequest(1, 0, 31).left(9);
    QTest::newRow("header only") << readRequest(1, 0, 31).left(7);
}

void tst_ModbusServer::garbageAndHalfRequestsAreDropped() {
    QFETCH(QByteArray, bytes);
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);

    LibmodbusClient quiet(m_boat->displayAddress()); // connected before, idle meanwhile
    QVERIFY(quiet.isConnected());
    RawClient bad(m_boat->displayAddress());
    QVERIFY(bad.isConnected());
    QVERIFY(bad.send(bytes));
    // Others are served while the bad client still waits (a half request must not hold the server).
    QCOMPARE(mbpollRead(m_boat->displayAddress()).size(), 31);
    QCOMPARE(quiet.read(0, 31).size(), 31);
    bool closed = false;
    QCOMPARE(bad.receive(testsupport::ANSWER_WAIT_MS, &closed), QByteArray());
    QVERIFY(closed);
    QCOMPARE(quiet.read(0, 31).size(), 31);
}

void tst_ModbusServer::floodOfBadClientsIsLoggedSparingly() {
    QElapsedTimer clock;
    clock.start();
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
    for (int i = 0; i < 20; ++i) {
        RawClient bad(m_boat->displayAddress());
        QVERIFY(bad.send("garbage!"));
        QVERIFY(bad.isClosedWithin(testsupport::ANSWER_WAIT_MS));
    }
    QVERIFY(m_log->linesContaining("sent something other than a Modbus TCP request").size() <=
            int(VUZO::host::LogRateLimiter::DEFAULT_BURST));
    // Nor does each connection that opens and closes give its two lines: ten, then one every 10 s.
    const int connectionLines =
        m_log->linesContaining("New connection from").size() + m_log->linesContaining("Connection closed").size();
    QVERIFY2(connectionLines <= 10 + clock.elapsed() / 10000 + 1, qPrintable(QString::number(connectionLines)));
    QCOMPARE(mbpollRead(m_boat->displayAddress()).size(), 31);
}

void tst_ModbusServer::moreClientsThanTheCap() {
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);

    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < kMaxClients; ++i) {
        idle.push_back(std::make_unique<RawClient>(m_boat->displayAddress()));
        QVERIFY(idle.back()->isConnected());
        // Each says something once, so that the first is the quietest.
        QVERIFY(idle.back()->send(readRequest(quint16(i), 0, 1)));
        QCOMPARE(idle.back()->receive(testsupport::ANSWER_WAIT_MS, nullptr, 11).size(), 11);
    }
    // One more than the cap takes the quietest one's place and is served.
    LibmodbusClient extra(m_boat->displayAddress());
    QVERIFY(extra.isConnected());
    QCOMPARE(extra.read(0, 31).size(), 31);
    QVERIFY(idle[0]->isClosedWithin(testsupport::ANSWER_WAIT_MS));
    for (int i = 1; i < kMaxClients; ++i) {
        QVERIFY(idle[size_t(i)]->send(readRequest(9, 0, 1)));
        QCOMPARE(idle[size_t(i)]->receive(testsupport::ANSWER_WAIT_MS, nullptr, 11).size(), 11);
    }
}

void tst_ModbusServer::clientThatTakesNoRepliesIsDropped() {
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
    RawClient greedy(m_boat->displayAddress(), 4096);
    QVERIFY(greedy.isConnected());
    QByteArray requests;
    for (int i = 0; i < 100; ++i)
        requests += readRequest(quint16(i), 0, 31);
    // Its replies pile up unread until the server can send no more: it is dropped, the others still served.
    QVERIFY(!greedy.keepSending(requests, testsupport::ANSWER_WAIT_MS));
    QCOMPARE(mbpollRead(m_boat->displayAddress()).size(), 31);
}

void tst_ModbusServer::disableClosesEveryClientAndEnableServesAgain() {
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
    LibmodbusClient served(m_boat->displayAddress());
    QCOMPARE(served.read(0, 31).size(), 31);
    RawClient idle(m_boat->displayAddress());
    RawClient halfway(m_boat->displayAddress());
    QVERIFY(idle.isConnected() && halfway.isConnected());
    QVERIFY(halfway.send(readRequest(1, 0, 31).left(3)));

    m_runner->enable(0);
    QVERIFY(idle.isClosedWithin(testsupport::ANSWER_WAIT_MS));
    QVERIFY(halfway.isClosedWithin(testsupport::ANSWER_WAIT_MS));
    QTRY_VERIFY_WITH_TIMEOUT(!m_runner->isRunning(), testsupport::ANSWER_WAIT_MS);
    RawClient refused(m_boat->displayAddress());
    QVERIFY(!refused.isConnected());

    // Enabled again at once, and again after a stop that had not finished yet.
    m_runner->enable(1);
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
    m_runner->enable(0);
    m_runner->enable(1);
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(mbpollRead(m_boat->displayAddress()).size(), 31);
}

void tst_ModbusServer::stopWhileWaitingForAnAddress() {
    // No link: only the loopback address, so the server waits.
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(!m_log->linesContaining("no IPv4 address yet").isEmpty(),
                             testsupport::ANSWER_WAIT_MS);
    QTest::qWait(3 * int(kRetry.count()));
    QCOMPARE(m_log->linesContaining("no IPv4 address yet").size(), 1); // not at every try
    m_runner->enable(0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_runner->isRunning(), testsupport::ANSWER_WAIT_MS);
}

void tst_ModbusServer::portTakenIsRetriedWithoutKilling() {
    // Another program holds port 502 on every address.
    QProcess holder;
    holder.start("python3",
                 {"-c", "import socket,sys,time\n"
                        "s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
                        "s.bind(('0.0.0.0', 502)); s.listen(1); print('ready', flush=True)\n"
                        "time.sleep(60)\n"});
    QVERIFY(holder.waitForReadyRead(testsupport::ANSWER_WAIT_MS));
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(!m_log->linesContaining("Failed to create a socket").isEmpty(),
                             testsupport::ANSWER_WAIT_MS);
    QTest::qWait(4 * int(kRetry.count()));
    QCOMPARE(holder.state(), QProcess::Running);
    QCOMPARE(m_log->linesContaining("Failed to create a socket").size(), 1); // not at every try

    holder.kill();
    holder.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
}

void tst_ModbusServer::followsTheDisplaysAddress() {
    startServer();
    QTRY_VERIFY_WITH_TIMEOUT(serving(m_boat->displayAddress()), testsupport::ANSWER_WAIT_MS);
    LibmodbusClient before(m_boat->displayAddress());
    QCOMPARE(before.read(0, 31).size(), 31);

    QVERIFY(m_boat->setDisplayAddress("10.77.0.3"));
    QTRY_VERIFY_WITH_TIMEOUT(serving("10.77.0.3"), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(mbpollRead("10.77.0.3").size(), 31);
}

QTEST_GUILESS_MAIN(tst_ModbusServer)
#include "tst_ModbusServer.moc"
