#pragma once
// Remote Start Off Timeout Inhibit: waits for stabilisation to become available while it waits (the
// value on entry does not count).

#include "InhibitWaitState.h"

class WaitForStabilizeAvailableState : public InhibitWaitState {
public:
    using InhibitWaitState::InhibitWaitState;

    const char* name() const override { return "WaitForStabilizeAvailableState"; }
    void Handle() override;

private:
    TestInput awaited() const override;
    void onAwaited() override;
    void back() override;
};
