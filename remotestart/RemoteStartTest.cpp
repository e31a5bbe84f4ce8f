// The screen: construction, showing and leaving, inputs to the current state, the state's ownership,
// the timers and the stopwatch. The pages are set up in RemoteStartTestPages.cpp.
#include "RemoteStartTest.h"

#include "AppController.h"
#include "GyroLink.h"
#include "IState.h"
#include "ReadyState.h"
#include "RemoteStartPages.h"
#include "SteadyRemoteStartClock.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_RemoteStartTest.h"

#include <QDebug>
#include <QEvent>
#include <QShowEvent>
#include <QTimerEvent>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");

using Timer = RemoteStartClock::Timer;

} // namespace

class RemoteStartTest::InputScope {
public:
    explicit InputScope(RemoteStartTest& test) : m_test(test) { ++m_test.m_inputDepth; }
    ~InputScope() {
        if (--m_test.m_inputDepth != 0)
            return;
        for (const auto& state : m_test.m_retired)
            qDebug() << "Remote start test: freed" << state->name();
        m_test.m_retired.clear();
    }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    RemoteStartTest& m_test;
};

RemoteStartTest::RemoteStartTest(AppController* controller)
    : QLabel(controller), m_ui(std::make_unique<Ui::RemoteStartTest>()), m_controller(controller),
      m_database(controller->getDatabase()), m_gyroLink(controller->getGyroLink()),
      m_clock(std::make_unique<SteadyRemoteStartClock>()) {
    qDebug() << "RemoteStartTest constructor";
    m_ui->setupUi(this);
    m_messageForm = m_ui->m_messageLabel->geometry();
    setAttribute(Qt::WA_AcceptTouchEvents);
    connect(m_ui->m_nextButton, &QPushButton::clicked, this, &RemoteStartTest::onNextButtonPressed);
    connect(m_ui->m_previousButton, &QPushButton::clicked, this, &RemoteStartTest::onPreviousButtonPressed);
    connect(m_ui->m_retryButton, &QPushButton::clicked, this, &RemoteStartTest::onRetryButtonPressed);
    connect(m_ui->m_exitButton, &QPushButton::clicked, this, &RemoteStartTest::onExitButtonPressed);
    setPixmap(ui::svgPixmap(BACKGROUND, theme::kPanelSize));
    for (size_t i = 0; i < m_results.size(); ++i)
        m_results[i] = remotestart::resultLine(static_cast<Test>(i), remotestart::Outcome::NotRun);
}

RemoteStartTest::~RemoteStartTest() = default;

void RemoteStartTest::setClock(std::unique_ptr<RemoteStartClock> clock) {
    m_clock = std::move(clock);
}

QString RemoteStartTest::stateName() const {
    return m_state ? QString::fromLatin1(m_state->name()) : QString();
}

QString RemoteStartTest::result(Test test) const {
    return QString::fromLatin1(m_results[static_cast<size_t>(test)]);
}

void RemoteStartTest::setResult(Test test, bool passed) {
    m_results[static_cast<size_t>(test)] =
        remotestart::resultLine(test, passed ? remotestart::Outcome::Passed : remotestart::Outcome::Failed);
}

QString RemoteStartTest::stopwatchText(qint64 elapsedMs) {
    const qint64 seconds = elapsedMs / 1000;
    const auto field = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1:%2:%3")
        .arg(field(seconds / 3600), field(seconds / 60 % 60), field(seconds % 60));
}

// ---- Showing and leaving ------------------------------------------------------------------------------

void RemoteStartTest::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (event->spontaneous())
        return; // the window came back, not the screen
    qDebug() << "showEvent: the remote start test starts at its Ready page";
    drawLabels();
    InputScope scope(*this);
    m_running = true;
    setState(std::make_unique<ReadyState>(this));
    Handle();
    // Once each, however often the screen is shown without Exit in between: one input, one call.
    if (m_gyroLink && !m_commandConnection)
        m_commandConnection = connect(m_gyroLink, &GyroLink::NMEA2K_gyro_command, this,
                                      &RemoteStartTest::onNMEA2KCommandReceived);
    if (!m_notifyConnection)
        m_notifyConnection =
            connect(m_database, &AppDatabase::onNotify, this, &RemoteStartTest::onDatabaseNotify);
    // The new state learns at once whether stabilisation is available.
    onDatabaseNotify(AppDatabase::stabilizationAvailable, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
}

void RemoteStartTest::changeEvent(QEvent* event) {
    // Drawn again where the test stands: showing the screen again would start the test afresh.
    if (event->type() == QEvent::LanguageChange && m_running) {
        drawLabels();
        drawPage(m_page);
    }
    QLabel::changeEvent(event);
}

void RemoteStartTest::drawLabels() {
    m_ui->m_titleLabel->setText(tr("Remote Start Interface Test Tool"));
    m_ui->m_titleLabel->setStyleSheet(ui::labelStyle(30, theme::kDay.text));
    m_ui->m_nextButton->setText(tr("Next"));
    m_ui->m_previousButton->setText(tr("Previous"));
    m_ui->m_exitButton->setText(tr("Exit"));
    m_ui->m_retryButton->setText(tr("Retry"));
    // The buttons' face as the tool has always had it, with the accent while pressed for the touch.
    const QString buttonStyle =
        QStringLiteral("QPushButton { background-color: %1; border-radius: 4px; font-size: 32px; color: %2; }"
                       " QPushButton:pressed { background-color: %3; }")
            .arg(ui::colourName(theme::kDay.textSecondary), ui::colourName(theme::kDay.text),
                 ui::colourName(theme::kDay.accent));
    for (QPushButton* button :
         {m_ui->m_nextButton, m_ui->m_previousButton, m_ui->m_exitButton, m_ui->m_retryButton})
        button->setStyleSheet(buttonStyle);
    m_ui->m_messageLabel->setStyleSheet(ui::labelStyle(20, theme::kDay.text));
}

void RemoteStartTest::ExitTest() {
    qDebug() << "Exiting Remote Start Test back to Services Screen";
    m_running = false; // also for inputs already queued
    disconnect(m_commandConnection);
    disconnect(m_notifyConnection);
    m_commandConnection = {};
    m_notifyConnection = {};
    StopTimers();
    TurnOffGyro();
    m_controller->setScreen(AppController::SCREENID_V2_SERVICE_MAIN);
}

// ---- Inputs -------------------------------------------------------------------------------------------

template <typename Call> void RemoteStartTest::deliver(Call call) {
    if (!m_running || !m_state)
        return;
    InputScope scope(*this);
    call(*m_state);
}

void RemoteStartTest::onNextButtonPressed() {
    qDebug() << "Next button had been pressed";
    deliver([](IState& s) { s.ButtonPressed(static_cast<int>(TestButton::Next)); });
}

void RemoteStartTest::onPreviousButtonPressed() {
    qDebug() << "Prev button had been pressed";
    deliver([](IState& s) { s.ButtonPressed(static_cast<int>(TestButton::Previous)); });
}

void RemoteStartTest::onRetryButtonPressed() {
    qDebug() << "Retry button had been pressed";
    deliver([](IState& s) { s.ButtonPressed(static_cast<int>(TestButton::Retry)); });
}

void RemoteStartTest::onExitButtonPressed() {
    qDebug() << "Exit button had been pressed";
    deliver([](IState& s) { s.ButtonPressed(static_cast<int>(TestButton::Exit)); });
}

void RemoteStartTest::onNMEA2KCommandReceived(int commandId) {
    qDebug() << "Remote start test: NMEA 2000 gyro command" << commandId;
    deliver([commandId](IState& s) { s.RxCommand(commandId); });
}

void RemoteStartTest::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (id == AppDatabase::gyroOperationalMode) {
        auto mode = AppDatabase::GYROOPMODE_T::Stop;
        m_database->getGyroOperationalMode(mode);
        qDebug() << "Remote start test: operational mode" << static_cast<unsigned>(mode);
        if (mode == AppDatabase::GYROOPMODE_T::StabiliseOn)
            deliver([](IState& s) { s.RxCommand(static_cast<int>(TestInput::StabiliseOn)); });
    } else if (id == AppDatabase::stabilizationAvailable) {
        bool available = false;
        m_database->getStabilizationAvailable(available);
        qDebug() << "StabilizeAvailable has changed" << available;
        const TestInput input =
            available ? TestInput::StabilisationAvailable : TestInput::StabilisationUnavailable;
        deliver([input](IState& s) { s.RxCommand(static_cast<int>(input)); });
    }
}

void RemoteStartTest::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    if (id == m_clock->timerId(Timer::StopWatch)) {
        UpdateStopWatch(); // the stopwatch's ticks never reach a state
        return;
    }
    qDebug() << "Timeout :" << id;
    deliver([id](IState& s) { s.Timeout(id); });
}

// ---- States -------------------------------------------------------------------------------------------

void RemoteStartTest::setState(std::unique_ptr<IState> state) {
    qDebug() << "Remote start test:" << (m_state ? m_state->name() : "none") << "->" << state->name();
    if (m_state)
        m_retired.push_back(std::move(m_state));
    m_state = std::move(state);
}

void RemoteStartTest::Handle() {
    if (m_state)
        m_state->Handle();
}

// ---- Gyro and overlay ---------------------------------------------------------------------------------

void RemoteStartTest::RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) {
    m_controller->requestGyroOperationalMode(mode);
}

void RemoteStartTest::TurnOffGyro() {
    RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
}

void RemoteStartTest::TurnOnGyro() {
    RequestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run);
}

void RemoteStartTest::ShowButtonWidget() {
    m_controller->showButtonWidget();
}

// ---- Timers and stopwatch -----------------------------------------------------------------------------

void RemoteStartTest::StartEarlyTimer(int ms) {
    m_clock->start(Timer::Early, ms, this);
}

void RemoteStartTest::StartLateTimer(int ms) {
    m_clock->start(Timer::Late, ms, this);
}

void RemoteStartTest::StopEarlyTimer() {
    if (m_clock->isActive(Timer::Early))
        qDebug() << "Stopping Early Timer";
    m_clock->stop(Timer::Early);
}

void RemoteStartTest::StopLateTimer() {
    if (m_clock->isActive(Timer::Late))
        qDebug() << "Stopping Late Timer";
    m_clock->stop(Timer::Late);
}

bool RemoteStartTest::EarlyTimerRunning() const {
    return m_clock->isActive(Timer::Early);
}

bool RemoteStartTest::LateTimerRunning() const {
    return m_clock->isActive(Timer::Late);
}

int RemoteStartTest::EarlyTimerId() const {
    return m_clock->timerId(Timer::Early);
}

int RemoteStartTest::LateTimerId() const {
    return m_clock->timerId(Timer::Late);
}

void RemoteStartTest::StartStopWatch() {
    qDebug() << "Starting stopwatch";
    m_stopWatchStartMs = m_clock->nowMs();
    m_clock->start(Timer::StopWatch, STOPWATCH_TICK_MS, this);
}

void RemoteStartTest::StopStopWatch() {
    qDebug() << "Stopping the Stop Watch Ticker";
    m_ui->m_testResultLabel->clear();
    m_ui->m_testResultLabel->hide();
    m_clock->stop(Timer::StopWatch);
}

void RemoteStartTest::StopTimers() {
    StopEarlyTimer();
    StopLateTimer();
    StopStopWatch();
}

void RemoteStartTest::UpdateStopWatch() {
    QLabel* label = m_ui->m_testResultLabel;
    const QString style = ui::labelStyle(20, theme::kDay.text);
    if (label->styleSheet() != style) // a style sheet set again re-polishes the label
        label->setStyleSheet(style);
    label->setText(stopwatchText(m_clock->nowMs() - m_stopWatchStartMs));
    label->show();
}
