#pragma once
// The receiver's (daemon's) states:
// Listen -> (START) ReadyForTransfer -> (both MD5 halves) ReadyForBlock -> (header) ReadyForFrame
// -> (end frame, good CRC) ReadyForBlock ... -> (last block) CheckMD5, which checks the whole file,
// unpacks it and runs its update script. Failures end in TransferFailed (SenderStates.h).

#include "EngineState.h"

namespace firmloader {

class ListenState : public EngineState {
public:
    explicit ListenState(FirmLoaderPrivate* e) : EngineState(e, "Listen") {}
    void RxFrame(int pgn, void* data, int length) override;
};

class ReadyForTransferState : public EngineState {
public:
    explicit ReadyForTransferState(FirmLoaderPrivate* e) : EngineState(e, "ReadyForTransfer") {}
    void RxFrame(int pgn, void* data, int length) override;
    void TxError(FirmLoaderPrivate* context, int pgn) override;
    void Timeout() override;
};

class ReadyForBlockState : public EngineState {
public:
    explicit ReadyForBlockState(FirmLoaderPrivate* e) : EngineState(e, "ReadyForBlock") {}
    void RxFrame(int pgn, void* data, int length) override;
    void Timeout() override;
};

class ReadyForFrameState : public EngineState {
public:
    explicit ReadyForFrameState(FirmLoaderPrivate* e) : EngineState(e, "ReadyForFrame") {}
    void RxFrame(int pgn, void* data, int length) override;
    void Timeout() override;

private:
    bool m_errorReported = false;
};

class CheckMD5State : public EngineState {
public:
    explicit CheckMD5State(FirmLoaderPrivate* e) : EngineState(e, "CheckMD5") {}
    void RxFrame(int, void*, int) override {}
    void TxError(FirmLoaderPrivate* context, int pgn) override;
    /// Checks the stored file's MD5; on a match unpacks the package and runs its update script.
    void Handle() override;
};

} // namespace firmloader
