#include "MosquittoBroker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QtGlobal>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// RAII for a plain socket descriptor.
class Socket {
public:
    Socket() : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {}
    ~Socket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

sockaddr_in loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

quint16 freeLoopbackPort() {
    Socket socket;
    sockaddr_in address = loopback(0);
    if (socket.fd() < 0 || ::bind(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return 0;
    socklen_t length = sizeof address;
    if (::getsockname(socket.fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

bool loopbackPortAccepts(quint16 port) {
    Socket socket;
    const sockaddr_in address = loopback(port);
    return socket.fd() >= 0 &&
           ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

MosquittoBroker::MosquittoBroker() : MosquittoBroker(Options{}) {}

MosquittoBroker::MosquittoBroker(const Options& options) : m_options(options) {
    m_port = options.port != 0 ? options.port : freeLoopbackPort();
    // The broker logs to its unbuffered stderr, kept in a file: an unread pipe could stall it.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(m_dir.filePath("mosquitto.log"), QIODevice::Append);
}

MosquittoBroker::~MosquittoBroker() {
    stop();
}

bool MosquittoBroker::start(int timeoutMs) {
    if (isRunning())
        return true;
    // A port picked here may be taken by another test before the broker binds it: pick again.
    const int attempts = m_options.port == 0 ? 3 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            m_port = freeLoopbackPort();
        if (startOnce(timeoutMs))
            return true;
    }
    return false;
}

bool MosquittoBroker::startOnce(int timeoutMs) {
    const QString config = m_dir.filePath("mosquitto.conf");
    QFile file(config);
    if (!m_dir.isValid() || m_port == 0 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("MosquittoBroker: cannot write its configuration");
        return false;
    }
    file.write(QStringLiteral("listener %1 127.0.0.1\n"
                              "allow_anonymous %2\n"
                              "persistence false\n"
                              "log_dest stderr\n")
                   .arg(m_port)
                   .arg(m_options.allowAnonymous ? "true" : "false")
                   .toUtf8());
    file.close();

    // The broker appends to its log; only what this start adds tells whether it listens.
    const int logBefore = log().size();
    QStringList command =
        m_options.launcher + QStringList{QStringLiteral("mosquitto"), QStringLiteral("-c"), config};
    m_process.start(command.takeFirst(), command);
    if (!m_process.waitForStarted(timeoutMs)) {
        qWarning("MosquittoBroker: mosquitto did not start: %s", qPrintable(m_process.errorString()));
        return false;
    }
    // "running" is logged once every listener is bound, so the port is this broker's.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (log().mid(logBefore).contains(QLatin1String(" running")) && isRunning())
            return true;
        if (m_process.waitForFinished(20)) {
            qWarning("MosquittoBroker: mosquitto ended: %s", qPrintable(log().mid(logBefore)));
            return false;
        }
    }
    qWarning("MosquittoBroker: port %u not open in time", m_port);
    stop();
    return false;
}

void MosquittoBroker::stop() {
    if (!isRunning())
        return;
    resume(); // a frozen broker would not see the request to end
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool MosquittoBroker::pause() {
    return isRunning() && ::kill(pid_t(m_process.processId()), SIGSTOP) == 0;
}

bool MosquittoBroker::resume() {
    return isRunning() && ::kill(pid_t(m_process.processId()), SIGCONT) == 0;
}

QString MosquittoBroker::log() const {
    QFile file(m_dir.filePath("mosquitto.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QStringList MosquittoBroker::clientArgs() const {
    return {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port)};
}

} // namespace testsupport
