#pragma once
// Remote Start Off Timeout Inhibit: with stabilisation engaged, no power-off request may come until
// 2.5 h after the remote start; the late timer's expiry passes the test.

#include "RemoteStartState.h"

class WaitRemoteStartInhibitTimeoutState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitRemoteStartInhibitTimeoutState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onNext() override;
    void onPrevious() override;
    void onTimeout(int timerId) override;
};
