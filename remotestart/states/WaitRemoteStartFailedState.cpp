#include "WaitRemoteStartFailedState.h"

#include "ReadyState.h"
#include "WaitPowerOffState.h"
#include "WaitRemoteStartState.h"

void WaitRemoteStartFailedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitRemoteStartFailed);
}

void WaitRemoteStartFailedState::onNext() {
    m_test->RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run); // Remote Start Off needs it running
    goTo<WaitPowerOffState>();
}

void WaitRemoteStartFailedState::onPrevious() {
    goTo<ReadyState>();
}

void WaitRemoteStartFailedState::onRetry() {
    goTo<WaitRemoteStartState>();
}
