#include "WaitPowerOffTimeoutFailedState.h"

#include "RequestRemoteStartInhibitState.h"
#include "RequestRemoteStartState.h"

void WaitPowerOffTimeoutFailedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitPowerOffTimeoutFailed);
}

void WaitPowerOffTimeoutFailedState::onNext() {
    m_test->RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
    goTo<RequestRemoteStartInhibitState>();
}

void WaitPowerOffTimeoutFailedState::onRetry() {
    goTo<RequestRemoteStartState>();
}
