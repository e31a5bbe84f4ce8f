#include "ReadyState.h"

#include "WaitRemoteStartState.h"

void ReadyState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::Ready);
}

void ReadyState::onNext() {
    goTo<WaitRemoteStartState>();
}
