#include "RequestStabilizeOnState.h"

#include "RequestRemoteStartState.h"
#include "WaitRemoteStartInhibitTimeoutState.h"

void RequestStabilizeOnState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::RequestStabilizeOn);
}

TestInput RequestStabilizeOnState::awaited() const {
    return TestInput::StabiliseOn;
}

void RequestStabilizeOnState::onAwaited() {
    goTo<WaitRemoteStartInhibitTimeoutState>();
}

void RequestStabilizeOnState::back() {
    goTo<RequestRemoteStartState>(); // to the Off Timeout test's request, as the tool has always done
}
