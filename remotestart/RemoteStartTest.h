#pragma once
// Screen 9, the remote-start test tool: it walks an installer through four tests of an outside
// controller on the boat's NMEA 2000 network that switches the gyro by power requests (Remote Start On,
// Remote Start Off, Remote Start Off Timeout, Remote Start Off Timeout Inhibit) and ends on a page of
// the results. The decisions are the states' (IState, states/); this screen draws the pages, counts time,
// forwards inputs to the current state and offers the states their operations.
//
// Inputs: the page buttons; the gyro link's NMEA2K_gyro_command (connected, once, at each showing and
// disconnected by Exit, so after Exit nothing reaches a state); "Gyro.OperationalMode" becoming 2 and
// every change of "Gyro.stabilizationAvailable" (the same); the early and late timers. Leaving by
// another screen switch than Exit leaves the test running hidden; the next showing starts it afresh.
// A language change redraws the page where the test stands, in the new language; the test goes on.
//
// States: the screen owns the current state. A state that goes on to the next one is retired, not
// destroyed, since it is still running; what was retired during an input is destroyed when the screen's
// handler of that input returns.

#include "AppDatabase.h"
#include "DatabaseService.h"
#include "RemoteStartClock.h"

#include <QLabel>
#include <QMetaObject>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class AppController;
class GyroLink;
class IState;
namespace Ui {
class RemoteStartTest;
}

class RemoteStartTest : public QLabel {
    Q_OBJECT

public:
    /// The pages, one per state.
    enum class Page {
        Ready,
        WaitRemoteStart,
        WaitRemoteStartPassed,
        WaitRemoteStartFailed,
        WaitPowerOff,
        WaitPowerOffPassed,
        WaitPowerOffFailed,
        RequestRemoteStart,
        WaitRemoteStartTimeout,
        WaitPowerOffTimeoutPassed,
        WaitPowerOffTimeoutFailed,
        RequestRemoteStartInhibit,
        WaitForStabilizeAvailable,
        RequestStabilizeOn,
        WaitRemoteStartInhibitTimeout,
        WaitRemoteStartInhibitPassed,
        WaitRemoteStartInhibitFailed,
        FinalTestResults,
    };
    /// The four tests, in the order of their result lines.
    enum class Test { On, Off, OffTimeout, OffTimeoutInhibit };
    static constexpr int TEST_COUNT = 4;

    /// The timed tests' windows after a remote start: power off no sooner than 1.5 h, no later than 2.5 h.
    static constexpr int EARLY_WINDOW_MS = 5'400'000;
    static constexpr int LATE_WINDOW_MS = 9'000'000;
    static constexpr int STOPWATCH_TICK_MS = 1000;

    /// Builds the screen as a child of the controller, hidden, on the steady clock.
    explicit RemoteStartTest(AppController* controller);
    ~RemoteStartTest() override;

    /// Puts another clock in place (tests, screenshots); the old one's timers stop with it.
    void setClock(std::unique_ptr<RemoteStartClock> clock);
    /// The current state's class name; empty before the first showing.
    QString stateName() const;
    /// The result line of `test` as the code writes it, untranslated ("Remote Start Off - PASSED"); they
    /// last for the life of the process. The results page shows them translated.
    QString result(Test test) const;
    /// The stopwatch's text for `elapsedMs`: "HH:MM:SS", the hours three digits wide from 100 h on.
    static QString stopwatchText(qint64 elapsedMs);

    // ---- Operations of the states -------------------------------------------------------------------
    /// Makes `state` current and retires the one it replaces.
    void setState(std::unique_ptr<IState> state);
    /// Runs the current state's entry actions.
    void Handle();
    /// Sets up `page`: its texts, verdict, result line and buttons, and what comes with it.
    void SetupPage(Page page);
    void RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode);
    void TurnOffGyro();
    void TurnOnGyro();
    /// Shows the power and stabilise button overlay.
    void ShowButtonWidget();
    void StartEarlyTimer(int ms);
    void StartLateTimer(int ms);
    void StopEarlyTimer();
    void StopLateTimer();
    bool EarlyTimerRunning() const;
    bool LateTimerRunning() const;
    int EarlyTimerId() const;
    int LateTimerId() const;
    /// Starts the stopwatch; its first text shows one tick later in the verdict's place.
    void StartStopWatch();
    /// Stops the stopwatch and clears and hides its text.
    void StopStopWatch();
    /// Stops whichever of the early and late timers and the stopwatch run.
    void StopTimers();
    /// Leaves the test: no input reaches a state any more, the timers stop, the gyro is switched off and
    /// the service main page comes.
    void ExitTest();

    /// The failure reason that the failed pages of tests 2 to 4 show; written by the states as the English
    /// source text of the context "RemoteStartTest", which the page translates as it shows it.
    QString m_reason;

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onNMEA2KCommandReceived(int commandId);
    void onNextButtonPressed();
    void onPreviousButtonPressed();
    void onRetryButtonPressed();
    void onExitButtonPressed();

private:
    /// Marks the span of one input: states retired in it are destroyed when the outermost span ends.
    class InputScope;
    /// Hands one input to the current state while the test runs.
    template <typename Call> void deliver(Call call);
    void drawLabels();
    /// The page's texts, verdict and buttons: all of SetupPage that may be done again.
    void drawPage(Page page);
    void UpdateStopWatch();
    void setResult(Test test, bool passed);

    std::unique_ptr<Ui::RemoteStartTest> m_ui;
    QRect m_messageForm; ///< the message's rectangle in the form; it grows from there to hold more lines
    std::array<const char*, TEST_COUNT> m_results; ///< each a source text of RemoteStartPages.h's table
    Page m_page = Page::Ready;                     ///< the page set up last
    std::unique_ptr<IState> m_state;
    std::vector<std::unique_ptr<IState>> m_retired;
    int m_inputDepth = 0;
    bool m_running = false; ///< from a showing until Exit
    AppController* m_controller;
    AppDatabase* m_database;
    GyroLink* m_gyroLink;
    std::unique_ptr<RemoteStartClock> m_clock;
    qint64 m_stopWatchStartMs = 0;
    QMetaObject::Connection m_commandConnection;
    QMetaObject::Connection m_notifyConnection;
};
