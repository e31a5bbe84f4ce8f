#include "WaitPowerOffPassedState.h"

#include "RequestRemoteStartState.h"
#include "WaitPowerOffState.h"

void WaitPowerOffPassedState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitPowerOffPassed);
}

void WaitPowerOffPassedState::onNext() {
    goTo<RequestRemoteStartState>();
}

void WaitPowerOffPassedState::onPrevious() {
    m_test->TurnOnGyro(); // Remote Start Off again needs it running
    goTo<WaitPowerOffState>();
}
