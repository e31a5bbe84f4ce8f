#pragma once
// Remote Start On: waits, with the gyro off, for the outside controller's remote-start request; a
// normal power-on or a power-off request fails the test.

#include "RemoteStartState.h"

class WaitRemoteStartState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitRemoteStartState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onPrevious() override;
};
