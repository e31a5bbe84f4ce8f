#include "WaitPowerOffFailedState.h"

#include "RequestRemoteStartState.h"
#include "WaitPowerOffState.h"

void WaitPowerOffFailedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitPowerOffFailed);
}

void WaitPowerOffFailedState::onNext() {
    m_test->RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
    goTo<RequestRemoteStartState>();
}

void WaitPowerOffFailedState::onRetry() {
    goTo<WaitPowerOffState>();
}
