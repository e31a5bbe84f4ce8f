#pragma once
// Remote Start Off Timeout Inhibit: switches the gyro off and waits for the remote start, from which
// the 2.5 h are counted. Next skips the test.

#include "RemoteStartState.h"

class RequestRemoteStartInhibitState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "RequestRemoteStartInhibitState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onNext() override;
    void onPrevious() override;
};
