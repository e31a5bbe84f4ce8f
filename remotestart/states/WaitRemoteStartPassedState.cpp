#include "WaitRemoteStartPassedState.h"

#include "WaitPowerOffState.h"
#include "WaitRemoteStartState.h"

void WaitRemoteStartPassedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitRemoteStartPassed);
}

void WaitRemoteStartPassedState::onNext() {
    goTo<WaitPowerOffState>(); // the remote start left the gyro running
}

void WaitRemoteStartPassedState::onPrevious() {
    m_test->TurnOffGyro();
    goTo<WaitRemoteStartState>();
}
