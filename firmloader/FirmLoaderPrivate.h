#pragma once
// The transfer engine behind FirmLoader. The caller's thread runs the event loop and every state; the
// port's receive thread only appends frames to the receive queue; the state timer's thread only raises
// the timeout flag. Both wake the loop through m_cv, so the loop sleeps until there is work.
//
// The states (SenderStates.h, ReceiverStates.h) use the fields and operations below directly.

#include "CANInterface.h"
#include "DeviceTools.h"
#include "FileCombiner.h"
#include "FileDataBlock.h"
#include "FileSplitter.h"
#include "IState.h"
#include "Timer.h"
#include "TransferProtocol.h"
#include "TransferStatus.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace firmloader {

/// The protocol's waits in milliseconds. Tests shorten them; the library uses the defaults.
struct TransferTiming {
    int daemonReadyMs = 10000;     // sender: response 1 after START
    int md5ReceiptMs = 10000;      // sender: [2, 0] after the MD5 frames, and the MD5 result after the notice
    int blockCrcAckMs = 2000;      // sender: response 3 after a block
    int programResultMs = 30000;   // sender: silence allowed after [2, 3] before response 4
    int firstBlockMs = 10000;      // receiver: MD5 halves and the first block header after START
    int nextBlockMs = 3000;        // receiver: next header after a good block
    int blockFramesMs = 5000;      // receiver: all frames of a block after its header
    int failurePauseMs = 10000;    // receiver: failure picture shown before the restart
    int installingNoticeMs = 5000; // receiver: period of response 9 while it unpacks and installs
};

class FirmLoaderPrivate {
public:
    using Callback = std::function<void(std::string, unsigned char)>;
    using PortFactory = std::function<std::unique_ptr<CANInterface>(FirmLoaderPrivate*)>;

    static const char* const fileToBeSent;    // name of the sender's working copy
    static const char* const kDisplayProgram; // process name of the display program

    /// The port comes from `makePort` (tests), else a SocketCANInterface owned by this engine; the
    /// device's tools from `tools`, else the host layer's.
    explicit FirmLoaderPrivate(PortFactory makePort = {}, std::unique_ptr<DeviceTools> tools = {});
    ~FirmLoaderPrivate();
    FirmLoaderPrivate(const FirmLoaderPrivate&) = delete;
    FirmLoaderPrivate& operator=(const FirmLoaderPrivate&) = delete;

    // --- operations of the public class
    int startProgramming(const std::string& file, const std::string& interface);
    bool startListening(const std::string& savePath, const std::string& interface);
    void sendProgramDeviceSucceeded(bool ok, const std::string& interface);
    void registerCallback(const Callback& callback);
    std::string getProgressString() const;
    static std::string getVersion() { return "1.0.0.1703M"; }
    void interrupt();
    void canTestMsg(unsigned int pgn, void* data, unsigned char length);

    // --- engine core
    void setState(std::unique_ptr<IState> state);
    void setStateWithTimeout(std::unique_ptr<IState> state, int ms);
    /// Arms the state timer anew for the current state; an expiry not yet delivered is dropped.
    void restartStateTimer(int ms);
    /// Makes TransferFailedState current and runs it (which ends the transfer).
    void enterTransferFailed();
    /// Sets the status and the progress text and tells the callbacks.
    void fail(TransferStatus status, const std::string& text);
    void handle();
    void RxFrame(int pgn, void* data, int length);
    bool TxFrame(int pgn, const FrameData& data);
    void setProgressString(const std::string& text);
    void setStatus(TransferStatus status) { m_status = uint8_t(status); }
    void notifyCallbacks();
    void StopMainLoop();
    void onTimeOut();
    bool InitCANInterface(const std::string& interface);
    void Exit();
    void mainRunningLoop();
    void ShowProgress(unsigned done, unsigned total);
    void TransferCompleted();
    void ProgramSucceeded();
    /// Called by the port's receive thread with frames of the PGN window, oldest first.
    void pushReceivedFrames(const std::vector<can_frame>& frames);

    // --- sender (FirmLoaderSender.cpp)
    /// Makes the working copy of `file` in a private folder and strips its image members; empty when done,
    /// else why not.
    std::string processFileToBeSentOverCAN(const std::string& file);
    static bool fileExists(const std::string& file);
    bool fileMd5Checksum(const std::string& file);
    bool SendStart();
    bool SendMD5Sum();
    bool PrepareFile();
    bool SendNextBlock();
    bool TransmitBlockHeader();
    void TransmitDataFrames();
    bool IsThisLastBlock(unsigned int blockNumber) const;
    void SendTimeout(bool onResponsePgn, unsigned char code);
    void removeWorkingCopy();

    // --- receiver (FirmLoaderReceiver.cpp)
    bool PrepareReceiveBuffer();
    bool CopyFrameToBuffer(const void* data, unsigned char length);
    bool CheckCRC();
    void ReSendCRC_ACK();
    bool CheckMD5Sum();
    bool SendDaemonReady();
    int InitiateProgramingScript();
    bool SendDaemonMD5ReceivedAck();
    void SendCRCResponse(bool ok);
    void SendErrorReceivingFrame();
    void SendFrameTimeoutResponse();
    void SendBlockTimeoutResponse();
    bool SendProgrammingDeviceResult(bool ok);
    /// Sends a response; a failed send goes to the current state's TxError. True when sent.
    bool sendResponse(const Response& response);

    // --- state of the transfer
    bool m_listenMode = false;
    std::array<uint8_t, 16> m_md5{};
    uint8_t m_md5Parts = 0; // bit 1: bytes 0-7 arrived, bit 0: bytes 8-15 arrived
    std::string m_filePath;
    std::string m_interface;
    std::string m_progressString;
    uint8_t m_status = 0;
    uint8_t m_crcFailures = 0;
    uint16_t m_blockCrc = 0;
    uint32_t m_blockNumber = 0;
    uint32_t m_blockCount = 0;
    std::vector<uint8_t> m_fileData;
    uint32_t m_fileSize = 0;
    uint32_t m_blockSize = kBlockSize;
    std::atomic<bool> m_stop{false};
    std::unique_ptr<CANInterface> m_can;
    std::unique_ptr<DeviceTools> m_tools;
    Timer m_timer;
    int m_progressTicks = 0;
    std::unique_ptr<IState> m_state;
    std::vector<Callback> m_callbacks;
    std::unique_ptr<FileCombiner> m_combiner;
    std::unique_ptr<FileSplitter> m_splitter;
    std::unique_ptr<FileDataBlock> m_block;
    std::array<uint8_t, kBlockSize> m_rxBuffer{};
    uint16_t m_rxOffset = 0;
    bool m_timedOut = false;
    std::mutex m_timeoutMutex; // guards m_timedOut and is the mutex of m_cv
    std::mutex m_listenMutex;
    std::string m_stateName;
    std::condition_variable m_cv;
    std::mutex m_queueMutex; // guards m_rxQueue; held while a state runs
    std::deque<can_frame> m_rxQueue;
    std::atomic<bool> m_frameReady{false};
    uint32_t m_nextFramePgn = 0;
    std::chrono::steady_clock::time_point m_startTime{};
    mutable std::mutex m_progressMutex;
    std::vector<std::unique_ptr<IState>> m_retiredStates;
    TransferTiming m_timing;
    std::string m_workDir; // sender: private folder of the working copy

private:
    void resetTransfer();
    bool beginTransfer();
    void endTransfer();
    void retireCurrentState();
    void dispatchFrames();

    std::atomic<bool> m_busy{false};
    std::atomic<std::thread::id> m_dispatchThread{};
};

} // namespace firmloader
