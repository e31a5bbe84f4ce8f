// HelmPanel of a desktop build started by hand without a sandbox root (none, or one that leads back to the
// machine or is no copy of dev/root): it refuses to start, with one line that names the root it refused
// and says how to run it, before it shows a window, writes a file or runs a device command. Asked for its
// usage, it answers and does nothing else.
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using testsupport::RefusedRoot;

namespace {

struct Ended {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// As root, it runs as a user who may change nothing of the machine's (a program that failed to refuse could
// then write no device file), from a copy in a folder that user may enter.
Ended runHelmPanel(const QStringList& args, const QString& workingDirectory, const QString& setpriv) {
    Ended ended;
    QTemporaryDir copy;
    if (!QFile::setPermissions(copy.path(), QFileDevice::Permissions(0x7755)))
        return ended;
    const QString helmPanel = copy.filePath("HelmPanel");
    if (!QFile::copy(QStringLiteral(HELMPANEL_PROGRAM), helmPanel) ||
        !QFile::setPermissions(helmPanel, QFileDevice::Permissions(0x7755)))
        return ended;
    QProcess program;
    program.setWorkingDirectory(workingDirectory);
    if (::geteuid() == 0)
        program.start(setpriv,
                      QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", helmPanel} + args);
    else
        program.start(helmPanel, args);
    ended.finished = program.waitForFinished(testsupport::ANSWER_WAIT_MS);
    if (!ended.finished) {
        program.kill();
        program.waitForFinished();
    }
    ended.exitCode = program.exitCode();
    ended.out = program.readAllStandardOutput();
    ended.err = program.readAllStandardError();
    return ended;
}

// The machine as a refused start finds it: stand-ins for its device tools, an empty CAN bus and the
// refused root, set in the environment.
struct Machine {
    explicit Machine(RefusedRoot::Kind refused) : root(refused) { root.apply(); }
    bool isValid() const { return desktop.isValid() && root.isValid(); }
    // Empty when the program left all of it alone, else what it did.
    QString whatWasDone() const {
        QStringList done = desktop.calls() + root.calls();
        if (!root.untouched())
            done << QStringLiteral("changed the root's folder");
        if (!QDir(bus.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            done << QStringLiteral("opened the CAN bus");
        return done.join('\n');
    }

    testsupport::TempCanBus bus;
    testsupport::NoSandboxRoot desktop;
    RefusedRoot root;
};

} // namespace

class TestHelmPanelWithoutRoot : public QObject {
    Q_OBJECT
private slots:
    // Looked for before the tests give the process a PATH of stand-ins.
    void initTestCase() { m_setpriv = QStandardPaths::findExecutable("setpriv"); }
    void refusesToStart_data();
    void refusesToStart();
    void answersItsUsage_data();
    void answersItsUsage();

private:
    QString m_setpriv;
};

void TestHelmPanelWithoutRoot::refusesToStart_data() {
    RefusedRoot::addRows();
}

void TestHelmPanelWithoutRoot::refusesToStart() {
    QFETCH(RefusedRoot::Kind, refused);
    const Machine machine(refused);
    QVERIFY(machine.isValid());
    const RefusedRoot& root = machine.root;
    const Ended ended = runHelmPanel({}, root.workingDirectory(), m_setpriv);
    QVERIFY2(ended.finished, "HelmPanel started");
    QCOMPARE(ended.exitCode, 1);
    const QByteArray& error = ended.err;
    const QByteArray refusal =
        "HelmPanel: not started: a desktop build acts on a device only inside a sandbox root";
    const QByteArray why =
        root.root().isNull() ? QByteArray() : ", and HELMPANEL_ROOT=" + root.named() + " is none (";
    QVERIFY2(error.startsWith(refusal + why) &&
                 error.contains(
                     ": set HELMPANEL_ROOT to a folder made by scripts/make-sandbox-root (scripts/run") &&
                 error.count('\n') == 1 && error.endsWith('\n'),
             error.constData());
    QVERIFY(ended.out.isEmpty());
    const QString done = machine.whatWasDone();
    QVERIFY2(done.isEmpty(), qPrintable(done));
}

void TestHelmPanelWithoutRoot::answersItsUsage_data() {
    QTest::addColumn<RefusedRoot::Kind>("refused");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help, root unset") << RefusedRoot::Unset << QStringList{"--help"} << 0;
    QTest::newRow("-h, a link to \"/\"") << RefusedRoot::LinkToSlash << QStringList{"-h"} << 0;
    QTest::newRow("--help, a system's tree") << RefusedRoot::SystemTree << QStringList{"--help"} << 0;
    QTest::newRow("--help after a Qt option, a folder that does not exist")
        << RefusedRoot::Missing << QStringList{"-platform", "offscreen", "--help"} << 0;
    // Without a root it does not start, whatever it is given.
    QTest::newRow("an unknown option, a system's tree")
        << RefusedRoot::SystemTree << QStringList{"--bogus"} << 1;
}

void TestHelmPanelWithoutRoot::answersItsUsage() {
    QFETCH(RefusedRoot::Kind, refused);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    const Machine machine(refused);
    QVERIFY(machine.isValid());
    const RefusedRoot& root = machine.root;
    const Ended ended = runHelmPanel(args, root.workingDirectory(), m_setpriv);
    QVERIFY2(ended.finished, "HelmPanel started");
    QCOMPARE(ended.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(ended.out.startsWith("usage: HelmPanel ") && ended.out.contains("HELMPANEL_ROOT"),
                 ended.out.constData());
        QVERIFY2(ended.err.isEmpty(), ended.err.constData());
    } else {
        QVERIFY2(ended.err.startsWith("HelmPanel: not started: "), ended.err.constData());
    }
    const QString done = machine.whatWasDone();
    QVERIFY2(done.isEmpty(), qPrintable(done));
}

QTEST_GUILESS_MAIN(TestHelmPanelWithoutRoot)
#include "tst_HelmPanelWithoutRoot.moc"
