#pragma once
// One state of a transfer. The engine hands the current state every received frame, every expiry of the
// state timer, every frame it failed to send and every interrupt().

namespace firmloader {

class FirmLoaderPrivate;

class IState {
public:
    virtual void RxFrame(int pgn, void* data, int length) = 0;
    virtual void Handle() = 0;
    virtual bool TxFrame(FirmLoaderPrivate*, int, void*, int) { return true; }
    virtual void TxError(FirmLoaderPrivate* context, int pgn) = 0;
    virtual void Timeout() = 0;
    virtual ~IState() = 0;
};

inline IState::~IState() = default;

} // namespace firmloader
