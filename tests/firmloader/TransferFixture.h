#pragma once
// Fixtures for whole transfers: package files, the firmload program as a second process, an engine
// running in a thread of the test, and a bridge between two virtual CAN interfaces that can alter or
// drop frames on their way.

#include "FirmLoaderPrivate.h"
#include "SandboxRoot.h"
#include "VirtualCanBus.h"
#include "Waits.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fixture {

/// What one transfer test runs in: a fresh sandbox root, a private bus and a work folder, with FIRMLOAD_TOOL
/// and FIRMLOAD_IF set for the package's update script (it reports on can1, the receiver's side of the
/// bridge). Members go in the reverse order of their making, as each restores the environment it found.
struct TransferSandbox {
    TransferSandbox();
    testsupport::SandboxRoot root;
    testsupport::TempCanBus bus;
    QTemporaryDir work;
};

/// Writes an update package: recovery/canUpdate.sh (fails unless it finds payload.bin in
/// <root>/tmp/usbupdate, writes <root>/tmp/update-mark and, when FIRMLOAD_TOOL is set, reports the
/// installation on FIRMLOAD_IF), payload.bin and firmware/uImage (which the sender
/// strips). `kind` adds a hostile entry: "dotdot" (../escaped.sh), "absolute" (/tmp/escaped.sh),
/// "symlink" (recovery/link -> /etc), "asilink" (the same link told by an ASi Unix extra field of the
/// central directory), "uncounted" (the link as a directory record that the end record does not count);
/// "good" adds none. "failing": the script exits 3 after its mark; "slow": the script first sleeps 35 s;
/// "noscript": the package has no update script.
bool makePackage(const QString& path, const QString& kind, int payloadBytes);
/// What the sender transmits for a package: a copy without the image members.
QByteArray strippedCopy(const QString& package);
QByteArray readAll(const QString& path);
QString firmloadTool();
/// Waits until `count` ports are bound on interface `ifname` of the test's bus.
bool waitForPorts(const QString& ifname, int count = 1, int ms = testsupport::ANSWER_WAIT_MS);

/// The engine's limits for tests: a receiver waits for the sender's frames and the update script as
/// long as any test waits for another process; a sender's waits stay short, as its peers in these tests
/// are threads of the test that answer at once or, on purpose, never. The order of events is what the
/// defaults give.
firmloader::TransferTiming shortTiming();

/// firmload as a process of its own, in this process's environment or in `environment`; its output is
/// kept and printed when the test fails.
class FirmloadProcess {
public:
    FirmloadProcess(const QStringList& args, const QString& workingDir = {},
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~FirmloadProcess();
    /// The exit code, or -1 when it did not end in time.
    int wait(int ms = 30000);
    QString output();

private:
    QProcess m_process;
};

/// An engine in a thread of the test, with the test's waits.
class EngineThread {
public:
    EngineThread();
    ~EngineThread();
    void listen(const std::string& savePath, const std::string& interface);
    void send(const std::string& package, const std::string& interface);
    bool wait(int ms = 30000);
    /// startProgramming's status byte, or startListening's result (1 true, 0 false); -1 while running.
    int result() const { return m_result; }
    /// The callbacks' (text, status) pairs so far.
    std::vector<std::pair<std::string, int>> notes();
    firmloader::FirmLoaderPrivate engine;

private:
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    std::atomic<int> m_result{-1};
    std::mutex m_mutex;
    std::vector<std::pair<std::string, int>> m_notes;
};

/// The status of the last callback, or -1 when none came.
int lastStatus(EngineThread& t);
/// Whether a callback came with this text and status.
bool heard(EngineThread& t, const std::string& text, int status);
/// One protocol frame on a bus socket, and the next frame within `ms`.
bool send(VUZO::vcan::VirtualCanSocket& s, uint32_t pgn, const firmloader::FrameData& d);
bool receive(VUZO::vcan::VirtualCanSocket& s, can_frame& f, int ms);

/// Forwards frames between can0 (the sender's side) and can1 (the receiver's side). A filter may change
/// a frame or return false to drop it.
class CanBridge {
public:
    using Filter = std::function<bool(can_frame&)>;
    explicit CanBridge(Filter toReceiver = {}, Filter toSender = {});
    ~CanBridge();
    bool isValid() const { return m_valid; }

private:
    void run();
    VUZO::vcan::VirtualCanSocket m_senderSide;
    VUZO::vcan::VirtualCanSocket m_receiverSide;
    Filter m_toReceiver;
    Filter m_toSender;
    std::atomic<bool> m_stop{false};
    bool m_valid = false;
    std::thread m_thread;
};

} // namespace fixture
