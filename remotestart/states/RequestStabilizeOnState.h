#pragma once
// Remote Start Off Timeout Inhibit: asks the installer to engage stabilisation.

#include "InhibitWaitState.h"

class RequestStabilizeOnState : public InhibitWaitState {
public:
    using InhibitWaitState::InhibitWaitState;

    const char* name() const override { return "RequestStabilizeOnState"; }
    void Handle() override;

private:
    TestInput awaited() const override;
    void onAwaited() override;
    void back() override;
};
