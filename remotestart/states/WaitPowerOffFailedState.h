#pragma once
// Remote Start Off failed: Next switches the gyro off for Remote Start Off Timeout, Retry tries again.

#include "RemoteStartState.h"

class WaitPowerOffFailedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitPowerOffFailedState"; }
    void Handle() override;

private:
    void onNext() override;
    void onRetry() override;
};
