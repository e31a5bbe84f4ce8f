#include "WaitRemoteStartState.h"

#include "ReadyState.h"
#include "WaitRemoteStartFailedState.h"
#include "WaitRemoteStartPassedState.h"

void WaitRemoteStartState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitRemoteStart);
}

void WaitRemoteStartState::onInput(TestInput input) {
    switch (input) {
    case TestInput::RemoteStart:
        goTo<WaitRemoteStartPassedState>();
        break;
    case TestInput::PowerOn:
    case TestInput::PowerOff:
        goTo<WaitRemoteStartFailedState>();
        break;
    default:
        RemoteStartState::onInput(input);
        break;
    }
}

void WaitRemoteStartState::onPrevious() {
    goTo<ReadyState>();
}
