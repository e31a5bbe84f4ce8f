#pragma once
// Remote Start On failed: Next switches the gyro on for Remote Start Off, Retry tries again.

#include "RemoteStartState.h"

class WaitRemoteStartFailedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitRemoteStartFailedState"; }
    void Handle() override;

private:
    void onNext() override;
    void onPrevious() override;
    void onRetry() override;
};
