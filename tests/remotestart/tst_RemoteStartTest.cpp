// The remote-start test tool end to end: the chart plotter (tools/chartplotter_peer.py) sends its power
// requests on NMEA 2000, the program's gyro link turns them into commands, the simulated gyro
// (tools/gyro_peer.py) runs and stabilises, and the installer's presses and the windows of 1.5 h and
// 2.5 h (on a clock moved by hand) drive the screen's states to the result lines.
//
// The gyro's flywheel moves only when a step says so: the tool moves on the edge of "stabilisation
// available", which must come neither inside the step of a remote start nor before it, however slowly
// this machine runs the steps.
//
// One controller for the whole program, as on the display: the NMEA 2000 stack is set up once. Every case
// starts the tool afresh from the service main page, as an installer would.
#include "AppController.h"
#include "CANProcessor.h"
#include "ControllerFixture.h"
#include "LogCapture.h"
#include "ManualRemoteStartClock.h"
#include "PeerProcess.h"
#include "PseudoTranslator.h"
#include "RemoteStartTest.h"
#include "Waits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTime>

#include <memory>

namespace {

using Screen = AppController::SCREENID_T;

// Where each test begins, as the installer gets there (steps: see Rig::run).
const QString ON = QStringLiteral("next");
const QString OFF = ON + QStringLiteral(" remote next");
const QString OFF_TIMEOUT = OFF + QStringLiteral(" off next");
const QString INHIBIT = OFF_TIMEOUT + QStringLiteral(" remote +2:00:00 off next");

const QString PRESS_NEXT = QStringLiteral("Press Next to continue...");
const QString RETRY_HINT = QStringLiteral("\nPress retry to test again");

QJsonObject json(const QString& line) {
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

/// The display with its real gyro link between the two peers, and the tool on a clock moved by hand.
struct Rig {
    testsupport::TempCanBus bus; // before the platform's CAN ports are first made
    testsupport::PythonPeer gyro{QStringLiteral("gyro_peer.py"), {"--spool-seconds", "0"}, "quit"};
    testsupport::PythonPeer plotter{QStringLiteral("chartplotter_peer.py"), {}, "quit"};
    testsupport::LogCapture log;
    ControllerFixture f;
    RemoteStartTest* tool = nullptr;
    ManualRemoteStartClock* clock = nullptr;

    int logCount(const QString& text) const { return log.linesContaining(text).size(); }
    int commandsDelivered() const {
        return logCount(QStringLiteral("Remote start test: NMEA 2000 gyro command"));
    }
    /// The gyro link's commands, counted in the GUI thread (its lines are rate-limited).
    int emitted = 0;
    QObject counter;
    void countCommands() {
        QObject::connect(
            f.controller->getGyroLink(), &GyroLink::NMEA2K_gyro_command, &counter, [this] { ++emitted; },
            Qt::QueuedConnection);
    }
    int commandsEmitted() const { return emitted; }
    int transitions() const { return logCount(QStringLiteral(" -> ")); }
    int freed() const { return logCount(QStringLiteral("Remote start test: freed")); }

    template <typename T> T* child(const char* name) const {
        return tool->findChild<T*>(QLatin1String(name));
    }
    QString verdict() const {
        const auto* label = child<QLabel>("m_testResultLabel");
        return label->isVisible() ? label->text() : QString();
    }
    QString message() const { return child<QLabel>("m_messageLabel")->text(); }
    QStringList results() const {
        return {tool->result(RemoteStartTest::Test::On), tool->result(RemoteStartTest::Test::Off),
                tool->result(RemoteStartTest::Test::OffTimeout),
                tool->result(RemoteStartTest::Test::OffTimeoutInhibit)};
    }
    AppDatabase::GYROOPMODE_T gyroMode() const {
        auto mode = AppDatabase::GYROOPMODE_T::Stop;
        f.db()->getGyroOperationalMode(mode);
        return mode;
    }
    bool stabilisationAvailable() const {
        bool available = false;
        f.db()->getStabilizationAvailable(available);
        return available;
    }

    /// The page button as the installer presses it: only a visible one.
    void press(const char* button) {
        auto* b = child<QPushButton>(button);
        QVERIFY2(b->isVisible(), button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    /// A power request of the chart plotter (1 on, 0 off, 2 remote start), once the tool has it.
    void request(int value) {
        const int before = commandsDelivered();
        plotter.send("command 1 " + QByteArray::number(value));
        QTRY_COMPARE_WITH_TIMEOUT(commandsDelivered(), before + 1, testsupport::ANSWER_WAIT_MS);
    }

    /// A control line to the simulated gyro, once it has carried it out.
    void tellGyro(const QByteArray& line) {
        gyro.send(line);
        QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("ok ") + line)));
    }

    /// The flywheel at full speed: the gyro, once running, offers stabilisation, and the display has it.
    void spoolUp() {
        tellGyro("flywheel 100");
        QTRY_VERIFY_WITH_TIMEOUT(stabilisationAvailable(), testsupport::ANSWER_WAIT_MS);
    }

    /// Spools the gyro up, waits for the page that asks for stabilisation and engages it with the
    /// overlay's button.
    void stabilise() {
        spoolUp();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(tool->stateName(), QStringLiteral("RequestStabilizeOnState"),
                                  testsupport::ANSWER_WAIT_MS);
        auto* engage = f.controller->findChild<QPushButton*>(QStringLiteral("m_EngageBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(engage->isVisible(), testsupport::ANSWER_WAIT_MS);
        QTest::mouseClick(engage, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(tool->stateName(), QStringLiteral("WaitRemoteStartInhibitTimeoutState"),
                                  testsupport::ANSWER_WAIT_MS);
    }

    /// One step of the installer or the outside world:
    ///   next, previous, retry, exit   a page button;
    ///   on, off, remote               a power request of the chart plotter;
    ///   spooled                       the flywheel at full speed, until the gyro offers stabilisation;
    ///   stabilise                     spooled, then engage stabilisation;
    ///   +H:MM:SS                      the clock moves on;
    ///   =StateName                    wait for that state.
    /// Each step makes at most one transition, and the state it replaces is freed by then.
    void step(const QString& step) {
        const int transitionsBefore = transitions();
        const int freedBefore = freed();
        if (step == QLatin1String("next"))
            press("m_nextButton");
        else if (step == QLatin1String("previous"))
            press("m_previousButton");
        else if (step == QLatin1String("retry"))
            press("m_retryButton");
        else if (step == QLatin1String("exit"))
            press("m_exitButton");
        else if (step == QLatin1String("on"))
            request(1);
        else if (step == QLatin1String("off"))
            request(0);
        else if (step == QLatin1String("remote"))
            request(2);
        else if (step == QLatin1String("spooled"))
            spoolUp();
        else if (step == QLatin1String("stabilise"))
            return stabilise(); // two inputs: the gyro's stabilisation, then its mode
        else if (step.startsWith(QLatin1Char('+')))
            clock->advance(QTime::fromString(step.mid(1), QStringLiteral("h:mm:ss")).msecsSinceStartOfDay());
        else if (step.startsWith(QLatin1Char('=')))
            QTRY_COMPARE_WITH_TIMEOUT(tool->stateName(), step.mid(1), testsupport::ANSWER_WAIT_MS);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        QVERIFY2(transitions() - transitionsBefore <= 1, qPrintable(step));
        QCOMPARE(freed() - freedBefore, transitions() - transitionsBefore);
    }

    void run(const QString& steps) {
        for (const QString& s : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            step(s);
            if (QTest::currentTestFailed())
                return;
        }
    }

    /// The display's NMEA 2000 node back after the restart that each showing makes: it claims its address
    /// again, then its status says that remote start is available.
    void awaitNode() {
        QVERIFY(plotter.skipTo([](const QString& line) { return json(line).value("pgn").toInt() == 60928; }));
        QVERIFY(plotter.skipTo([](const QString& line) {
            const QJsonObject o = json(line);
            return o.value("pgn").toInt() == 65412 &&
                   o["fields"].toObject()["remoteStartAvailable"].toInt() == 1;
        }));
    }

    /// Shows the tool from another screen, once the chart plotter has read everything before.
    void show(Screen from) {
        QVERIFY(f.switchTo(from));
        plotter.send("request 126996");
        QVERIFY(plotter.skipTo(testsupport::lineContaining(QStringLiteral("ok request 126996"))));
        QVERIFY(f.switchTo(Screen::SCREENID_V2_REMOTE_START));
        QCOMPARE(tool->stateName(), QStringLiteral("ReadyState"));
        awaitNode();
    }

    /// The tool shown afresh from the service main page, at its Ready page with the gyro stopped and its
    /// flywheel still.
    void startAfresh() {
        if (f.controller->getScreen() == Screen::SCREENID_V2_REMOTE_START)
            press("m_exitButton");
        show(Screen::SCREENID_V2_SERVICE_MAIN);
        tellGyro("flywheel 0");
        QTRY_VERIFY_WITH_TIMEOUT(gyroMode() == AppDatabase::GYROOPMODE_T::Stop && !stabilisationAvailable(),
                                 testsupport::ANSWER_WAIT_MS);
    }
};

Rig* rig = nullptr;

} // namespace

class tst_RemoteStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        rig = new Rig;
        QVERIFY(rig->gyro.skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0"))));
        QVERIFY(rig->plotter.skipTo(testsupport::lineContaining(QStringLiteral("claimed"))));
        AppController::Dependencies deps = rig->f.dependencies();
        deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
        rig->f.start(std::move(deps));
        rig->countCommands();
        rig->f.afterIntro();
        rig->tool = qobject_cast<RemoteStartTest*>(
            rig->f.controller->getScreenWidget(AppController::SCREENID_V2_REMOTE_START));
        QVERIFY(rig->tool);
        auto clock = std::make_unique<ManualRemoteStartClock>();
        rig->clock = clock.get();
        rig->tool->setClock(std::move(clock));
        QTRY_VERIFY_WITH_TIMEOUT(rig->f.controller->getCANProcessor()->isNMEA2KStarted(),
                                 testsupport::ANSWER_WAIT_MS);
    }
    void cleanupTestCase() {
        delete rig;
        rig = nullptr;
    }

    void stopwatchText_data() {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a second") << qint64(999) << "00:00:00";
        QTest::newRow("seconds") << qint64(7'000) << "00:00:07";
        QTest::newRow("hour, minutes, seconds") << qint64(3'723'000) << "01:02:03";
        QTest::newRow("100 hours take three digits") << qint64(360'000'000) << "100:00:00";
    }
    void stopwatchText() {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        QCOMPARE(RemoteStartTest::stopwatchText(elapsedMs), text);
    }

    // The four tests: what the installer and the outside controller do, and what the tool then shows:
    // the verdict (or the stopwatch), the message, and result lines that must stand.
    void fourTests_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("results");

        const QString passed = QStringLiteral("TEST PASSED!");
        const QString failed = QStringLiteral("TEST FAILED!");
        const QString failedPlain = QStringLiteral("TEST FAILED");

        QTest::newRow("on: remote start passes")
            << ON + " remote" << passed << PRESS_NEXT << QStringList{"Remote Start On - PASSED"};
        QTest::newRow("on: normal power on fails")
            << ON + " on" << failed << "Remote Start message incorrect format" + RETRY_HINT
            << QStringList{"Remote Start On - FAILED"};
        QTest::newRow("on: power off fails")
            << ON + " off" << failed << "Remote Start message incorrect format" + RETRY_HINT
            << QStringList{"Remote Start On - FAILED"};
        // Retry runs the failed test again from its first page, and a pass then replaces the failure.
        QTest::newRow("on: retry shows the test's first page")
            << ON + " on retry =WaitRemoteStartState" << QString()
            << "Turn Quellmark ON using the Quellmark\nPower Request Remote Start command." << QStringList{};
        QTest::newRow("on: passes on retry")
            << ON + " on retry remote" << passed << PRESS_NEXT << QStringList{"Remote Start On - PASSED"};

        QTest::newRow("off: power off passes")
            << OFF + " off" << passed << PRESS_NEXT << QStringList{"Remote Start Off - PASSED"};
        QTest::newRow("off: power on fails")
            << OFF + " on" << failed << "Normal Power On Recevied unexpectedly" + RETRY_HINT
            << QStringList{"Remote Start Off - FAILED"};
        QTest::newRow("off: remote start fails")
            << OFF + " remote" << failed << "Remote Start Recevied unexpectedly" + RETRY_HINT
            << QStringList{"Remote Start Off - FAILED"};

        QTest::newRow("off timeout: power off at 2 h passes")
            << OFF_TIMEOUT + " remote +2:00:00 off" << passed << PRESS_NEXT
            << QStringList{"Remote Start Off Timeout - PASSED"};
        QTest::newRow("off timeout: power off at 1.5 h passes")
            << OFF_TIMEOUT + " remote +1:30:00 off" << passed << PRESS_NEXT
            << QStringList{"Remote Start Off Timeout - PASSED"};
        QTest::newRow("off timeout: power off a second before 1.5 h fails")
            << OFF_TIMEOUT + " remote +1:29:59 off" << failedPlain << "Power OFF command received too early"
            << QStringList{"Remote Start Off Timeout - FAILED"};
        QTest::newRow("off timeout: no power off in 2.5 h fails")
            << OFF_TIMEOUT + " remote +2:29:59 =WaitPowerOffTimeoutState +0:00:01" << failedPlain
            << "Power OFF command not received" << QStringList{"Remote Start Off Timeout - FAILED"};
        // On retry the window counts from the new remote start: 1.5 h after it, 3 h after the first.
        QTest::newRow("off timeout: retry asks for the remote start again and counts from it")
            << OFF_TIMEOUT + " remote +1:29:59 off retry =RequestRemoteStartState remote +1:30:00 off"
            << passed << PRESS_NEXT << QStringList{"Remote Start Off Timeout - PASSED"};
        QTest::newRow("off timeout: power on in the window fails")
            << OFF_TIMEOUT + " remote +1:00:00 on" << failedPlain << "Remote Start message incorrect format"
            << QStringList{"Remote Start Off Timeout - FAILED"};
        // A normal power-on where the remote start belongs fails this test; Remote Start On keeps its pass.
        QTest::newRow("off timeout: power on instead of remote start fails it, not on")
            << OFF_TIMEOUT + " on" << failedPlain << "Remote Start message incorrect format"
            << QStringList{"Remote Start On - PASSED", "Remote Start Off Timeout - FAILED"};

        QTest::newRow("inhibit: no power off for 2.5 h passes")
            << INHIBIT + " remote stabilise +2:30:00" << passed << PRESS_NEXT
            << QStringList{"Remote Start Off Timeout Inhibit - PASSED"};
        QTest::newRow("inhibit: a normal power on in the period is ignored")
            << INHIBIT + " remote stabilise +1:00:00 on +1:30:00" << passed << PRESS_NEXT
            << QStringList{"Remote Start Off Timeout Inhibit - PASSED"};
        QTest::newRow("inhibit: power off fails")
            << INHIBIT + " remote stabilise +1:00:00 off" << failedPlain
            << "Power Off Received. Quellmark Power Off Request\nshould be inhibited when Remote Status = 0\n"
               "Press retry to test again..."
            << QStringList{"Remote Start Off Timeout Inhibit - FAILED"};
        QTest::newRow("inhibit: power on instead of remote start fails")
            << INHIBIT + " on" << failedPlain << "Power ON command received"
            << QStringList{"Remote Start Off Timeout Inhibit - FAILED"};
        // The 2.5 h count from the remote start; engaged 3 h later, the expiry that counts is the one at 5 h.
        QTest::newRow("inhibit: engaged after 3 h, still waiting at 4:59:59")
            << INHIBIT + " remote +3:00:00 stabilise +1:59:59"
            << "04:59:59"
            << "Waiting for Remote Start Inhibit Timeout...\n(No Power Off Expected for 2.5 hours)"
            << QStringList{};
        QTest::newRow("inhibit: engaged after 3 h, passes at 5 h")
            << INHIBIT + " remote +3:00:00 stabilise +2:00:00" << passed << PRESS_NEXT
            << QStringList{"Remote Start Off Timeout Inhibit - PASSED"};

        QTest::newRow("results: all passed")
            << INHIBIT + " remote stabilise +2:30:00 next" << QString()
            << "Remote Start On - PASSED\nRemote Start Off - PASSED\nRemote Start Off Timeout - PASSED\n"
               "Remote Start Off Timeout Inhibit - PASSED"
            << QStringList{};
        QTest::newRow("results: failures and passes")
            << ON + " on next off next remote +1:00:00 off next on next" << QString()
            << "Remote Start On - FAILED\nRemote Start Off - PASSED\nRemote Start Off Timeout - FAILED\n"
               "Remote Start Off Timeout Inhibit - FAILED"
            << QStringList{};
        // Previous, Retry and Next between the tests, each to the page it leads to.
        const QString ready = QStringLiteral("Press 'Next' to continue...");
        const QString remoteStartOn =
            QStringLiteral("Turn Quellmark ON using the Quellmark\nPower Request Remote Start command.");
        const QString powerOff =
            QStringLiteral("Turn the Quellmark off using the Quellmark\nPower Request OFF command");
        const QString requestRemoteStart =
            QStringLiteral("Please turn Quellmark ON using the\nQuellmark Remote Start command");
        const QString requestInhibit =
            QStringLiteral("Turn the Quellmark ON using the\nQuellmark Remote Start request");
        QTest::newRow("on: previous goes back to ready")
            << ON + " previous =ReadyState" << QString() << ready << QStringList{};
        QTest::newRow("on passed: previous tests again")
            << ON + " remote previous =WaitRemoteStartState" << QString() << remoteStartOn
            << QStringList{"Remote Start On - PASSED"};
        QTest::newRow("off: previous goes back to on")
            << OFF + " previous =WaitRemoteStartState" << QString() << remoteStartOn << QStringList{};
        QTest::newRow("off passed: previous tests again")
            << OFF + " off previous =WaitPowerOffState" << QString() << powerOff
            << QStringList{"Remote Start Off - PASSED"};
        QTest::newRow("off failed: next goes on to off timeout")
            << OFF + " on next =RequestRemoteStartState" << QString() << requestRemoteStart
            << QStringList{"Remote Start Off - FAILED"};
        QTest::newRow("off failed: retry tests again")
            << OFF + " on retry =WaitPowerOffState" << QString() << powerOff
            << QStringList{"Remote Start Off - FAILED"};
        QTest::newRow("off timeout: previous goes back to off")
            << OFF_TIMEOUT + " previous =WaitPowerOffState" << QString() << powerOff << QStringList{};
        QTest::newRow("inhibit: previous goes back to off timeout")
            << INHIBIT + " previous =RequestRemoteStartState" << QString() << requestRemoteStart
            << QStringList{"Remote Start Off Timeout - PASSED"};
        QTest::newRow("inhibit passed: previous tests again")
            << INHIBIT + " remote stabilise +2:30:00 previous =RequestRemoteStartInhibitState" << QString()
            << requestInhibit << QStringList{"Remote Start Off Timeout Inhibit - PASSED"};
        // The failed inhibit test writes its line, which Retry and then Next keep.
        const QString inhibitFailed = QStringLiteral(
            "Remote Start On - PASSED\nRemote Start Off - PASSED\nRemote Start Off Timeout - PASSED\n"
            "Remote Start Off Timeout Inhibit - FAILED");
        QTest::newRow("inhibit failed: retry tests again")
            << INHIBIT + " on retry =RequestRemoteStartInhibitState" << QString() << requestInhibit
            << QStringList{"Remote Start Off Timeout Inhibit - FAILED"};
        QTest::newRow("inhibit: next skips to the results")
            << INHIBIT + " on retry next =FinalTestResultsState" << QString() << inhibitFailed
            << QStringList{};

        // A further remote start while the inhibit test waits shows the power and stabilise buttons again;
        // the test goes on.
        const QString requestStabilise =
            QStringLiteral("Press the 'Stabilize' button on\nthis screen to turn ON stabilization");
        QTest::newRow("inhibit: a further remote start while waiting for stabilisation")
            << INHIBIT + " remote remote =WaitForStabilizeAvailableState spooled =RequestStabilizeOnState"
            << QString() << requestStabilise << QStringList{};
        QTest::newRow("inhibit: a further remote start while asking for stabilisation")
            << INHIBIT + " remote spooled =RequestStabilizeOnState remote =RequestStabilizeOnState"
            << QString() << requestStabilise << QStringList{};

        // Inputs a page ignores: it stays as it was.
        QTest::newRow("ready: power requests are ignored")
            << "on off remote =ReadyState" << QString() << ready << QStringList{};
        QTest::newRow("on passed: power requests are ignored")
            << ON + " remote on off =WaitRemoteStartPassedState" << passed << PRESS_NEXT
            << QStringList{"Remote Start On - PASSED"};
        QTest::newRow("off after a failed on: its retry is ignored")
            << ON + " on next retry =WaitPowerOffState" << QString() << powerOff
            << QStringList{"Remote Start On - FAILED"};
        QTest::newRow("off timeout: a further remote start is ignored")
            << OFF_TIMEOUT + " remote +0:10:00 remote =WaitPowerOffTimeoutState"
            << "00:10:00"
            << "Waiting for Remote Start Power Off\nExpected between 1.5 Hours & 2.5 Hours" << QStringList{};
        QTest::newRow("results: power requests are ignored")
            << ON + " on next off next remote +1:00:00 off next on next on off =FinalTestResultsState"
            << QString()
            << "Remote Start On - FAILED\nRemote Start Off - PASSED\nRemote Start Off Timeout - FAILED\n"
               "Remote Start Off Timeout Inhibit - FAILED"
            << QStringList{};

        QTest::newRow("results: retry goes back to the start")
            << ON + " on next off next remote +1:00:00 off next on next retry =ReadyState" << QString()
            << "Press 'Next' to continue..." << QStringList{};
    }
    void fourTests() {
        QFETCH(QString, steps);
        QFETCH(QString, verdict);
        QFETCH(QString, message);
        QFETCH(QStringList, results);
        rig->startAfresh();
        rig->run(steps);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rig->verdict(), verdict);
        QCOMPARE(rig->message(), message);
        for (const QString& line : results)
            QVERIFY2(rig->results().contains(line), qPrintable(rig->results().join(" | ")));
    }

    // The reasons and the result lines are plain, untranslated text; the page's own words follow the
    // display's language, and a language change redraws the page where the test stands.
    void reasonsAndResultsStayAsWritten_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("failure reason")
            << OFF + " remote"
            << QStringList{"Remote Start Recevied unexpectedly",
                           testsupport::PseudoTranslator::shown("Press retry to test again")}
            << QStringList{"Remote Start Off - FAILED"};
        const QStringList results{"Remote Start On - FAILED", "Remote Start Off - PASSED",
                                  "Remote Start Off Timeout - FAILED",
                                  "Remote Start Off Timeout Inhibit - FAILED"};
        QTest::newRow("result lines")
            << ON + " on next off next remote +1:00:00 off next on next" << results << results;
    }
    void reasonsAndResultsStayAsWritten() {
        QFETCH(QString, steps);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, results);
        rig->startAfresh();
        rig->run(steps);
        if (QTest::currentTestFailed())
            return;
        testsupport::PseudoTranslator language;
        QCoreApplication::installTranslator(&language); // the language change is posted
        QTRY_COMPARE_WITH_TIMEOUT(rig->message(), lines.join(QLatin1Char('\n')), testsupport::ANSWER_WAIT_MS);
        for (const QString& line : results)
            QVERIFY2(rig->results().contains(line), qPrintable(rig->results().join(" | ")));
    }

    // Leaving a page with timers running stops them all and switches the gyro off; Exit also ends the
    // inputs: the gyro's and the chart plotter's news no longer reach the tool.
    void leavingStopsTimersAndGyro_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("screen");

        const int tool = Screen::SCREENID_V2_REMOTE_START;
        QTest::newRow("previous in the off timeout window") << OFF_TIMEOUT + " remote +0:10:00 previous"
                                                            << "RequestRemoteStartState" << tool;
        QTest::newRow("previous while waiting for stabilisation") << INHIBIT + " remote previous"
                                                                  << "RequestRemoteStartInhibitState" << tool;
        QTest::newRow("previous while asking for stabilisation")
            << INHIBIT + " remote spooled =RequestStabilizeOnState previous"
            << "RequestRemoteStartState" << tool;
        QTest::newRow("previous in the inhibit period") << INHIBIT + " remote stabilise +1:00:00 previous"
                                                        << "RequestRemoteStartInhibitState" << tool;
        QTest::newRow("exit in the off timeout window")
            << OFF_TIMEOUT + " remote +0:10:00 spooled exit"
            << "WaitPowerOffTimeoutState" << int(Screen::SCREENID_V2_SERVICE_MAIN);
        QTest::newRow("exit in the inhibit period")
            << INHIBIT + " remote stabilise exit"
            << "WaitRemoteStartInhibitTimeoutState" << int(Screen::SCREENID_V2_SERVICE_MAIN);
    }
    void leavingStopsTimersAndGyro() {
        QFETCH(QString, steps);
        QFETCH(QString, state);
        QFETCH(int, screen);
        rig->startAfresh();
        rig->run(steps);
        if (QTest::currentTestFailed())
            return;
        const QString modeNews = QStringLiteral("Remote start test: operational mode");
        const QString stabilisationNews = QStringLiteral("StabilizeAvailable has changed");
        const int modeNewsAtLeaving = rig->logCount(modeNews);
        const int stabilisationNewsAtLeaving = rig->logCount(stabilisationNews);
        QCoreApplication::processEvents();
        QCOMPARE(rig->f.controller->getScreen(), screen);
        QCOMPARE(rig->tool->stateName(), state);
        QCOMPARE(rig->clock->runningTimers(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(rig->gyroMode() == AppDatabase::GYROOPMODE_T::Stop &&
                                     !rig->stabilisationAvailable(),
                                 testsupport::ANSWER_WAIT_MS);
        if (screen == Screen::SCREENID_V2_REMOTE_START)
            return;

        // After Exit the gyro stopped, so its mode and stabilisation changed, and a request arrives: none
        // of it reaches the tool.
        const int delivered = rig->commandsDelivered();
        const int emitted = rig->commandsEmitted();
        rig->plotter.send("command 1 0");
        QTRY_COMPARE_WITH_TIMEOUT(rig->commandsEmitted(), emitted + 1, testsupport::ANSWER_WAIT_MS);
        QTest::qWait(100); // the queued delivery, had it stayed connected
        QCOMPARE(rig->commandsDelivered(), delivered);
        QCOMPARE(rig->logCount(modeNews), modeNewsAtLeaving);
        QCOMPARE(rig->logCount(stabilisationNews), stabilisationNewsAtLeaving);
        QCOMPARE(rig->tool->stateName(), state);
    }

    // Shown again after leaving by the menu (no Exit): the tool starts afresh, and one request is still
    // one input.
    void showingAgainConnectsOnce() {
        rig->startAfresh();
        rig->show(Screen::SCREENID_V2_GAUGE);
        rig->run(QStringLiteral("next"));
        const int delivered = rig->commandsDelivered();
        const int transitions = rig->transitions();
        rig->plotter.send("command 1 2");
        QTRY_COMPARE_WITH_TIMEOUT(rig->tool->stateName(), QStringLiteral("WaitRemoteStartPassedState"),
                                  testsupport::ANSWER_WAIT_MS);
        QTest::qWait(100); // a second delivery would come right after the first
        QCOMPARE(rig->commandsDelivered(), delivered + 1);
        QCOMPARE(rig->transitions(), transitions + 1);
    }
};

QTEST_MAIN(tst_RemoteStartTest)
#include "tst_RemoteStartTest.moc"
