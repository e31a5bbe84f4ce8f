// scripts/boat-net ends what a boat network runs: "down" returns once the daemons it started, whatever
// else runs in its namespaces (a program started there with "exec", which takes a while to end, and what
// that program started) and the holders of the namespaces have ended; should the network's owner end without
// "down", the holders end it all themselves.
#include "LeftProcesses.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/// Runs scripts/boat-net with `args` in `env` and waits for it; true when it succeeded.
bool boatNet(const QProcessEnvironment& env, const QStringList& args) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(testsupport::scriptsDir() + "/boat-net", args);
    return process.waitForFinished(2 * testsupport::ANSWER_WAIT_MS) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class tst_BoatNet : public QObject {
    Q_OBJECT

private slots:
    void endsEverythingItRuns_data();
    void endsEverythingItRuns();
};

void tst_BoatNet::endsEverythingItRuns_data() {
    QTest::addColumn<bool>("ownerEnds");
    QTest::newRow("down") << false;
    QTest::newRow("the owner ends without down") << true;
}

void tst_BoatNet::endsEverythingItRuns() {
    QFETCH(bool, ownerEnds);
    QTemporaryDir temp;
    const QString net = temp.filePath("net");
    // Everything the network starts inherits this entry; the owner does not.
    const QByteArray mark = "HELMPANEL_BOAT_NET_TEST=" + temp.path().toUtf8();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HELMPANEL_BOAT_NET_TEST", temp.path());
    QProcess owner;
    owner.start("sleep", {"600"});
    QVERIFY(owner.waitForStarted());

    QVERIFY(boatNet(env, {"up", net, "--owner", QString::number(owner.processId())}));
    QVERIFY(boatNet(env, {"add", net, "host", "10.77.0.2"}));
    QVERIFY(boatNet(env, {"avahi", net, "host"}));
    QVERIFY(boatNet(env, {"avahi", net, "boat"}));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(testsupport::scriptsDir() + "/boat-net",
                  {"exec", net, "host", "bash", "-c",
                   // it takes a second to end, and starts a program of its own
                   "trap 'sleep 1; exit 0' TERM; sleep 600 & echo started; wait"});
    QVERIFY(program.waitForReadyRead(testsupport::ANSWER_WAIT_MS));
    const QStringList running = testsupport::processesWithEnvironment(mark);
    for (const char* what : {"boat-net-holder", "dbus-daemon", "avahi-daemon", "sleep 600"})
        QVERIFY2(!running.filter(what).isEmpty(), qPrintable(what + ("\n" + running.join('\n'))));

    if (ownerEnds) {
        owner.kill();
        QVERIFY(owner.waitForFinished());
        QTRY_VERIFY2_WITH_TIMEOUT(testsupport::processesWithEnvironment(mark).isEmpty(),
                                  qPrintable(testsupport::processesWithEnvironment(mark).join('\n')),
                                  testsupport::ANSWER_WAIT_MS);
    } else {
        QVERIFY(boatNet(env, {"down", net}));
        const QStringList left = testsupport::processesWithEnvironment(mark);
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }
    // Ended with the network (already seen while the test waited, or now).
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(testsupport::ANSWER_WAIT_MS));
}

QTEST_GUILESS_MAIN(tst_BoatNet)
#include "tst_BoatNet.moc"
