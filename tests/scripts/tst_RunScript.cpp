// scripts/run as a user meets it, with the program already built (--no-build): its help, the simulated
// gyro's replies on the terminal (a bad command answered, the gyro going on), its end on Ctrl-C or
// SIGTERM (a closing line, the display stopped cleanly, and the temporary run folder gone), and the display
// as the boat's side reaches it: its broker by MQTT and by MQTT over WebSockets, and, with --modbus, its
// alarm registers.
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

QString runScript() {
    return QDir::cleanPath(testsupport::toolsDir() + "/../scripts/run");
}

/// Reads the script's standard output until `text` appears; false after `ms`.
bool waitForOutput(QProcess& process, QByteArray& output, const QByteArray& text, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(text)) {
        if (clock.elapsed() > ms || process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    return true;
}

QString sourceDir() {
    return QDir::cleanPath(testsupport::toolsDir() + "/..");
}

/// The environment of a run: this build, temporary folders under `temp`, a private Xvfb screen.
QProcessEnvironment runEnvironment(const QString& temp) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BUILD_DIR", HELMPANEL_BUILD_DIR);
    env.insert("TMPDIR", temp);
    env.remove("DISPLAY"); // a private Xvfb screen, never the developer's desktop
    env.remove("RUN_DIR");
    return env;
}

/// What `argv` writes on its standard output, run in the boat's namespace of the run's network `net`.
QByteArray fromTheBoat(const QString& net, const QStringList& argv) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(testsupport::scriptsDir() + "/boat-net", QStringList{"exec", net, "boat"} + argv);
    if (!process.waitForFinished(testsupport::ANSWER_WAIT_MS)) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

/// The script under test; should a check fail, it is stopped as a user would stop it, so that it takes
/// its display, peer and broker along.
class RunProcess : public QProcess {
public:
    ~RunProcess() override {
        if (state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(processId()), SIGTERM);
        waitForFinished(30000);
    }
};

} // namespace

class tst_RunScript : public QObject {
    Q_OBJECT

private slots:
    void answersHelp_data();
    void answersHelp();
    void endsCleanlyOnSignal_data();
    void endsCleanlyOnSignal();
    void theBoatReachesTheDisplay();
};

void tst_RunScript::answersHelp_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help") << "--help" << 0;
    QTest::newRow("-h") << "-h" << 0;
    QTest::newRow("unknown option") << "--bogus" << 2;
}

void tst_RunScript::answersHelp() {
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QProcess run;
    run.start(runScript(), {argument});
    QVERIFY(run.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(run.exitCode(), exitCode);
    // Help goes to standard output when asked for, to standard error after a mistake.
    const QByteArray text = exitCode == 0 ? run.readAllStandardOutput() : run.readAllStandardError();
    QVERIFY2(text.startsWith("usage: scripts/run") && text.contains("RUN_DIR"), text.constData());
}

void tst_RunScript::endsCleanlyOnSignal_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("runDirGiven");
    QTest::addColumn<QByteArray>("closing");
    QTest::newRow("Ctrl-C, temporary folder") << int(SIGINT) << false << QByteArray("run: stopped on SIGINT");
    QTest::newRow("SIGTERM, RUN_DIR kept") << int(SIGTERM) << true << QByteArray("run: stopped on SIGTERM");
}

void tst_RunScript::endsCleanlyOnSignal() {
    QFETCH(int, signal);
    QFETCH(bool, runDirGiven);
    QFETCH(QByteArray, closing);
    QTemporaryDir temp;
    const QString runDir = temp.path() + "/kept-run";
    QProcessEnvironment env = runEnvironment(temp.path());
    if (runDirGiven)
        env.insert("RUN_DIR", runDir);
    RunProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.start(runScript(), {"--no-build"});
    QByteArray output;
    QVERIFY2(waitForOutput(run, output, "gyro: SD1 display version"),
             output.constData()); // the display talks

    run.write("roll abc\nroll 4.5\n");
    QVERIFY2(waitForOutput(run, output, "gyro: ok roll 4.5"), output.constData());
    QVERIFY2(output.contains("gyro: bad command: roll abc"), output.constData());

    ::kill(pid_t(run.processId()), signal);
    QVERIFY(run.waitForFinished(30000));
    output += run.readAllStandardOutput();
    QVERIFY2(output.contains(closing + "; HelmPanel's status 0;"), output.constData());

    const QStringList left = QDir(temp.path()).entryList({"helmpanel-run.*"}, QDir::Dirs);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    QCOMPARE(QFile::exists(runDir + "/helmpanel.log"), runDirGiven);
}

void tst_RunScript::theBoatReachesTheDisplay() {
    QTemporaryDir temp;
    RunProcess run;
    run.setProcessEnvironment(runEnvironment(temp.path()));
    run.start(runScript(), {"--no-build", "--modbus"});
    QByteArray output;
    QVERIFY2(waitForOutput(run, output, "gyro: SD1 display version"), output.constData());
    const QString net =
        QRegularExpression("run: boat network NET=(\\S+):").match(QString::fromUtf8(output)).captured(1);
    QVERIFY2(!net.isEmpty(), output.constData());
    run.write("alarms 12 40\n");

    // The broker, from the boat: plain MQTT on the display's address, and WebSockets on the advertised port.
    const QJsonObject status =
        QJsonDocument::fromJson(fromTheBoat(net, {"mosquitto_sub", "-h", "10.77.0.2", "-t",
                                                  "quellmark/status/1", "-C", "1", "-W", "10"}))
            .object();
    QVERIFY(!status.isEmpty());
    const QByteArray overWebSockets =
        fromTheBoat(net, {"timeout", "5", "node", sourceDir() + "/node_modules/mqtt/bin/sub.js", "-l", "ws",
                          "-h", "10.77.0.2", "-p", "9001", "-t", "quellmark/status/1"});
    QVERIFY2(!QJsonDocument::fromJson(overWebSockets.split('\n').first()).object().isEmpty(),
             overWebSockets.constData());

    // The alarm registers, switched on by --modbus: the gyro's instance 1 with its two codes.
    const QStringList mbpoll{"mbpoll", "-m", "tcp", "-a",    "1",  "-0", "-r", "1",
                             "-c",     "2",  "-t",  "4:hex", "-1", "-o", "2",  "10.77.0.2"};
    const QRegularExpression registers("\\[1\\]:\\s+0x120C\\s+\\[2\\]:\\s+0x2800",
                                       QRegularExpression::CaseInsensitiveOption);
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(fromTheBoat(net, mbpoll)).contains(registers),
                             testsupport::ANSWER_WAIT_MS);

    ::kill(pid_t(run.processId()), SIGINT);
    QVERIFY(run.waitForFinished(30000));
    output += run.readAllStandardOutput();
    QVERIFY2(output.contains("; HelmPanel's status 0;"), output.constData());
}

QTEST_GUILESS_MAIN(tst_RunScript)
#include "tst_RunScript.moc"
