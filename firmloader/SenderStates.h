#pragma once
// The sender's states, and TransferFailedState, which ends a failed transfer on both sides.
//
// StartTransfer -> WaitDaemonReady -> WaitingMD5Ack -> PrepareFirstBlock -> TransmittingFrames
// -> WaitingBlockCrcAck (-> TransmittingFrames for the next block or a resend) -> WaitingMD5Ack
// -> WaitingProgramResult -> ProgramDeviceSucceeded; any failure -> TransferFailed.

#include "EngineState.h"

namespace firmloader {

class StartTransferState : public EngineState {
public:
    explicit StartTransferState(FirmLoaderPrivate* e) : EngineState(e, "StartTransfer") {}
};

class WaitDaemonReadyState : public EngineState {
public:
    explicit WaitDaemonReadyState(FirmLoaderPrivate* e) : EngineState(e, "WaitDaemonReady") {}
    void RxFrame(int pgn, void* data, int length) override;
    void Timeout() override;
};

class WaitingMD5AckState : public EngineState {
public:
    /// `afterLastBlock`: waiting for the daemon's check of the whole package rather than for the
    /// receipt of the two MD5 frames.
    WaitingMD5AckState(FirmLoaderPrivate* e, bool afterLastBlock)
        : EngineState(e, "WaitingMD5Ack"), m_afterLastBlock(afterLastBlock) {}
    void RxFrame(int pgn, void* data, int length) override;
    void Timeout() override;

private:
    bool m_afterLastBlock;
    bool m_noticeSent = false;
};

class PrepareFirstBlockState : public EngineState {
public:
    explicit PrepareFirstBlockState(FirmLoaderPrivate* e);
};

class TransmittingFramesState : public EngineState {
public:
    explicit TransmittingFramesState(FirmLoaderPrivate* e) : EngineState(e, "TransmittingFrames") {}
    void RxFrame(int pgn, void* data, int length) override;
    void TxError(FirmLoaderPrivate* context, int pgn) override;
};

class WaitingBlockCrcAckState : public EngineState {
public:
    explicit WaitingBlockCrcAckState(FirmLoaderPrivate* e) : EngineState(e, "WaitingBlockCrcAck") {}
    void RxFrame(int pgn, void* data, int length) override;
    void Timeout() override;

private:
    void resendBlock();
};

/// Waits for the daemon's program result as long as the daemon says that it is installing (response 9,
/// every few seconds); only a wait of programResultMs without a word from it ends the transfer.
class WaitProgramResultState : public EngineState {
public:
    explicit WaitProgramResultState(FirmLoaderPrivate* e) : EngineState(e, "WaitingProgramResult") {}
    void RxFrame(int pgn, void* data, int length) override;
    void Timeout() override;

private:
    bool m_installing = false; // heard that the daemon installs
};

class ProgramDeviceSucceededState : public EngineState {
public:
    explicit ProgramDeviceSucceededState(FirmLoaderPrivate* e) : EngineState(e, "ProgramDeviceSucceeded") {}
    void RxFrame(int pgn, void* data, int length) override;
};

class TransferFailedState : public EngineState {
public:
    explicit TransferFailedState(FirmLoaderPrivate* e) : EngineState(e, "TransferFailed") {}
    void RxFrame(int pgn, void* data, int length) override;
    /// Receiver: failure picture, pause, restart of the device (which brings the display back).
    /// Both sides: close the port, which ends the transfer.
    void Handle() override;
};

} // namespace firmloader
