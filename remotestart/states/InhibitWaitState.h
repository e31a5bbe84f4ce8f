#pragma once
// The two waits of Remote Start Off Timeout Inhibit between the remote start and the watched period: for
// stabilisation to become available, then for the installer to engage it. The 2.5 h already run; a
// further remote-start request shows the power and stabilise buttons again, and Previous stops the
// period's timer and the stopwatch.

#include "RemoteStartState.h"

class InhibitWaitState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

protected:
    /// The input this wait is for, and where it and Previous lead.
    virtual TestInput awaited() const = 0;
    virtual void onAwaited() = 0;
    virtual void back() = 0;

private:
    void onInput(TestInput input) final;
    void onPrevious() final;
};
