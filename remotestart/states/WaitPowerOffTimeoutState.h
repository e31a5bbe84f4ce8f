#pragma once
// Remote Start Off Timeout, the timed window: the power-off request must come no sooner than 1.5 h
// and no later than 2.5 h after the remote start (both timers and the stopwatch start on entry).

#include "RemoteStartState.h"

class WaitPowerOffTimeoutState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitPowerOffTimeoutState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onPrevious() override;
    void onTimeout(int timerId) override;
};
