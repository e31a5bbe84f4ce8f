#pragma once
// Remote Start Off Timeout passed.

#include "RemoteStartState.h"

class WaitPowerOffTimeoutPassedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitPowerOffTimeoutPassedState"; }
    void Handle() override;

private:
    void onNext() override;
};
