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
        m_test->m_reason = QStringLiteral("Normal Power On Recevied unexpectedly");
        goTo<WaitPowerOffFailedState>();
        break;
    case TestInput::RemoteStart:
        m_test->m_reason = QStringLiteral("Remote Start Recevied unexpectedly");
        goTo<WaitPowerOffFailedState>();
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
