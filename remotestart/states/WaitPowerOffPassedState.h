#pragma once
// Remote Start Off passed.

#include "RemoteStartState.h"

class WaitPowerOffPassedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitPowerOffPassedState"; }
    void Handle() override;

private:
    void onNext() override;
    void onPrevious() override;
};
