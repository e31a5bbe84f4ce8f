#include "WaitPowerOffState.h"

#include "WaitPowerOffFailedState.h"
#include "WaitPowerOffPassedState.h"
#include "WaitRemoteStartState.h"

void WaitPowerOffState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitPowerOff);
}

void WaitPowerOffState::onInput(TestInput input) {
    switch (input) {
    case TestInput::PowerOff:
        goTo<WaitPowerOffPassedState>();
        break;
    case TestInput::PowerOn:
        failWith<WaitPowerOffFailedState>("Normal Power On Recevied unexpectedly");
        break;
    case TestInput::RemoteStart:
        failWith<WaitPowerOffFailedState>("Remote Start Recevied unexpectedly");
        break;
    default:
        RemoteStartState::onInput(input);
        break;
    }
}

void WaitPowerOffState::onPrevious() {
    m_test->TurnOffGyro();
    goTo<WaitRemoteStartState>();
}
