#pragma once
// Remote Start Off Timeout Inhibit: waits for stabilisation to become available.

#include "RemoteStartState.h"

class WaitForStabilizeAvailableState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "WaitForStabilizeAvailableState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onPrevious() override;
};
