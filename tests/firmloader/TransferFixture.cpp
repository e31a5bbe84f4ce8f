#include "TransferFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtDebug>

#include <poll.h>

namespace fixture {

namespace {

QString sourceDir() { return QString::fromLocal8Bit(qgetenv("HELMPANEL_SOURCE_DIR")); }

bool runQuietly(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

bool makePackage(const QString& path, const QString& kind, int payloadBytes) {
    return runQuietly("python3", {sourceDir() + "/tests/firmloader/make_package.py", path, kind,
                                  QString::number(payloadBytes)});
}

QByteArray strippedCopy(const QString& package) {
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.zip");
    QFile::copy(package, copy);
    for (const char* member : {"firmware/rootfs.tar.bz2", "firmware/uImage", "recovery/rootfs.cpio.uboot", "recovery/uImage"})
        QProcess::execute("zip", {"-dq", copy, member});
    return readAll(copy);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString firmloadTool() { return QStringLiteral(FIRMLOAD_TOOL_PATH); }

bool waitForPort(const QString& ifname, int ms) {
    const QString folder = QString::fromLocal8Bit(qgetenv("HELMPANEL_CAN_BUS")) + "/" + ifname;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (!QDir(folder).entryList({"*.sock"}, QDir::System).isEmpty())
            return true;
        QThread::msleep(10);
    }
    return false;
}

firmloader::TransferTiming shortTiming() {
    firmloader::TransferTiming t;
    t.daemonReadyMs = 1000;
    t.md5ReceiptMs = 3000;
    t.blockCrcAckMs = 2000;
    t.programResultMs = 10000;
    t.firstBlockMs = 1000;
    t.nextBlockMs = 3000;
    t.blockFramesMs = 3000;
    t.failurePauseMs = 20;
    t.scriptTimeoutMs = 20000;
    return t;
}

FirmloadProcess::FirmloadProcess(const QStringList& args, const QString& workingDir) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        m_process.setWorkingDirectory(workingDir);
    m_process.start(firmloadTool(), args);
}

FirmloadProcess::~FirmloadProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

int FirmloadProcess::wait(int ms) {
    if (!m_process.waitForFinished(ms) || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

QString FirmloadProcess::output() { return QString::fromLocal8Bit(m_process.readAll()); }

EngineThread::EngineThread() {
    engine.m_timing = shortTiming();
    engine.registerCallback([this](std::string text, unsigned char status) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notes.emplace_back(text, status);
    });
}

EngineThread::~EngineThread() {
    if (m_thread.joinable()) {
        if (!m_done)
            engine.Exit();
        m_thread.join();
    }
}

void EngineThread::listen(const std::string& savePath, const std::string& interface) {
    m_thread = std::thread([this, savePath, interface] {
        m_result = engine.startListening(savePath, interface) ? 1 : 0;
        m_done = true;
    });
}

void EngineThread::send(const std::string& package, const std::string& interface) {
    m_thread = std::thread([this, package, interface] {
        m_result = engine.startProgramming(package, interface);
        m_done = true;
    });
}

bool EngineThread::wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!m_done && clock.elapsed() < ms)
        QThread::msleep(10);
    return m_done;
}

std::vector<std::pair<std::string, int>> EngineThread::notes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notes;
}

CanBridge::CanBridge(Filter toReceiver, Filter toSender)
    : m_toReceiver(std::move(toReceiver)), m_toSender(std::move(toSender)) {
    m_valid = m_senderSide.open("can0") && m_receiverSide.open("can1");
    if (m_valid)
        m_thread = std::thread(&CanBridge::run, this);
}

CanBridge::~CanBridge() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void CanBridge::run() {
    while (!m_stop) {
        pollfd fds[2] = {{m_senderSide.fd(), POLLIN, 0}, {m_receiverSide.fd(), POLLIN, 0}};
        if (::poll(fds, 2, 20) <= 0)
            continue;
        can_frame f{};
        while (m_senderSide.receive(f))
            if (!m_toReceiver || m_toReceiver(f))
                m_receiverSide.send(f);
        while (m_receiverSide.receive(f))
            if (!m_toSender || m_toSender(f))
                m_senderSide.send(f);
    }
}

} // namespace fixture
