#include "WaitForStabilizeAvailableState.h"

#include "RequestRemoteStartInhibitState.h"
#include "RequestStabilizeOnState.h"

// Moves on only when stabilisation becomes available while it waits; the value on entry does not count.
void WaitForStabilizeAvailableState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitForStabilizeAvailable);
}

void WaitForStabilizeAvailableState::onInput(TestInput input) {
    switch (input) {
    case TestInput::StabilisationAvailable:
        goTo<RequestStabilizeOnState>();
        break;
    case TestInput::RemoteStart:
        m_test->ShowButtonWidget();
        break;
    default:
        RemoteStartState::onInput(input);
        break;
    }
}

void WaitForStabilizeAvailableState::onPrevious() {
    m_test->StopLateTimer();
    m_test->StopStopWatch();
    goTo<RequestRemoteStartInhibitState>();
}
