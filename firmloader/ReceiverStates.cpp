#include "ReceiverStates.h"

#include "FirmLoaderPrivate.h"
#include "Md5.h"
#include "Repeater.h"
#include "SenderStates.h"

#include <cerrno>
#include <cstring>

namespace firmloader {

namespace {

const uint8_t* bytes(void* data) {
    return static_cast<const uint8_t*>(data);
}

} // namespace

void ListenState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    if (uint32_t(pgn) != PGN_START)
        return;
    const auto start = StartMessage::decode(bytes(data));
    if (!start) {
        log("Unexpected code " + std::to_string(bytes(data)[0]));
        log("Staying in state: Listen");
        return;
    }
    FirmLoaderPrivate* e = m_engine;
    const uint64_t blocks = (uint64_t(start->size) + kBlockSize - 1) / kBlockSize;
    if (blocks == 0 || blocks > kMaxBlocks) {
        log("START with an impossible package size " + std::to_string(start->size) + " ignored");
        return;
    }
    log("\nTransfer Starting!\n");
    e->m_fileSize = start->size;
    e->m_blockCount = uint32_t(blocks);
    log("Filesize: " + std::to_string(e->m_fileSize));
    if (!e->PrepareReceiveBuffer()) {
        // Nothing was taken over yet: the display keeps running and the receiver ends.
        e->fail(TransferStatus::PackageNotPrepared, "Cannot write the package to " + e->m_filePath);
        e->Exit();
        return;
    }
    // The whole exchange before the first block is bounded, so a stray START cannot leave the display
    // stopped for good: a silent sender ends in the failure path, which restarts the device.
    e->setStateWithTimeout(std::make_unique<ReadyForTransferState>(e), e->m_timing.firstBlockMs);
    e->m_startTime = std::chrono::steady_clock::now();
    e->SendDaemonReady();
}

void ReadyForTransferState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    FirmLoaderPrivate* e = m_engine;
    if (uint32_t(pgn) == PGN_MD5_LSB) {
        std::memcpy(e->m_md5.data(), data, 8);
        e->m_md5Parts |= 0x2;
    } else if (uint32_t(pgn) == PGN_MD5_MSB) {
        std::memcpy(e->m_md5.data() + 8, data, 8);
        e->m_md5Parts |= 0x1;
    } else {
        log("ReadyForTransferState - unexpected PGN " + std::to_string(pgn) + " ignored");
        return;
    }
    if (e->m_md5Parts != 0x3)
        return;
    log("MD5 Sum: " + md5Hex(e->m_md5));
    log("\nNum expected blocks is: " + std::to_string(e->m_blockCount) + "\n");
    e->setStateWithTimeout(std::make_unique<ReadyForBlockState>(e), e->m_timing.firstBlockMs);
    e->SendDaemonMD5ReceivedAck();
}

void ReadyForTransferState::TxError(FirmLoaderPrivate*, int pgn) {
    const int error = errno;
    log("TxError sending PGN " + std::to_string(pgn) + " in state " + stateName());
    log("Error: [" + std::to_string(error) + "] " + std::strerror(error));
}

void ReadyForTransferState::Timeout() {
    EngineState::Timeout();
    m_engine->fail(TransferStatus::PeerTimedOut, "Failed to receive the MD5 sum");
    m_engine->enterTransferFailed();
}

void ReadyForBlockState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    FirmLoaderPrivate* e = m_engine;
    if (uint32_t(pgn) == PGN_DATA_START) {
        const BlockHeader header = BlockHeader::decode(bytes(data));
        e->m_blockCrc = header.crc;
        e->m_blockNumber = header.number;
        e->m_rxOffset = 0;
        e->m_nextFramePgn = PGN_DATA_FRAME;
        e->setStateWithTimeout(std::make_unique<ReadyForFrameState>(e), e->m_timing.blockFramesMs);
        return;
    }
    if (uint32_t(pgn) == PGN_START) {
        const auto notice = TimeoutNotice::decode(bytes(data));
        if (!notice || notice->code == uint8_t(NoticeCode::NoAction))
            return;
        if (notice->code == uint8_t(NoticeCode::SenderTimedOut)) {
            log("\nWAITINGBLOCKCRCACK TIMEOUT - Resending the block CRC ACK...");
            e->ReSendCRC_ACK();
        } else {
            log("\nReadyForBlockState::RxFrame - Receive an undetermined TIMEOUT");
        }
        return;
    }
    log("ReadyForBlockState - Received unexpected PGN " + std::to_string(pgn));
    log("Staying in state " + m_name);
}

void ReadyForBlockState::Timeout() {
    log("ReadyForBlockState - Timeout in state - " + stateName());
    log("Timeout in state - " + stateName() + " Expecting PGN_DATA_START");
    m_engine->fail(TransferStatus::PeerTimedOut, "Failed to receive data block");
    m_engine->SendBlockTimeoutResponse();
    log("Setting state to TransferFailedState then invoking its handler");
    m_engine->enterTransferFailed();
}

void ReadyForFrameState::RxFrame(int pgn, void* data, int length) {
    EngineState::RxFrame(pgn, data, length);
    FirmLoaderPrivate* e = m_engine;
    const uint32_t p = uint32_t(pgn);
    if (p <= PGN_DATA_FRAME_LAST && p == e->m_nextFramePgn) {
        ++e->m_nextFramePgn;
        e->CopyFrameToBuffer(data, 8);
        return;
    }
    if (p == PGN_DATA_END) {
        const DataEnd end = DataEnd::decode(bytes(data));
        if (end.count >= 1 && end.count <= 7)
            e->CopyFrameToBuffer(end.bytes.data(), end.count);
        e->CheckCRC();
        return;
    }
    if (p + 1 == e->m_nextFramePgn)
        return; // the frame just taken, or the header, once more
    const std::string where =
        "! (Expected: " + std::to_string(e->m_nextFramePgn) + ", received: " + std::to_string(p) + ")";
    if (p == e->m_nextFramePgn + 1) {
        log("\n Missing PGN in block " + std::to_string(e->m_blockNumber) + where);
        m_errorReported = true;
        e->SendErrorReceivingFrame();
        return;
    }
    if (!m_errorReported) {
        log("\n Unexpected PGN in block " + std::to_string(e->m_blockNumber) + where);
        m_errorReported = true;
    }
}

void ReadyForFrameState::Timeout() {
    EngineState::Timeout();
    m_engine->fail(TransferStatus::PeerTimedOut, "Failed to receive next data frame");
    m_engine->SendFrameTimeoutResponse();
    m_engine->enterTransferFailed();
}

void CheckMD5State::TxError(FirmLoaderPrivate*, int pgn) {
    log("TxError sending " + std::to_string(pgn) + " in state " + stateName());
}

void CheckMD5State::Handle() {
    EngineState::Handle();
    FirmLoaderPrivate* e = m_engine;
    if (!e->CheckMD5Sum()) {
        e->fail(TransferStatus::Md5Failed, "MD5 Sum Check Failed");
        e->enterTransferFailed();
        return;
    }
    e->setStatus(TransferStatus::Success);
    e->setProgressString("MD5 Sum Check Passed");
    int result = -1;
    {
        // However long the installation takes, the sender hears that the receiver is still at it.
        const Repeater installing(e->m_timing.installingNoticeMs,
                                  [e] { e->TxFrame(int(PGN_RESPONSE), Response::installing().encode()); });
        result = e->InitiateProgramingScript();
    }
    if (result != 0) {
        log("The package could not be installed (" + std::to_string(result) + ")");
        e->SendProgrammingDeviceResult(false);
        e->fail(TransferStatus::InstallFailed,
                "The package could not be unpacked or its update script failed");
        e->enterTransferFailed();
        return;
    }
    e->notifyCallbacks();
    // The update script has run; the result (response 4) is the package's to send. The receiver is done:
    // a later interrupt() must not run the installation again on a closed port.
    e->setState(std::make_unique<ProgramDeviceSucceededState>(e));
    e->Exit();
}

} // namespace firmloader
