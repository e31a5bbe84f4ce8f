#pragma once
// The results page: the four result lines. Retry starts a new run.

#include "RemoteStartState.h"

class FinalTestResultsState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "FinalTestResultsState"; }
    void Handle() override;

private:
    void onRetry() override;
};
