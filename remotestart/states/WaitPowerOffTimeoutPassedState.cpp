#include "WaitPowerOffTimeoutPassedState.h"

#include "RequestRemoteStartInhibitState.h"

void WaitPowerOffTimeoutPassedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitPowerOffTimeoutPassed);
}

void WaitPowerOffTimeoutPassedState::onNext() {
    goTo<RequestRemoteStartInhibitState>();
}
