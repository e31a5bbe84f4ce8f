#pragma once
// Remote Start Off: with the gyro running, waits for the outside controller's power-off request; a
// power-on or remote-start request fails the test.

#include "RemoteStartState.h"

class WaitPowerOffState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitPowerOffState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onPrevious() override;
};
