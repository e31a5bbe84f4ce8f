#pragma once
// Remote Start Off Timeout failed, with its reason.

#include "RemoteStartState.h"

class WaitPowerOffTimeoutFailedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitPowerOffTimeoutFailedState"; }
    void Handle() override;

private:
    void onNext() override;
    void onRetry() override;
};
