#pragma once
// Remote Start Off Timeout: switches the gyro off and waits for the remote-start request that
// starts the timed window. A normal power-on request fails this test.

#include "RemoteStartState.h"

class RequestRemoteStartState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "RequestRemoteStartState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onPrevious() override;
};
