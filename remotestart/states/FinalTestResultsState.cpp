#include "FinalTestResultsState.h"

#include "ReadyState.h"

void FinalTestResultsState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::FinalTestResults);
}

void FinalTestResultsState::onRetry() {
    goTo<ReadyState>();
}
