#include "TransferFixture.h"
#include "Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtDebug>

#include <boost/crc.hpp>

#include <cstring>
#include <poll.h>

namespace fixture {

TransferSandbox::TransferSandbox() {
    qputenv("FIRMLOAD_TOOL", firmloadTool().toLocal8Bit());
    qputenv("FIRMLOAD_IF", "can1");
}

namespace {

void putU16(QByteArray& out, uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putU32(QByteArray& out, uint32_t v) {
    putU16(out, uint16_t(v & 0xFFFF));
    putU16(out, uint16_t(v >> 16));
}

struct ZipEntry {
    QByteArray name;
    QByteArray data;
    uint32_t mode;                // Unix mode with the file type bits
    QByteArray centralExtra = {}; // extra field of the entry's central directory record
};

// An ASi Unix extra field giving `mode`, with the link target as its name.
QByteArray asiUnixExtra(uint16_t mode, const QByteArray& target) {
    QByteArray body;
    putU16(body, mode);
    putU32(body, 0); // size of the device numbers
    putU16(body, 0); // uid
    putU16(body, 0); // gid
    body += target;
    boost::crc_32_type crc;
    crc.process_bytes(body.constData(), size_t(body.size()));
    QByteArray field;
    putU16(field, 0x756e);
    putU16(field, uint16_t(4 + body.size()));
    putU32(field, crc.checksum());
    return field + body;
}

// A stored (uncompressed) zip archive made by "Unix", as zip and unzip read it. The end record leaves
// out the last `uncounted` entries.
QByteArray zipArchive(const QList<ZipEntry>& entries, int uncounted = 0) {
    QByteArray out, directory;
    for (const ZipEntry& e : entries) {
        boost::crc_32_type crc;
        crc.process_bytes(e.data.constData(), size_t(e.data.size()));
        const uint32_t offset = uint32_t(out.size());
        putU32(out, 0x04034b50);
        putU16(out, 10);   // version needed
        putU16(out, 0);    // flags
        putU16(out, 0);    // stored
        putU16(out, 0);    // time
        putU16(out, 0x21); // date 1980-01-01
        putU32(out, crc.checksum());
        putU32(out, uint32_t(e.data.size()));
        putU32(out, uint32_t(e.data.size()));
        putU16(out, uint16_t(e.name.size()));
        putU16(out, 0);
        out += e.name + e.data;

        putU32(directory, 0x02014b50);
        putU16(directory, 0x031E); // made by Unix, version 3.0
        putU16(directory, 10);
        putU16(directory, 0);
        putU16(directory, 0);
        putU16(directory, 0);
        putU16(directory, 0x21);
        putU32(directory, crc.checksum());
        putU32(directory, uint32_t(e.data.size()));
        putU32(directory, uint32_t(e.data.size()));
        putU16(directory, uint16_t(e.name.size()));
        putU16(directory, uint16_t(e.centralExtra.size()));
        putU16(directory, 0); // comment
        putU16(directory, 0); // disk
        putU16(directory, 0); // internal attributes
        putU32(directory, e.mode << 16);
        putU32(directory, offset);
        directory += e.name + e.centralExtra;
    }
    const uint32_t directoryOffset = uint32_t(out.size());
    out += directory;
    putU32(out, 0x06054b50);
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, uint16_t(entries.size() - uncounted));
    putU16(out, uint16_t(entries.size() - uncounted));
    putU32(out, uint32_t(directory.size()));
    putU32(out, directoryOffset);
    putU16(out, 0);
    return out;
}

// Finds its package's files in the fixed unpack folder, writes <root>/tmp/update-mark and, when
// FIRMLOAD_TOOL is set, reports the installation on FIRMLOAD_IF.
const char* const kUpdateScript = "#!/bin/sh\n"
                                  "[ -f \"$HELMPANEL_ROOT/tmp/usbupdate/payload.bin\" ] || exit 4\n"
                                  "echo installed > \"$HELMPANEL_ROOT/tmp/update-mark\"\n"
                                  "if [ -n \"$FIRMLOAD_TOOL\" ]; then\n"
                                  "    \"$FIRMLOAD_TOOL\" report ok \"$FIRMLOAD_IF\"\n"
                                  "fi\n";

} // namespace

bool makePackage(const QString& path, const QString& kind, int payloadBytes) {
    QByteArray payload(payloadBytes, 0);
    uint32_t x = 0x12345678u ^ uint32_t(payloadBytes);
    for (char& c : payload) {
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    QList<ZipEntry> entries{{"recovery/canUpdate.sh", kUpdateScript, 0100755},
                            {"payload.bin", payload, 0100644},
                            {"firmware/uImage", QByteArray("kernel image ").repeated(100), 0100644}};
    if (kind == "failing")
        entries[0].data = "#!/bin/sh\necho installed > \"$HELMPANEL_ROOT/tmp/update-mark\"\nexit 3\n";
    else if (kind == "slow")
        entries[0].data = QByteArray("#!/bin/sh\nsleep 35\n") + (kUpdateScript + std::strlen("#!/bin/sh\n"));
    else if (kind == "noscript")
        entries.removeFirst();
    else if (kind == "dotdot")
        entries.append({"../escaped.sh", kUpdateScript, 0100755});
    else if (kind == "absolute")
        entries.append({"/tmp/escaped.sh", kUpdateScript, 0100755});
    else if (kind == "symlink")
        entries.append({"recovery/link", "/etc", 0120777});
    else if (kind == "asilink") // no mode in the attributes: unzip takes the extra field's
        entries.append({"recovery/link", "/etc", 0, asiUnixExtra(0120777, "/etc")});
    else if (kind == "uncounted") // unzip reads on past the count: 65536 more and it would not even warn
        entries.append({"recovery/link", "/etc", 0120777});
    else if (kind != "good")
        return false;
    QFile f(path);
    const QByteArray archive = zipArchive(entries, kind == "uncounted" ? 1 : 0);
    return f.open(QIODevice::WriteOnly) && f.write(archive) == archive.size();
}

QByteArray strippedCopy(const QString& package) {
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.zip");
    QFile::copy(package, copy);
    for (const char* member :
         {"firmware/rootfs.tar.bz2", "firmware/uImage", "recovery/rootfs.cpio.uboot", "recovery/uImage"})
        QProcess::execute("zip", {"-dq", copy, member});
    return readAll(copy);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString firmloadTool() {
    return QStringLiteral(FIRMLOAD_TOOL_PATH);
}

bool waitForPorts(const QString& ifname, int count, int ms) {
    const QString folder = QString::fromLocal8Bit(qgetenv("HELMPANEL_CAN_BUS")) + "/" + ifname;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (QDir(folder).entryList({"*.sock"}, QDir::System).size() >= count)
            return true;
        QThread::msleep(10);
    }
    return false;
}

firmloader::TransferTiming shortTiming() {
    firmloader::TransferTiming t;
    t.daemonReadyMs = 2000;
    t.md5ReceiptMs = 3000;
    t.blockCrcAckMs = 2000;
    t.programResultMs = 10000;
    t.firstBlockMs = testsupport::ANSWER_WAIT_MS;
    t.nextBlockMs = testsupport::ANSWER_WAIT_MS;
    t.blockFramesMs = testsupport::ANSWER_WAIT_MS;
    t.failurePauseMs = 20;
    t.installingNoticeMs = 1000;
    return t;
}

FirmloadProcess::FirmloadProcess(const QStringList& args, const QString& workingDir,
                                 const QProcessEnvironment& environment) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setProcessEnvironment(environment);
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

QString FirmloadProcess::output() {
    return QString::fromLocal8Bit(m_process.readAll());
}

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

int lastStatus(EngineThread& t) {
    const auto notes = t.notes();
    return notes.empty() ? -1 : notes.back().second;
}

bool heard(EngineThread& t, const std::string& text, int status) {
    for (const auto& n : t.notes())
        if (n.first == text && n.second == status)
            return true;
    return false;
}

bool send(VUZO::vcan::VirtualCanSocket& s, uint32_t pgn, const firmloader::FrameData& d) {
    can_frame f{};
    f.can_id = firmloader::frameIdentifier(pgn);
    f.len = 8;
    std::copy(d.begin(), d.end(), f.data);
    return s.send(f);
}

bool receive(VUZO::vcan::VirtualCanSocket& s, can_frame& f, int ms) {
    pollfd p{s.fd(), POLLIN, 0};
    return ::poll(&p, 1, ms) == 1 && s.receive(f);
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
