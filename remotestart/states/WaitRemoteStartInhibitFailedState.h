#pragma once
// Remote Start Off Timeout Inhibit failed, with its reason.

#include "RemoteStartState.h"

class WaitRemoteStartInhibitFailedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitRemoteStartInhibitFailedState"; }
    void Handle() override;

private:
    void onNext() override;
    void onRetry() override;
};
