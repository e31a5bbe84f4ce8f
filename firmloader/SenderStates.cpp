#include "SenderStates.h"

#include "FirmLoaderPrivate.h"

#include <cerrno>
#include <cstring>
#include <thread>

namespace firmloader {

namespace {

bool isResponse(int pgn) {
    return uint32_t(pgn) == PGN_RESPONSE;
}

} // namespace

void WaitDaemonReadyState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    if (!isResponse(pgn))
        return;
    const Response r = Response::decode(static_cast<const uint8_t*>(data));
    if (r.code != uint8_t(ResponseCode::DaemonReady) || r.detail != 1) {
        log("Unexpected code " + std::to_string(r.code));
        log("Staying in state; " + stateName());
        return;
    }
    FirmLoaderPrivate* e = m_engine;
    e->setProgressString("Zentu500 responded and is ready");
    e->notifyCallbacks();
    e->setStateWithTimeout(std::make_unique<WaitingMD5AckState>(e, false), e->m_timing.md5ReceiptMs);
    if (!e->SendMD5Sum()) {
        e->fail(TransferStatus::SendFailed, e->getProgressString());
        e->enterTransferFailed();
    }
}

void WaitDaemonReadyState::Timeout() {
    log("\nThe daemon is not responding! (Expecting START PGN)\n\n");
    m_engine->fail(TransferStatus::NoStartAnswer, "No Daemon response to Start request");
    m_engine->enterTransferFailed();
}

void WaitingMD5AckState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    if (!isResponse(pgn))
        return;
    const Response r = Response::decode(static_cast<const uint8_t*>(data));
    if (r.code != uint8_t(ResponseCode::Md5Answer))
        return;
    FirmLoaderPrivate* e = m_engine;
    switch (Md5Answer(r.detail)) {
    case Md5Answer::BothReceived:
        if (m_afterLastBlock) {
            log("MD5 receipt repeated after the last block; ignored");
            return;
        }
        e->setProgressString("MD5 received by Daemon");
        e->setState(std::make_unique<PrepareFirstBlockState>(e));
        if (!e->PrepareFile()) {
            e->fail(TransferStatus::PackageNotPrepared, "Could not read the package");
            e->enterTransferFailed();
        }
        return;
    case Md5Answer::FirstMissing:
        log("LSB MD5 PGN not received");
        e->fail(TransferStatus::Md5Failed, "LSB MD5 PGN not received");
        e->enterTransferFailed();
        return;
    case Md5Answer::SecondMissing:
        log("MSB MD5 PGN not received");
        e->fail(TransferStatus::Md5Failed, "MSB MD5 PGN not received");
        e->enterTransferFailed();
        return;
    case Md5Answer::Match:
        e->setProgressString("Daemon passed the MD5 check");
        e->setStateWithTimeout(std::make_unique<WaitProgramResultState>(e), e->m_timing.programResultMs);
        return;
    case Md5Answer::Mismatch:
        e->fail(TransferStatus::Md5Failed, "Daemon failed the MD5 check");
        e->enterTransferFailed();
        return;
    }
    log("unregonised response in MD5 Ack");
}

void WaitingMD5AckState::Timeout() {
    EngineState::Timeout();
    FirmLoaderPrivate* e = m_engine;
    if (m_afterLastBlock && !m_noticeSent) {
        // The last block's answer came but the MD5 result did not: remind the daemon once.
        log("MD5 Ack not received!");
        e->SendTimeout(false, uint8_t(NoticeCode::SenderTimedOut));
        m_noticeSent = true;
        e->m_timer.stop();
        e->m_timer.start(e->m_timing.md5ReceiptMs, [e] { e->onTimeOut(); });
        return;
    }
    e->fail(TransferStatus::PeerTimedOut, "No MD5 answer from the daemon");
    e->enterTransferFailed();
}

PrepareFirstBlockState::PrepareFirstBlockState(FirmLoaderPrivate* e) : EngineState(e, "PrepareFirstBlock") {
    e->m_crcFailures = 0;
}

void TransmittingFramesState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    if (!isResponse(pgn))
        return;
    const Response r = Response::decode(static_cast<const uint8_t*>(data));
    if (r.code == uint8_t(ResponseCode::FrameError))
        log("TransmittingFramesState - The Daemon received an unexpected frame!");
    else if (r.code == uint8_t(ResponseCode::BlockTimeout))
        log("The deamon is waiting for PGN_DATA_START (ReadyForBlockState::Timeout)8");
}

void TransmittingFramesState::TxError(FirmLoaderPrivate*, int pgn) {
    const int error = errno;
    log("TxError PGN " + std::to_string(pgn) + " in state " + stateName());
    log("Error " + std::to_string(error) + " - " + std::strerror(error));
    m_engine->fail(TransferStatus::SendFailed, std::strerror(error));
    m_engine->enterTransferFailed();
}

void WaitingBlockCrcAckState::resendBlock() {
    FirmLoaderPrivate* e = m_engine;
    log("Attempting to send the block again");
    e->setState(std::make_unique<TransmittingFramesState>(e));
    if (e->TransmitBlockHeader())
        e->TransmitDataFrames();
}

void WaitingBlockCrcAckState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    FirmLoaderPrivate* e = m_engine;
    if (!isResponse(pgn)) {
        log("Unexpected PGN " + std::to_string(pgn) + " received in " + stateName());
        return;
    }
    const Response r = Response::decode(static_cast<const uint8_t*>(data));
    if (r.code == uint8_t(ResponseCode::BlockTimeout)) {
        log("The deamon is waiting for PGN_DATA_START (ReadyForBlockState::Timeout)");
        resendBlock();
        return;
    }
    if (r.code != uint8_t(ResponseCode::BlockCrc))
        return;
    if (r.detail == 0) {
        e->m_crcFailures = 0;
        if (e->IsThisLastBlock(r.block)) {
            e->setState(std::make_unique<WaitingMD5AckState>(e, true));
            e->TransferCompleted();
            return;
        }
        e->setState(std::make_unique<TransmittingFramesState>(e));
        if (!e->SendNextBlock()) {
            e->fail(TransferStatus::PackageNotPrepared, "ERROR getting next file block");
            e->enterTransferFailed();
        }
        return;
    }
    log("\nBlock " + std::to_string(r.block) + " calculated bad CRC we need to retransmit current block");
    if (r.detail != 1)
        return;
    if (++e->m_crcFailures >= 3) {
        log("Have failed CRC check three times - GIVING UP");
        e->fail(TransferStatus::CrcFailedThreeTimes,
                "Block " + std::to_string(r.block) + " failed its CRC check three times");
        e->enterTransferFailed();
        return;
    }
    resendBlock();
}

void WaitingBlockCrcAckState::Timeout() {
    FirmLoaderPrivate* e = m_engine;
    e->SendTimeout(false, uint8_t(NoticeCode::SenderTimedOut));
    e->fail(TransferStatus::NoCrcAnswer, "CAN Error - Daemon Did Not Send CRC Ack for Data Block");
    e->enterTransferFailed();
}

void WaitProgramResultState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    if (!isResponse(pgn)) {
        log("Unrecognised PGN " + std::to_string(pgn) + " received in state: " + stateName());
        return;
    }
    const Response r = Response::decode(static_cast<const uint8_t*>(data));
    if (r.code == uint8_t(ResponseCode::Installing)) {
        // The daemon is still at it: its result may take as long as its update script does.
        if (!m_installing) {
            log("The daemon is installing the package");
            m_engine->setProgressString("Zentu500 is installing the update");
            m_engine->notifyCallbacks();
            m_installing = true;
        }
        m_engine->restartStateTimer(m_engine->m_timing.programResultMs);
        return;
    }
    if (r.code != uint8_t(ResponseCode::ProgramResult)) {
        log("Unexpected Response code: " + std::to_string(r.code) + " received");
        return;
    }
    static constexpr const char* kFailures[] = {"Daemon could not unzip the file", "Program install failed",
                                                "Program restart failed after update"};
    if (r.detail == uint8_t(ProgramResult::Installed)) {
        m_engine->ProgramSucceeded();
    } else if (r.detail <= uint8_t(ProgramResult::RestartFailed)) {
        log(kFailures[r.detail - 1]);
        m_engine->fail(TransferStatus::InstallFailed, kFailures[r.detail - 1]);
        m_engine->enterTransferFailed();
    } else {
        log("Unexpected Response result: " + std::to_string(r.detail) + " received");
    }
}

void WaitProgramResultState::Timeout() {
    EngineState::Timeout();
    // Nothing heard for the whole wait: the daemon is gone, and whether it installed the package is not
    // known. That is not a failed installation, which the daemon reports.
    m_engine->fail(TransferStatus::PeerTimedOut,
                   m_installing ? "The daemon went silent during the installation; its outcome is unknown"
                                : "No program result from the daemon");
    m_engine->enterTransferFailed();
}

void ProgramDeviceSucceededState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    log("PGN: " + std::to_string(pgn));
}

void TransferFailedState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    log("TransferFailedState::RxFrame: event in state: " + stateName());
}

void TransferFailedState::Handle() {
    FirmLoaderPrivate* e = m_engine;
    bool listening = false;
    {
        std::lock_guard<std::mutex> lock(e->m_listenMutex);
        listening = e->m_listenMode;
    }
    if (listening) {
        e->m_tools->showPicture("/app/bin/updateovercanfailed.png");
        std::this_thread::sleep_for(std::chrono::milliseconds(e->m_timing.failurePauseMs));
        e->m_tools->reboot();
    }
    e->Exit();
}

} // namespace firmloader
