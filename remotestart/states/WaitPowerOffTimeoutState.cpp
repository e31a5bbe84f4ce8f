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
    switch (input) {
    case TestInput::PowerOff:
        if (m_test->EarlyTimerRunning()) {
            qDebug() << "Power OFF Rx TOO early";
            m_test->StopEarlyTimer();
            m_test->StopLateTimer();
            m_test->StopStopWatch();
            m_test->m_reason = QStringLiteral("Power OFF command received too early");
            goTo<WaitPowerOffTimeoutFailedState>();
        } else if (m_test->LateTimerRunning()) {
            qDebug() << "Power OFF Rx in expected time";
            m_test->StopLateTimer();
            m_test->StopStopWatch();
            goTo<WaitPowerOffTimeoutPassedState>();
        } else {
            RemoteStartState::onInput(input);
        }
        break;
    case TestInput::PowerOn:
        m_test->StopEarlyTimer();
        m_test->StopLateTimer();
        m_test->StopStopWatch();
        m_test->m_reason = QStringLiteral("Remote Start message incorrect format");
        goTo<WaitPowerOffTimeoutFailedState>();
        break;
    default:
        RemoteStartState::onInput(input);
        break;
    }
}

void WaitPowerOffTimeoutState::onPrevious() {
    m_test->StopEarlyTimer();
    m_test->StopLateTimer();
    m_test->StopStopWatch();
    m_test->RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
    goTo<RequestRemoteStartState>();
}

void WaitPowerOffTimeoutState::onTimeout(int timerId) {
    if (timerId == m_test->EarlyTimerId()) {
        qDebug() << "Early timer expired. We are OK";
        m_test->StopEarlyTimer();
    } else if (timerId == m_test->LateTimerId()) {
        qDebug() << "No Power Off received";
        m_test->StopLateTimer();
        m_test->StopStopWatch();
        m_test->m_reason = QStringLiteral("Power OFF command not received");
        goTo<WaitPowerOffTimeoutFailedState>();
    } else {
        RemoteStartState::onTimeout(timerId);
    }
}
