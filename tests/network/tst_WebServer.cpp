// The web server as the program builds it from the sandbox's "/etc/httpdconf.ini" (port 80, the web app's
// files in "/app/www"), asked by curl from the boat namespace across a veth link: files and their content
// types, the routes, paths that try to leave the document root, oversize requests, parallel clients, slow
// clients beside a normal one, stopping beside silent connections and a missing settings file. A raw
// socket client in the display's own namespace still sends its body after the early answer to an oversize
// request.

#include "BoatNamespace.h"
#include "LogCapture.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "SlowHttpClients.h"
#include "UniqueFd.h"
#include "Waits.h"
#include "WebServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

using testsupport::BoatNamespace;
using testsupport::SandboxRoot;
using testsupport::SlowHttpClients;
using VUZO::host::UniqueFd;

namespace {

struct Reply {
    int status = 0; ///< 0: no HTTP answer (connection refused or closed)
    QByteArray headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const {
        for (const QByteArray& line : headers.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ':'))
                return line.mid(name.size() + 1).trimmed();
        return {};
    }
};

QByteArray bytesOf(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

struct Upload {
    qint64 sent = 0;     ///< body bytes the client could send
    bool cutOff = false; ///< a write failed: the server reset the connection
    QByteArray answer;   ///< all the client could read afterwards
};

// A raw socket connected to port 80 at `address` whose reads and writes give up after `seconds`; invalid
// when it could not connect.
UniqueFd connectTo(const QString& address, long seconds) {
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const timeval timeout{seconds, 0};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(80);
    ::inet_pton(AF_INET, address.toLatin1().constData(), &server.sin_addr);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
        return UniqueFd();
    return socket;
}

// A client on a raw socket announces `total` body bytes (beyond any limit) and sends them in `chunk`s with
// `pauseMs` between them, as long as its writes succeed; then it reads to the connection's end.
Upload uploadTo(const QString& address, qint64 total, int chunk, int pauseMs) {
    Upload upload;
    const UniqueFd socket = connectTo(address, 5);
    if (!socket.isValid())
        return upload;

    const QByteArray head = "POST /index.html HTTP/1.1\r\nHost: " + address.toLatin1() +
                            "\r\nContent-Length: " + QByteArray::number(total) + "\r\n\r\n";
    ::send(socket.get(), head.constData(), size_t(head.size()), MSG_NOSIGNAL);
    const QByteArray bytes(chunk, 'x');
    while (upload.sent < total && !upload.cutOff) {
        const ssize_t n = ::send(socket.get(), bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (n > 0)
            upload.sent += n;
        upload.cutOff = n < 0 && (errno == EPIPE || errno == ECONNRESET);
        if (n < 0 && !upload.cutOff)
            break; // a write that times out: the server stopped reading without closing
        QThread::msleep(ulong(pauseMs));
    }
    char buffer[4096];
    for (ssize_t n; (n = ::recv(socket.get(), buffer, sizeof buffer, 0)) > 0;)
        upload.answer.append(buffer, int(n));
    return upload;
}

} // namespace

class tst_WebServer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void servesFiles_data();
    void servesFiles();
    void refusesPathsOutsideTheRoot_data();
    void refusesPathsOutsideTheRoot();
    void cookieRoute();
    void targetsThatAreNotPaths_data();
    void targetsThatAreNotPaths();
    void refusesOversizeRequests_data();
    void refusesOversizeRequests();
    void lingersAfterAnEarlyAnswer_data();
    void lingersAfterAnEarlyAnswer();
    void parallelClients();
    void slowClientsBesideANormalOne();
    void slowClientsFromSeveralAddresses();
    void reopeningSlowClientsLeaveRoomForADelayedRequest();
    void aKeptConnectionOwesItsNextRequestInTime();
    void stopsBesideSilentConnections();
    void missingSettingsFileServesNoFiles();

private:
    /// curl from the boat namespace; `target` is the path part after the display's address.
    Reply curl(const QString& target, const QStringList& options = {});
    void writeWebFile(const QString& path, const QByteArray& content);
    /// Serves again with the listener's "readTimeout" (the time a request has to come in) set to `ms`.
    void restartWithReadTimeout(int ms);

    std::unique_ptr<SandboxRoot> m_root;
    std::unique_ptr<BoatNamespace> m_boat;
    std::unique_ptr<WebServer> m_server;
    QTemporaryDir m_scratch;
};

void tst_WebServer::init() {
    m_root = std::make_unique<SandboxRoot>();
    QVERIFY(m_root->isValid());
    m_boat = std::make_unique<BoatNamespace>();
    QVERIFY(m_boat->isValid());

    writeWebFile("/assets/app.js", "console.log('gyro');\n");
    writeWebFile("/assets/style.css", "body { color: #fff; }\n");
    writeWebFile("/assets/logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n");
    writeWebFile("/assets/icon.PNG", QByteArray::fromHex("89504E470D0A1A0A"));
    writeWebFile("/data.bin", bytesOf(10 * 1024));
    writeWebFile("/big.bin", bytesOf(300 * 1024)); // beyond the cache: sent from its descriptor
    writeWebFile("/sub/index.html", "<p>sub</p>\n");
    writeWebFile("/file with space.txt", "spaced\n");
    const QString www = m_root->devicePath("/app/www");
    QVERIFY(QFile::link("index.html", www + "/inside-link.html"));
    QVERIFY(QFile::link("../../etc/VERSION", www + "/outside-file"));
    QVERIFY(QFile::link("../../etc", www + "/outside-dir"));

    if (QString(QTest::currentTestFunction()) == "missingSettingsFileServesNoFiles")
        QVERIFY(QFile::remove(m_root->devicePath("/etc/httpdconf.ini")));
    m_server = std::make_unique<WebServer>();
    QVERIFY(m_server->start());
}

void tst_WebServer::cleanup() {
    m_server.reset();
    m_boat.reset();
    m_root.reset();
}

void tst_WebServer::writeWebFile(const QString& path, const QByteArray& content) {
    const QString file = m_root->devicePath("/app/www" + path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QVERIFY(m_root->writeFile("/app/www" + path, content));
}

void tst_WebServer::restartWithReadTimeout(int ms) {
    m_server.reset();
    {
        QSettings settings(m_root->devicePath("/etc/httpdconf.ini"), QSettings::IniFormat);
        settings.setValue("listener/readTimeout", ms);
    }
    m_server = std::make_unique<WebServer>();
    QVERIFY(m_server->start());
}

Reply tst_WebServer::curl(const QString& target, const QStringList& options) {
    const QString headers = m_scratch.filePath("headers");
    const QString body = m_scratch.filePath("body");
    QFile::remove(headers);
    QFile::remove(body);
    const QStringList args =
        QStringList{"-s", "--path-as-is", "-m", QString::number(testsupport::ANSWER_WAIT_MS / 1000),
                    "-D", headers,        "-o", body,
                    "-w", "%{http_code}"} +
        options + QStringList{"http://" + m_boat->displayAddress() + target};
    const auto result = m_boat->run("curl", args, testsupport::ANSWER_WAIT_MS + 5000);
    Reply reply;
    reply.status = result.output.toInt();
    QFile h(headers), b(body);
    if (h.open(QIODevice::ReadOnly))
        reply.headers = h.readAll();
    if (b.open(QIODevice::ReadOnly))
        reply.body = b.readAll();
    return reply;
}

void tst_WebServer::servesFiles_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("file"); // under /app/www; empty: the body is `text`
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("root is its index page")
        << "/" << 200 << QByteArray("text/html; charset=UTF-8") << "/index.html" << QByteArray();
    QTest::newRow("the display web advert's config")
        << "/quellmark/config.json" << 200 << QByteArray("application/json") << "/quellmark/config.json"
        << QByteArray();
    QTest::newRow("script") << "/assets/app.js" << 200 << QByteArray("text/javascript; charset=UTF-8")
                            << "/assets/app.js" << QByteArray();
    QTest::newRow("style sheet") << "/assets/style.css" << 200 << QByteArray("text/css; charset=UTF-8")
                                 << "/assets/style.css" << QByteArray();
    QTest::newRow("svg") << "/assets/logo.svg" << 200 << QByteArray("image/svg+xml") << "/assets/logo.svg"
                         << QByteArray();
    QTest::newRow("suffix in capitals")
        << "/assets/icon.PNG" << 200 << QByteArray("image/png") << "/assets/icon.PNG" << QByteArray();
    QTest::newRow("unknown suffix") << "/data.bin" << 200 << QByteArray("application/octet-stream")
                                    << "/data.bin" << QByteArray();
    QTest::newRow("file beyond the cache")
        << "/big.bin" << 200 << QByteArray("application/octet-stream") << "/big.bin" << QByteArray();
    QTest::newRow("folder") << "/sub/" << 200 << QByteArray("text/html; charset=UTF-8") << "/sub/index.html"
                            << QByteArray();
    QTest::newRow("folder without slash")
        << "/sub" << 200 << QByteArray("text/html; charset=UTF-8") << "/sub/index.html" << QByteArray();
    QTest::newRow("percent-encoded name")
        << "/file%20with%20space.txt" << 200 << QByteArray("text/plain; charset=UTF-8")
        << "/file with space.txt" << QByteArray();
    QTest::newRow("link inside the root")
        << "/inside-link.html" << 200 << QByteArray("text/html; charset=UTF-8") << "/index.html"
        << QByteArray();
    QTest::newRow("missing file") << "/missing.html" << 404 << QByteArray("text/plain; charset=UTF-8")
                                  << QString() << QByteArray("404 not found");
    QTest::newRow("file with a slash after it")
        << "/index.html/" << 404 << QByteArray("text/plain; charset=UTF-8") << QString()
        << QByteArray("404 not found");
    QTest::newRow("/cookie/ is a path for the files")
        << "/cookie/" << 404 << QByteArray("text/plain; charset=UTF-8") << QString()
        << QByteArray("404 not found");
    QTest::newRow("/cookies is a path for the files")
        << "/cookies" << 404 << QByteArray("text/plain; charset=UTF-8") << QString()
        << QByteArray("404 not found");
}

void tst_WebServer::servesFiles() {
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    const Reply reply = curl(target);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.header("Content-Type"), contentType);
    QCOMPARE(reply.header("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(reply.body, file.isEmpty() ? text : m_root->readFile("/app/www" + file));
    if (status == 200)
        QCOMPARE(reply.header("Cache-Control"), QByteArray("max-age=60"));
}

void tst_WebServer::refusesPathsOutsideTheRoot_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");

    QTest::newRow("dot-dot") << "/../etc/VERSION" << 403;
    QTest::newRow("dot-dot twice from a folder") << "/quellmark/../../etc/VERSION" << 403;
    QTest::newRow("encoded dots") << "/%2e%2e/etc/VERSION" << 403;
    QTest::newRow("encoded dots and slashes") << "/%2E%2e%2Fetc%2FVERSION" << 403;
    QTest::newRow("dots with an encoded slash") << "/..%2fetc/VERSION" << 403;
    QTest::newRow("dot-dot inside the root") << "/quellmark/../index.html" << 403;
    QTest::newRow("single dot") << "/./index.html" << 403;
    QTest::newRow("link to a file outside") << "/outside-file" << 403;
    QTest::newRow("link to a folder outside") << "/outside-dir/VERSION" << 403;
    QTest::newRow("encoded NUL") << "/index.html%00.txt" << 400;
    QTest::newRow("backslashes are no separators") << "/..%5c..%5cetc%5cVERSION" << 404;
}

void tst_WebServer::refusesPathsOutsideTheRoot() {
    QFETCH(QString, target);
    QFETCH(int, status);
    const Reply reply = curl(target);
    QCOMPARE(reply.status, status);
    QVERIFY(!reply.body.contains(m_root->readFile("/etc/VERSION").trimmed()));
}

void tst_WebServer::cookieRoute() {
    const Reply first = curl("/cookie");
    QCOMPARE(first.status, 200);
    QCOMPARE(first.body, QByteArray("A new cookie has been set"));
    QCOMPARE(first.header("Set-Cookie"),
             QByteArray("testcookie=123456789; Max-Age=60; Path=/; HttpOnly; SameSite=Lax"));

    const Reply again = curl("/cookie", {"-b", "testcookie=123456789"});
    QCOMPARE(again.body, QByteArray("Found cookie with value: 123456789"));
    QVERIFY(again.header("Set-Cookie").isEmpty());

    // An echoed value is plain text, never markup.
    const Reply markup = curl("/cookie", {"-b", "testcookie=<script>x</script>"});
    QCOMPARE(markup.header("Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    QCOMPARE(markup.body, QByteArray("Found cookie with value: <script>x</script>"));
}

void tst_WebServer::targetsThatAreNotPaths_data() {
    QTest::addColumn<QString>("requestTarget");
    QTest::newRow("asterisk") << "*";
    QTest::newRow("absolute form") << "http://10.77.0.1/index.html";
}

void tst_WebServer::targetsThatAreNotPaths() {
    QFETCH(QString, requestTarget);
    const Reply reply = curl("/", {"--request-target", requestTarget});
    QCOMPARE(reply.status, 404);
    QCOMPARE(reply.body, QByteArray("The URL is wrong, no such document."));
}

void tst_WebServer::refusesOversizeRequests_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("statuses"); // any of them; 0: the server closed the connection

    const QString bigHeader = "X-Filler: " + QString(20000, 'a');
    const QString hugeHeader = "X-Filler: " + QString(300000, 'a');
    const QString body = "@" + m_scratch.filePath("upload");
    QFile upload(m_scratch.filePath("upload"));
    QVERIFY(upload.open(QIODevice::WriteOnly));
    upload.write(bytesOf(100 * 1000));
    upload.close();

    QTest::newRow("headers beyond the limit") << QStringList{"-H", bigHeader} << QList<int>{413};
    QTest::newRow("headers beyond the connection's memory")
        << QStringList{"-H", hugeHeader} << QList<int>{413, 431, 0};
    QTest::newRow("announced body") << QStringList{"--data-binary", body} << QList<int>{413};
    QTest::newRow("announced body as large as a length can be")
        << QStringList{"-H", "Content-Length: 9223372036854775807"} << QList<int>{413};
    // Its length unknown until it ends, but answered as one whose length was announced.
    QTest::newRow("chunked body") << QStringList{"-H", "Transfer-Encoding: chunked", "--data-binary", body}
                                  << QList<int>{413};
}

void tst_WebServer::refusesOversizeRequests() {
    QFETCH(QStringList, options);
    QFETCH(QList<int>, statuses);
    testsupport::LogCapture log;
    const Reply reply = curl("/index.html", options);
    QVERIFY2(statuses.contains(reply.status), qPrintable(QString::number(reply.status)));
    QVERIFY(!reply.body.contains("Sandbox web app"));
    QVERIFY2(log.linesContaining("internal error").isEmpty(),
             qPrintable(log.linesContaining("error").join('\n')));
    // A small request still gets its answer, chunked or not.
    QCOMPARE(curl("/index.html", {"--data-binary", "small"}).status, 200);
    QCOMPARE(curl("/index.html", {"-H", "Transfer-Encoding: chunked", "--data-binary", "small"}).status, 200);
}

void tst_WebServer::lingersAfterAnEarlyAnswer_data() {
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<bool>("cutOff"); // the server ends the upload rather than reading all of it

    // Well inside what the server reads and drops after its answer: 80 KiB in about 0.2 s.
    QTest::newRow("slow upload") << qint64(10 * 8192) << 8192 << 20 << false;
    // Neither may hold the connection: one ends after a time, the other after a number of bytes.
    QTest::newRow("endless trickle") << qint64(200 * 1024) << 1024 << 50 << true;
    QTest::newRow("flood") << qint64(256) * 1024 * 1024 << 64 * 1024 << 0 << true;
}

void tst_WebServer::lingersAfterAnEarlyAnswer() {
    // The server answers 413 as soon as it has the headers, while the client is still sending its body;
    // the client must not be reset before it reads that answer.
    QFETCH(qint64, total);
    QFETCH(int, chunk);
    QFETCH(int, pauseMs);
    QFETCH(bool, cutOff);
    const Upload upload = uploadTo(m_boat->displayAddress(), total, chunk, pauseMs);
    QVERIFY2(upload.answer.startsWith("HTTP/1.1 413 "), upload.answer.left(100).constData());
    QVERIFY2(upload.cutOff == cutOff,
             qPrintable(QString("%1 bytes sent, cut off: %2").arg(upload.sent).arg(upload.cutOff)));
    if (!cutOff)
        QCOMPARE(upload.sent, total);
    QCOMPARE(curl("/index.html").status, 200);
}

void tst_WebServer::parallelClients() {
    // 20 requests at once through one curl, each on a connection of its own.
    testsupport::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    QStringList args{"-s", "-Z", "--parallel-max", "20", "-w", "%{http_code} %{size_download}\\n"};
    for (int i = 0; i < 20; ++i)
        args << "-o"
             << "/dev/null"
             << "http://" + m_boat->displayAddress() + "/data.bin";
    const auto result = m_boat->run("curl", args, 20000);
    QCOMPARE(result.exitCode, 0);
    const QList<QByteArray> lines = result.output.trimmed().split('\n');
    QCOMPARE(lines.size(), 20);
    for (const QByteArray& line : lines)
        QCOMPARE(line, QByteArray("200 10240"));
    // The mapper's debug lines for each request pass at a limited rate: ten, then one every 10 s.
    const int traced = log.linesContaining("RequestMapper: path=").size();
    QVERIFY2(traced <= 10 + clock.elapsed() / 10000 + 1, qPrintable(QString::number(traced)));
}

void tst_WebServer::slowClientsBesideANormalOne() {
    // 100 clients from one address each send a header line every 2 s and never end their request: they
    // may hold a few connections for a while, but neither every connection nor any for ever.
    QVERIFY(m_boat->addBoatAddress("10.77.0.3"));
    SlowHttpClients slow(*m_boat, {"--count", "100", "--interval", "2"});
    QVERIFY(slow.ready());

    // A normal client at another address gets its answer while they hang on.
    const Reply reply = curl("/index.html", {"--interface", "10.77.0.3"});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, m_root->readFile("/app/www/index.html"));

    // Each slow connection ends once its request is late, however often it sends.
    QVERIFY(slow.skipTo(testsupport::lineContaining("closed 100"), testsupport::ANSWER_WAIT_MS));
}

void tst_WebServer::slowClientsFromSeveralAddresses() {
    // 5 addresses open 32 slow connections each, within their own limit but more than the server keeps at
    // once (100). With an hour to send a request no connection is late: only ending the one that has owed
    // its request longest makes room for another, for the slow ones that wait and for a normal client.
    restartWithReadTimeout(3600 * 1000);
    QVERIFY(m_boat->addBoatAddress("10.77.0.3"));
    const QStringList from = SlowHttpClients::sources(*m_boat, 10, 14);
    QVERIFY(!from.isEmpty());
    SlowHttpClients slow(*m_boat, QStringList{"--count", "32", "--interval", "2"} + from);
    QVERIFY(slow.ready());

    const Reply reply = curl("/index.html", {"--interface", "10.77.0.3"});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, m_root->readFile("/app/www/index.html"));

    // One slow connection ended for each that came beyond the 100, and for the normal one: no more.
    QVERIFY(slow.skipTo(testsupport::lineContaining("closed 61")));
    QCOMPARE(slow.closed(), 61);
}

void tst_WebServer::reopeningSlowClientsLeaveRoomForADelayedRequest() {
    // 5 addresses open 32 slow connections each and open each again as soon as the server ends it: every
    // connection the server keeps is taken and another always waits, thousands a second. A client that
    // sends its request a moment after it connects owes one request where each slow address owes a score:
    // it keeps its connection and is answered.
    restartWithReadTimeout(3600 * 1000);
    const QStringList from = SlowHttpClients::sources(*m_boat, 10, 14);
    QVERIFY(!from.isEmpty());
    SlowHttpClients slow(*m_boat, QStringList{"--count", "32", "--interval", "2", "--reconnect"} + from);
    QVERIFY(slow.ready());
    QVERIFY(slow.skipTo(testsupport::lineContaining("closed 1000")));

    const QByteArray request = "GET /index.html HTTP/1.1\r\nHost: display\r\nConnection: close\r\n\r\n";
    for (const int delayMs : {20, 100, 300}) {
        const UniqueFd socket = connectTo(m_boat->displayAddress(), testsupport::ANSWER_WAIT_MS / 1000);
        QVERIFY(socket.isValid());
        QThread::msleep(ulong(delayMs));
        QCOMPARE(::send(socket.get(), request.constData(), size_t(request.size()), MSG_NOSIGNAL),
                 ssize_t(request.size()));
        QByteArray answer;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(socket.get(), buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, int(n));
        QVERIFY2(
            answer.startsWith("HTTP/1.1 200 "),
            qPrintable(QStringLiteral("after %1 ms: \"%2\"").arg(delayMs).arg(QString(answer.left(100)))));
    }
}

void tst_WebServer::aKeptConnectionOwesItsNextRequestInTime() {
    // After its first answer a connection kept open may wait for its next request, but that request too
    // must come in whole within the time-out, however steadily its bytes trickle.
    const UniqueFd socket = connectTo(m_boat->displayAddress(), 1);
    QVERIFY(socket.isValid());
    const QByteArray first = "GET /index.html HTTP/1.1\r\nHost: display\r\n\r\n";
    QCOMPARE(::send(socket.get(), first.constData(), size_t(first.size()), MSG_NOSIGNAL),
             ssize_t(first.size()));
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; !answer.contains("</html>") && (n = ::recv(socket.get(), buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, int(n));
    QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.left(100).constData());

    // The next request line, a byte every half second: the server ends the connection.
    const QByteArray next = "GET /index.html HTTP/1.1\r\nX-Slow: " + QByteArray(200, 'x');
    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; !ended && clock.elapsed() < testsupport::ANSWER_WAIT_MS; i = (i + 1) % int(next.size())) {
        ended = ::send(socket.get(), next.constData() + i, 1, MSG_NOSIGNAL) < 0 ||
                ::recv(socket.get(), buffer, sizeof buffer, MSG_DONTWAIT) == 0;
        QThread::msleep(500);
    }
    QVERIFY(ended);
}

void tst_WebServer::stopsBesideSilentConnections() {
    // 100 connections from 4 addresses, every one the server keeps, send a request line and then nothing
    // for an hour: the threads that serve them have nothing to do until then, yet stopping must not wait.
    restartWithReadTimeout(3600 * 1000);
    const QStringList from = SlowHttpClients::sources(*m_boat, 10, 13);
    QVERIFY(!from.isEmpty());
    SlowHttpClients silent(*m_boat, QStringList{"--count", "25", "--interval", "3600"} + from);
    QVERIFY(silent.ready());
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::waitingToBeAccepted(80), 0, testsupport::ANSWER_WAIT_MS);

    // Should stopping wait for them, the clients go after the answer wait, so that it can end.
    std::mutex mutex;
    std::condition_variable stoppedSignal;
    bool stopped = false;
    bool clientsKilled = false;
    const auto clients = pid_t(silent.process().processId());
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!stoppedSignal.wait_for(lock, std::chrono::milliseconds(testsupport::ANSWER_WAIT_MS),
                                    [&] { return stopped; })) {
            clientsKilled = true;
            ::kill(clients, SIGKILL);
        }
    });
    m_server.reset();
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
    }
    stoppedSignal.notify_all();
    watchdog.join();
    QVERIFY2(!clientsKilled, "the server stopped only once its silent clients were gone");
}

void tst_WebServer::missingSettingsFileServesNoFiles() {
    // Defaults: port 80, and no document root rather than the settings folder.
    QCOMPARE(curl("/").status, 404);
    QCOMPARE(curl("/VERSION").status, 404);
    QCOMPARE(curl("/cookie").body, QByteArray("A new cookie has been set"));
}

QTEST_GUILESS_MAIN(tst_WebServer)
#include "tst_WebServer.moc"
