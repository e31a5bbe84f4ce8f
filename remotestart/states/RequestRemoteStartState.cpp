#include "RequestRemoteStartState.h"

#include "WaitPowerOffState.h"
#include "WaitPowerOffTimeoutFailedState.h"
#include "WaitPowerOffTimeoutState.h"

void RequestRemoteStartState::Handle() {
    m_test->TurnOffGyro();
    m_test->SetupPage(RemoteStartTest::Page::RequestRemoteStart);
}

void RequestRemoteStartState::onInput(TestInput input) {
    switch (input) {
    case TestInput::RemoteStart:
        goTo<WaitPowerOffTimeoutState>();
        break;
    case TestInput::PowerOn:
        // A normal power-on where the remote start belongs fails this test, Remote Start Off Timeout; the
        // result of Remote Start On stays as it was.
        failWith<WaitPowerOffTimeoutFailedState>("Remote Start message incorrect format");
        break;
    default:
        RemoteStartState::onInput(input);
        break;
    }
}

void RequestRemoteStartState::onPrevious() {
    m_test->TurnOnGyro(); // Remote Start Off again needs it running
    goTo<WaitPowerOffState>();
}
