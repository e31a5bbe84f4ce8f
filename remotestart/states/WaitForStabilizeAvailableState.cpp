#include "WaitForStabilizeAvailableState.h"

#include "RequestRemoteStartInhibitState.h"
#include "RequestStabilizeOnState.h"

void WaitForStabilizeAvailableState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitForStabilizeAvailable);
}

TestInput WaitForStabilizeAvailableState::awaited() const {
    return TestInput::StabilisationAvailable;
}

void WaitForStabilizeAvailableState::onAwaited() {
    goTo<RequestStabilizeOnState>();
}

void WaitForStabilizeAvailableState::back() {
    goTo<RequestRemoteStartInhibitState>();
}
