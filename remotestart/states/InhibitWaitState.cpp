#include "InhibitWaitState.h"

void InhibitWaitState::onInput(TestInput input) {
    if (input == awaited())
        onAwaited();
    else if (input == TestInput::RemoteStart)
        m_test->ShowButtonWidget();
    else
        RemoteStartState::onInput(input);
}

void InhibitWaitState::onPrevious() {
    m_test->StopTimers();
    back();
}
