#include "WaitPowerOffTimeoutState.h"

#include "RequestRemoteStartState.h"
#include "WaitPowerOffTimeoutFailedState.h"
#include "WaitPowerOffTimeoutPassedState.h"

#include <QDebug>

// Entered in the same input as the remote-start request: both windows count from that request.
void WaitPowerOffTimeoutState::Handle() {
    m_test->SetupPage(RemoteStartTest::Page::WaitRemoteStartTimeout);
    m_test->StartEarlyTimer(RemoteStartTest::EARLY_WINDOW_MS);
    m_test->StartLateTimer(RemoteStartTest::LATE_WINDOW_MS);
    m_test->StartStopWatch();
}

void WaitPowerOffTimeoutState::onInput(TestInput input) {
    const bool early = m_test->EarlyTimerRunning();
    const bool late = m_test->LateTimerRunning();
    if (input == TestInput::PowerOff && early) {
        qDebug() << "Power OFF Rx TOO early";
        m_test->StopTimers();
        failWith<WaitPowerOffTimeoutFailedState>("Power OFF command received too early");
    } else if (input == TestInput::PowerOff && late) {
        qDebug() << "Power OFF Rx in expected time";
        m_test->StopTimers();
        goTo<WaitPowerOffTimeoutPassedState>();
    } else if (input == TestInput::PowerOn) {
        m_test->StopTimers();
        failWith<WaitPowerOffTimeoutFailedState>("Remote Start message incorrect format");
    } else {
        RemoteStartState::onInput(input); // a power-off request once the window has closed too
    }
}

void WaitPowerOffTimeoutState::onPrevious() {
    m_test->StopTimers();
    m_test->RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
    goTo<RequestRemoteStartState>();
}

void WaitPowerOffTimeoutState::onTimeout(int timerId) {
    if (timerId == m_test->EarlyTimerId()) {
        qDebug() << "Early timer expired. We are OK";
        m_test->StopEarlyTimer();
    } else if (timerId == m_test->LateTimerId()) {
        qDebug() << "No Power Off received";
        m_test->StopTimers();
        failWith<WaitPowerOffTimeoutFailedState>("Power OFF command not received");
    } else {
        RemoteStartState::onTimeout(timerId);
    }
}
