#include "RequestStabilizeOnState.h"

#include "RequestRemoteStartState.h"
#include "WaitRemoteStartInhibitTimeoutState.h"

void RequestStabilizeOnState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::RequestStabilizeOn);
}

void RequestStabilizeOnState::onInput(TestInput input) {
    switch (input) {
    case TestInput::StabiliseOn:
        goTo<WaitRemoteStartInhibitTimeoutState>();
        break;
    case TestInput::RemoteStart:
        m_test->ShowButtonWidget();
        break;
    default:
        RemoteStartState::onInput(input);
        break;
    }
}

void RequestStabilizeOnState::onPrevious() {
    m_test->StopLateTimer();
    m_test->StopStopWatch();
    goTo<RequestRemoteStartState>();
}
