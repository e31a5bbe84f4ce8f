#include "RequestRemoteStartInhibitState.h"

#include "FinalTestResultsState.h"
#include "RequestRemoteStartState.h"
#include "WaitForStabilizeAvailableState.h"
#include "WaitRemoteStartInhibitFailedState.h"

void RequestRemoteStartInhibitState::Handle() {
    m_test->TurnOffGyro();
    m_test->SetupPage(RemoteStartTest::Page::RequestRemoteStartInhibit);
}

void RequestRemoteStartInhibitState::onInput(TestInput input) {
    switch (input) {
    case TestInput::RemoteStart:
        goTo<WaitForStabilizeAvailableState>();
        // The 2.5 h count from the remote start, through the waits for stabilisation; the stopwatch
        // starts once the next page stands, in the verdict's place.
        m_test->StartLateTimer(RemoteStartTest::LATE_WINDOW_MS);
        m_test->StartStopWatch();
        break;
    case TestInput::PowerOn:
        failWith<WaitRemoteStartInhibitFailedState>("Power ON command received");
        break;
    default:
        RemoteStartState::onInput(input);
        break;
    }
}

void RequestRemoteStartInhibitState::onNext() {
    goTo<FinalTestResultsState>();
}

void RequestRemoteStartInhibitState::onPrevious() {
    goTo<RequestRemoteStartState>();
}
