#pragma once
// Remote Start Off Timeout Inhibit: asks the installer to engage stabilisation.

#include "RemoteStartState.h"

class RequestStabilizeOnState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "RequestStabilizeOnState"; }
    void Handle() override;

private:
    void onInput(TestInput input) override;
    void onPrevious() override;
};
