#include "WaitRemoteStartInhibitFailedState.h"

#include "FinalTestResultsState.h"
#include "RequestRemoteStartInhibitState.h"

void WaitRemoteStartInhibitFailedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitRemoteStartInhibitFailed);
}

void WaitRemoteStartInhibitFailedState::onNext() {
    goTo<FinalTestResultsState>();
}

void WaitRemoteStartInhibitFailedState::onRetry() {
    goTo<RequestRemoteStartInhibitState>();
}
