#include "FirmLoaderPrivate.h"

#include "DeviceRoot.h"
#include "ReceiverStates.h"
#include "SenderStates.h"
#include "SocketCANInterface.h"

#include <cstdio>
#include <filesystem>

namespace firmloader {

const char* const FirmLoaderPrivate::fileToBeSent = "usbupdateToBeSendOverCan.zip";
const char* const FirmLoaderPrivate::kDisplayProgram = "HelmPanel";

namespace {

void printBanner(const char* middle) {
    std::printf("-------------------------------------\n%s\n-------------------------------------\n", middle);
}

std::string baseName(const std::string& path) {
    const auto pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

} // namespace

FirmLoaderPrivate::FirmLoaderPrivate(PortFactory makePort, std::unique_ptr<DeviceTools> tools)
    : m_tools(tools ? std::move(tools) : std::make_unique<DeviceTools>()) {
    m_can = makePort ? makePort(this) : std::make_unique<SocketCANInterface>(this);
}

FirmLoaderPrivate::~FirmLoaderPrivate() {
    m_timer.stop();
    m_can.reset(); // ends the receive thread before anything it touches goes
    m_state.reset();
    m_retiredStates.clear();
    removeWorkingCopy();
}

// One transfer at a time per engine; a finished engine starts again from a clean slate.
bool FirmLoaderPrivate::beginTransfer() {
    bool expected = false;
    if (!m_busy.compare_exchange_strong(expected, true)) {
        std::printf("FirmLoader: a transfer is already running on this engine\n");
        return false;
    }
    resetTransfer();
    return true;
}

void FirmLoaderPrivate::endTransfer() {
    m_busy = false;
}

void FirmLoaderPrivate::resetTransfer() {
    m_timer.stop();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_md5.fill(0);
    m_md5Parts = 0;
    m_status = 0;
    m_crcFailures = 0;
    m_blockCrc = 0;
    m_blockNumber = 0;
    m_blockCount = 0;
    m_fileData.clear();
    m_fileSize = 0;
    m_progressTicks = 0;
    if (m_state)
        m_retiredStates.push_back(std::move(m_state));
    m_retiredStates.clear();
    m_combiner.reset();
    m_splitter.reset();
    m_block.reset();
    m_rxOffset = 0;
    m_rxQueue.clear();
    m_frameReady = false;
    m_nextFramePgn = 0;
    std::lock_guard<std::mutex> t(m_timeoutMutex);
    m_timedOut = false;
}

int FirmLoaderPrivate::startProgramming(const std::string& file, const std::string& interface) {
    if (!beginTransfer())
        return int(TransferStatus::InterfaceNotOpened);
    std::printf("\nlibFirmLoader v%s \n\n", getVersion().c_str());
    printBanner("|  Start Programming...  |");
    std::printf("Interface: %s \n\n", interface.c_str());

    const auto finish = [this](TransferStatus status, const std::string& text) {
        fail(status, text);
        removeWorkingCopy();
        endTransfer();
        return int(status);
    };
    if (file.empty() || !fileExists(file)) {
        std::printf("Error - Missing file:\n%s\n", file.c_str());
        return finish(TransferStatus::FileMissing, "File does not exist");
    }
    std::printf("File: %s \n", baseName(file).c_str());
    if (const std::string why = processFileToBeSentOverCAN(file); !why.empty())
        return finish(TransferStatus::PackageNotPrepared, "Could not prepare the package: " + why);
    {
        std::lock_guard<std::mutex> lock(m_listenMutex);
        m_listenMode = false;
    }
    m_filePath = m_workDir + "/" + fileToBeSent;
    m_interface = interface;
    if (interface.empty() || !InitCANInterface(interface))
        return finish(TransferStatus::InterfaceNotOpened, "Could not open CAN interface");
    // Cleared only now: Open has waited for the receive thread of an earlier transfer, which stops the
    // loop as it ends.
    m_stop = false;

    setState(std::make_unique<StartTransferState>(this));
    setProgressString("Started...");
    notifyCallbacks();
    const auto stopEarly = [&](const std::string& text) {
        std::printf("%s\n", text.c_str());
        m_can->Close();
        return finish(TransferStatus::PackageNotPrepared, text);
    };
    if (!fileExists(m_filePath))
        return stopEarly("File does not exist");
    setProgressString("File exists");
    notifyCallbacks();
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(m_filePath, ec);
    if (ec || size == 0)
        return stopEarly("The package is empty");
    // Block numbers travel as 16 bits: a larger package could never be announced correctly.
    if ((size + m_blockSize - 1) / m_blockSize > kMaxBlocks)
        return stopEarly("The package is too large: more than 65535 blocks");
    if (!fileMd5Checksum(m_filePath))
        return stopEarly("Error calculating MD5 checksum on file ");
    setProgressString("Calculated MD5");
    notifyCallbacks();

    std::printf("Setting state 'WaitDaemonReady' waiting 10 seconds\n");
    setStateWithTimeout(std::make_unique<WaitDaemonReadyState>(this), m_timing.daemonReadyMs);
    SendStart();

    mainRunningLoop();
    std::printf("Start Programming END\n");
    removeWorkingCopy();
    endTransfer();
    return m_status;
}

bool FirmLoaderPrivate::startListening(const std::string& savePath, const std::string& interface) {
    // The receiver stops the display program, shows pictures, installs the package and reboots.
    if (!VUZO::host::mayActOnDevice()) {
        std::fprintf(stderr, "FirmLoader: not listening: %s\n", VUZO::host::sandboxRootNeeded().c_str());
        return false;
    }
    if (!beginTransfer())
        return false;
    printBanner("|  Start Listening...  |");
    std::printf("Interface: %s \n", interface.c_str());
    std::printf("Saving to: %s \n", savePath.c_str());
    {
        std::lock_guard<std::mutex> lock(m_listenMutex);
        m_listenMode = true;
    }
    m_filePath = savePath;
    m_interface = interface;
    if (savePath.empty() || interface.empty() || !InitCANInterface(interface)) {
        std::printf("FirmLoader::startListening - Error openning interface: %s !\n", interface.c_str());
        endTransfer();
        return false;
    }
    m_stop = false;
    setState(std::make_unique<ListenState>(this));
    setProgressString("Started..");
    notifyCallbacks();
    mainRunningLoop();
    std::printf("...startListening() returning\n");
    endTransfer();
    // The port was opened and the transfer ran; how it ended went to the callbacks.
    return true;
}

void FirmLoaderPrivate::sendProgramDeviceSucceeded(bool ok, const std::string& interface) {
    if (!beginTransfer())
        return;
    printBanner("|  Send Programm Device Succeeded!  |");
    std::printf("Interface: %s \n\n", interface.c_str());
    m_interface = interface;
    if (interface.empty() || !InitCANInterface(interface)) {
        fail(TransferStatus::InterfaceNotOpened, "Could not open CAN interface");
        endTransfer();
        return;
    }
    setState(std::make_unique<ProgramDeviceSucceededState>(this));
    if (!SendProgrammingDeviceResult(ok))
        fail(TransferStatus::SendFailed, "Could not send the program result");
    m_can->Close();
    std::printf("Start Programming END\n");
    endTransfer();
}

void FirmLoaderPrivate::registerCallback(const Callback& callback) {
    m_callbacks.push_back(callback);
}

std::string FirmLoaderPrivate::getProgressString() const {
    std::lock_guard<std::mutex> lock(m_progressMutex);
    return m_progressString;
}

void FirmLoaderPrivate::setProgressString(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_progressMutex);
    m_progressString = text;
}

void FirmLoaderPrivate::notifyCallbacks() {
    const std::string text = getProgressString();
    for (const auto& cb : m_callbacks)
        if (cb)
            cb(text, m_status);
}

void FirmLoaderPrivate::fail(TransferStatus status, const std::string& text) {
    setStatus(status);
    setProgressString(text);
    notifyCallbacks();
}

void FirmLoaderPrivate::retireCurrentState() {
    if (m_state)
        m_retiredStates.push_back(std::move(m_state));
}

void FirmLoaderPrivate::setState(std::unique_ptr<IState> state) {
    retireCurrentState();
    m_state = std::move(state);
}

void FirmLoaderPrivate::setStateWithTimeout(std::unique_ptr<IState> state, int ms) {
    retireCurrentState();
    m_state = std::move(state);
    restartStateTimer(ms); // a timeout meant for the state before is not delivered
}

void FirmLoaderPrivate::restartStateTimer(int ms) {
    m_timer.stop();
    {
        std::lock_guard<std::mutex> lock(m_timeoutMutex);
        m_timedOut = false;
    }
    m_timer.start(ms, [this] { onTimeOut(); });
}

void FirmLoaderPrivate::enterTransferFailed() {
    setState(std::make_unique<TransferFailedState>(this));
    handle();
}

void FirmLoaderPrivate::handle() {
    if (m_state)
        m_state->Handle();
}

void FirmLoaderPrivate::RxFrame(int pgn, void* data, int length) {
    if (m_state)
        m_state->RxFrame(pgn, data, length);
}

bool FirmLoaderPrivate::TxFrame(int pgn, const FrameData& data) {
    FrameData copy = data;
    return m_can->TxFrame(pgn, copy.data(), int(copy.size()));
}

void FirmLoaderPrivate::StopMainLoop() {
    {
        std::lock_guard<std::mutex> lock(m_timeoutMutex);
        m_stop = true;
    }
    m_cv.notify_all();
}

void FirmLoaderPrivate::onTimeOut() {
    {
        std::lock_guard<std::mutex> lock(m_timeoutMutex);
        m_timedOut = true;
    }
    m_cv.notify_one();
}

void FirmLoaderPrivate::pushReceivedFrames(const std::vector<can_frame>& frames) {
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_rxQueue.insert(m_rxQueue.end(), frames.begin(), frames.end());
    }
    {
        std::lock_guard<std::mutex> lock(m_timeoutMutex);
        m_frameReady = true;
    }
    m_cv.notify_one();
}

bool FirmLoaderPrivate::InitCANInterface(const std::string& interface) {
    return m_can->SetPGNRange(int(PGN_START), int(PGN_DATA_END)) && m_can->SetConfig(250000) &&
           m_can->Open(interface);
}

void FirmLoaderPrivate::Exit() {
    std::printf("Exiting...\n");
    m_can->Close();
    StopMainLoop();
}

void FirmLoaderPrivate::interrupt() {
    if (m_dispatchThread.load() == std::this_thread::get_id()) {
        handle(); // from a callback inside a dispatch: the lock is already ours
        return;
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_dispatchThread = std::this_thread::get_id();
    handle();
    m_dispatchThread = std::thread::id();
}

void FirmLoaderPrivate::canTestMsg(unsigned int pgn, void* data, unsigned char length) {
    // States read 8 bytes: a shorter test frame is padded with the protocol's unused value.
    FrameData frame;
    frame.fill(kUnused);
    const int count = length > 8 ? 8 : length;
    if (data)
        std::copy_n(static_cast<const uint8_t*>(data), count, frame.begin());
    if (m_dispatchThread.load() == std::this_thread::get_id()) {
        RxFrame(int(pgn), frame.data(), count);
        return;
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_dispatchThread = std::this_thread::get_id();
    RxFrame(int(pgn), frame.data(), count);
    m_dispatchThread = std::thread::id();
}

void FirmLoaderPrivate::dispatchFrames() {
    m_frameReady = false;
    while (!m_rxQueue.empty()) {
        can_frame frame = m_rxQueue.front();
        m_rxQueue.pop_front();
        RxFrame(int(extractPGN(frame)), frame.data, 8);
    }
}

void FirmLoaderPrivate::mainRunningLoop() {
    while (!m_stop) {
        {
            std::unique_lock<std::mutex> wake(m_timeoutMutex);
            m_cv.wait(wake, [this] { return m_frameReady || m_timedOut || m_stop; });
        }
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_dispatchThread = std::this_thread::get_id();
        dispatchFrames();
        bool timedOut = false;
        {
            std::lock_guard<std::mutex> t(m_timeoutMutex);
            std::swap(timedOut, m_timedOut);
        }
        if (timedOut && m_state) {
            std::printf("\nCalling %s Timeout()\n", m_stateName.c_str());
            std::fflush(stdout);
            m_state->Timeout();
        }
        m_retiredStates.clear();
        m_dispatchThread = std::thread::id();
    }
    std::printf("FirmLoader::mainRunningLoop() is DONE\n");
}

void FirmLoaderPrivate::ShowProgress(unsigned done, unsigned total) {
    if (done == 0 || total == 0)
        return;
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_startTime).count();
    if (elapsed / 1000 < m_progressTicks)
        return;
    const float percent = float(done) * 100.0f / float(total);
    const double estimated = double(total) * elapsed / done;
    const int remaining = int(estimated - elapsed);
    const double r = remaining / 1000.0;
    const int minutes = int(r / 60);
    const int seconds = int(r - minutes * 60);
    std::printf("====>  %.2f%% completed ( %2dmin%02d remaining)\r", double(percent), minutes, seconds);
    std::fflush(stdout);
    ++m_progressTicks;
}

void FirmLoaderPrivate::TransferCompleted() {
    setStatus(TransferStatus::Success);
    setProgressString("====>  100% completed ( 00min00 remaining)");
    notifyCallbacks();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startTime).count();
    const int minutes = int(s / 60);
    const int seconds = int(s - minutes * 60);
    char text[64];
    std::snprintf(text, sizeof text, "Transfer completed in %2dmin%02d !", minutes, seconds);
    setProgressString(text);
    notifyCallbacks();
}

void FirmLoaderPrivate::ProgramSucceeded() {
    setStatus(TransferStatus::Success);
    setProgressString("Program updated successful, the device is now restarting...");
    notifyCallbacks();
    setState(std::make_unique<ProgramDeviceSucceededState>(this));
    StopMainLoop();
}

} // namespace firmloader
