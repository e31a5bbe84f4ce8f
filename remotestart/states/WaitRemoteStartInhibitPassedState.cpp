#include "WaitRemoteStartInhibitPassedState.h"

#include "FinalTestResultsState.h"
#include "RequestRemoteStartInhibitState.h"

void WaitRemoteStartInhibitPassedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitRemoteStartInhibitPassed);
}

void WaitRemoteStartInhibitPassedState::onNext() {
    goTo<FinalTestResultsState>();
}

void WaitRemoteStartInhibitPassedState::onPrevious() {
    goTo<RequestRemoteStartInhibitState>();
}
