// HelmPanel of a desktop build started by hand without a sandbox root: it refuses to start, with one line
// that says how to run it, before it shows a window, writes a file or runs a device command.
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestHelmPanelWithoutRoot : public QObject {
    Q_OBJECT
private slots:
    void refusesToStart_data();
    void refusesToStart();
};

void TestHelmPanelWithoutRoot::refusesToStart_data() {
    QTest::addColumn<QByteArray>("root"); // HELMPANEL_ROOT; null: unset
    QTest::newRow("root unset") << QByteArray();
    QTest::newRow("root \"/\" given") << QByteArray("/");
}

void TestHelmPanelWithoutRoot::refusesToStart() {
    QFETCH(QByteArray, root);
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    testsupport::TempCanBus bus;
    testsupport::NoSandboxRoot desktop;
    QVERIFY(desktop.isValid());
    if (!root.isNull())
        qputenv("HELMPANEL_ROOT", root);
    // As root, it runs as a user who may change nothing of the machine's (a program that failed to refuse
    // could then write no device file), from a copy in a folder that user may enter.
    QTemporaryDir work;
    QVERIFY(QFile::setPermissions(work.path(), QFileDevice::Permissions(0x7777)));
    QTemporaryDir copy;
    QVERIFY(QFile::setPermissions(copy.path(), QFileDevice::Permissions(0x7755)));
    const QString helmPanel = copy.filePath("HelmPanel");
    QVERIFY(QFile::copy(QStringLiteral(HELMPANEL_PROGRAM), helmPanel));
    QVERIFY(QFile::setPermissions(helmPanel, QFileDevice::Permissions(0x7755)));
    QProcess program;
    program.setWorkingDirectory(work.path());
    if (::geteuid() == 0)
        program.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", helmPanel});
    else
        program.start(helmPanel, QStringList{});
    QVERIFY2(program.waitForFinished(testsupport::ANSWER_WAIT_MS), "HelmPanel started");
    QCOMPARE(program.exitCode(), 1);
    const QByteArray error = program.readAllStandardError();
    QVERIFY2(
        error.startsWith("HelmPanel: not started: a desktop build acts on a device only inside a sandbox "
                         "root: set HELMPANEL_ROOT") &&
            error.contains("scripts/run") && error.count('\n') == 1 && error.endsWith('\n'),
        error.constData());
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QVERIFY(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY2(desktop.calls().isEmpty(), qPrintable(desktop.calls().join('\n')));
}

QTEST_GUILESS_MAIN(TestHelmPanelWithoutRoot)
#include "tst_HelmPanelWithoutRoot.moc"
