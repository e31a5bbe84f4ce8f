#pragma once
// Remote Start On passed.

#include "RemoteStartState.h"

class WaitRemoteStartPassedState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitRemoteStartPassedState"; }
    void Handle() override;

private:
    void onNext() override;
    void onPrevious() override;
};
