// The connections that owe an HTTP request, on their own: which one is ended to make room when every
// connection is taken and another waits on the listening socket. The connections are socket pairs (our
// end is handed over, the peer reads the shutdown); the listener is a TCP socket on loopback in the
// test's own namespace.

#include "OwedRequests.h"
#include "SocketPair.h"
#include "UniqueFd.h"
#include "Waits.h"

#include <QtTest>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

using VUZO::host::UniqueFd;

namespace {

// Whether our end was shut down: the peer reads the end of the stream.
bool wasShutDown(const SocketPair& pair) {
    char byte = 0;
    return ::recv(pair.peer.get(), &byte, 1, MSG_DONTWAIT) == 0;
}

// A listening socket on a free loopback port, whose address it writes to `address`; nothing accepts
// from it.
UniqueFd listener(sockaddr_in& address) {
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.get(), 8) != 0 ||
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return UniqueFd();
    return socket;
}

// The endings the watching thread tells of.
class Endings {
public:
    OwedRequests::Ended callback() {
        return [this](const std::string& peer, OwedRequests::Ending why) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_told.emplace_back(peer, why);
            }
            m_changed.notify_all();
        };
    }
    /// The first one, once told within the answer wait.
    std::optional<std::pair<std::string, OwedRequests::Ending>> first() {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, std::chrono::milliseconds(testsupport::ANSWER_WAIT_MS),
                                [this] { return !m_told.empty(); }))
            return std::nullopt;
        return m_told.front();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::string, OwedRequests::Ending>> m_told;
};

} // namespace

class tst_OwedRequests : public QObject {
    Q_OBJECT

private slots:
    void aWaitingConnectionEndsTheOneOwedLongest_data();
    void aWaitingConnectionEndsTheOneOwedLongest();
};

void tst_OwedRequests::aWaitingConnectionEndsTheOneOwedLongest_data() {
    // In order: "open x" (from an address of its own) or "open x from A", "answer x" or "end x" (its
    // request).
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("ended");

    QTest::newRow("the first opened") << QStringList{"open a", "open b", "open c"} << "a";
    QTest::newRow("not one being answered") << QStringList{"open a", "open b", "open c", "answer a"} << "b";
    QTest::newRow("a kept connection owes from the end of its last request")
        << QStringList{"open a", "open b", "answer a", "open c", "end a"} << "b";
    QTest::newRow("a connection answered long ago")
        << QStringList{"open a", "answer a", "end a", "open b", "open c"} << "a";
    // Slow clients that reopen at once then end one another, not a client that owes one request.
    QTest::newRow("of the address that owes the most, though another's was owed longer")
        << QStringList{"open a", "open b from y", "open c from y"} << "b";
}

void tst_OwedRequests::aWaitingConnectionEndsTheOneOwedLongest() {
    // Three connections at most, an hour to send a request: nothing is late, and only a connection that
    // waits to be let in ends one.
    QFETCH(QStringList, events);
    QFETCH(QString, ended);
    sockaddr_in address{};
    const UniqueFd listening = listener(address);
    QVERIFY(listening.isValid());
    Endings endings;
    OwedRequests owed(std::chrono::hours(1), 32, 3, endings.callback());
    owed.watch(listening.get());

    std::map<QString, SocketPair> connections;
    std::map<QString, QString> addresses;
    for (const QString& event : events) {
        const QString verb = event.section(' ', 0, 0);
        const QString name = event.section(' ', 1, 1);
        if (verb == "open") {
            connections[name] = socketPair();
            const QString from = event.section(QStringLiteral(" from "), 1);
            addresses[name] = from.isEmpty() ? name : from;
            owed.opened(&connections[name], connections[name].ours.get(), addresses[name].toStdString());
        } else if (verb == "answer") {
            owed.answered(&connections[name]);
        } else {
            owed.ended(&connections[name]);
        }
        QThread::msleep(2); // each event at a time of its own
    }

    const UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    QCOMPARE(::connect(client.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const auto first = endings.first();
    QVERIFY(first);
    QCOMPARE(QString::fromStdString(first->first), addresses[ended]);
    QVERIFY(first->second == OwedRequests::Ending::MadeRoom);
    for (const auto& [name, pair] : connections)
        QVERIFY2(wasShutDown(pair) == (name == ended), qPrintable(name));
}

QTEST_GUILESS_MAIN(tst_OwedRequests)
#include "tst_OwedRequests.moc"
