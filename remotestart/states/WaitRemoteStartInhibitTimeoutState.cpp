#include "WaitRemoteStartInhibitTimeoutState.h"

#include "FinalTestResultsState.h"
#include "RequestRemoteStartInhibitState.h"
#include "WaitRemoteStartInhibitFailedState.h"
#include "WaitRemoteStartInhibitPassedState.h"

#include <QDebug>

void WaitRemoteStartInhibitTimeoutState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitRemoteStartInhibitTimeout);
}

void WaitRemoteStartInhibitTimeoutState::onInput(TestInput input) {
    if (input != TestInput::PowerOff) {
        RemoteStartState::onInput(input); // a normal power-on request too
        return;
    }
    qDebug() << "Power Off Received - FAIL";
    m_test->StopTimers();
    failWith<WaitRemoteStartInhibitFailedState>("Power Off Received. Quellmark Power Off Request\n"
                                                "should be inhibited when Remote Status = 0\n"
                                                "Press retry to test again...");
}

void WaitRemoteStartInhibitTimeoutState::onNext() {
    m_test->StopTimers();
    goTo<FinalTestResultsState>();
}

void WaitRemoteStartInhibitTimeoutState::onPrevious() {
    m_test->RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
    m_test->StopTimers();
    goTo<RequestRemoteStartInhibitState>();
}

void WaitRemoteStartInhibitTimeoutState::onTimeout(int timerId) {
    if (timerId != m_test->LateTimerId()) {
        RemoteStartState::onTimeout(timerId);
        return;
    }
    qDebug() << "2.5 hour timer expired - TEST PASSED";
    m_test->StopTimers();
    goTo<WaitRemoteStartInhibitPassedState>();
}
