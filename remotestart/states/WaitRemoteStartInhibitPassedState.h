#pragma once
// Remote Start Off Timeout Inhibit passed.

#include "RemoteStartState.h"

class WaitRemoteStartInhibitPassedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitRemoteStartInhibitPassedState"; }
    void Handle() override;

private:
    void onNext() override;
    void onPrevious() override;
};
