// HelmPanel of a desktop build started by hand without a sandbox root: it refuses to start, with one line
// that says how to run it, before it shows a window, writes a file or runs a device command.
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
    testsupport::TempCanBus bus;
    testsupport::NoSandboxRoot desktop;
    QVERIFY(desktop.isValid());
    if (!root.isNull())
        qputenv("HELMPANEL_ROOT", root);
    QTemporaryDir work;
    QProcess program;
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(HELMPANEL_PROGRAM), QStringList{});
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
