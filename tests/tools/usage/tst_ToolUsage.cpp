// The tools as a user meets them: -h or --help answers with the usage on standard output and status 0, an
// option the tool does not know (or one without its value) with the usage on standard error and status 2,
// before the tool starts anything: it joins no bus, writes no file and waits for nothing.
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_ToolUsage : public QObject {
    Q_OBJECT

private slots:
    void answersWithItsUsage_data();
    void answersWithItsUsage();
};

void tst_ToolUsage::answersWithItsUsage_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    const QString networkNode = QStringLiteral(NETWORK_NODE_PATH);
    const QString n2kNode = QStringLiteral(N2K_NODE_PATH);
    const QString contactSheet = QStringLiteral(CONTACT_SHEET_PATH);
    const QString echoPeer = QStringLiteral("can_echo_peer.py");
    QTest::newRow("network-node --help") << networkNode << QStringList{"--help"} << 0;
    QTest::newRow("network-node -h") << networkNode << QStringList{"-h"} << 0;
    QTest::newRow("network-node, unknown option") << networkNode << QStringList{"--bogus"} << 2;
    QTest::newRow("network-node, --set without its value") << networkNode << QStringList{"--set"} << 2;
    QTest::newRow("n2k-node --help") << n2kNode << QStringList{"--help"} << 0;
    QTest::newRow("n2k-node -h, after an option") << n2kNode << QStringList{"--unique", "3", "-h"} << 0;
    QTest::newRow("n2k-node, unknown option") << n2kNode << QStringList{"--bogus"} << 2;
    QTest::newRow("n2k-node, --unique without its value") << n2kNode << QStringList{"--unique"} << 2;
    QTest::newRow("n2k-node, an address beyond 253") << n2kNode << QStringList{"--address", "300"} << 2;
    QTest::newRow("helmpanel_contact_sheet --help") << contactSheet << QStringList{"--help"} << 0;
    QTest::newRow("helmpanel_contact_sheet, unknown option") << contactSheet << QStringList{"--bogus"} << 2;
    QTest::newRow("can_echo_peer.py --help") << echoPeer << QStringList{"--help"} << 0;
    QTest::newRow("can_echo_peer.py, unknown option") << echoPeer << QStringList{"--bogus"} << 2;
}

void tst_ToolUsage::answersWithItsUsage() {
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    testsupport::TempCanBus bus;
    QTemporaryDir work;
    QProcess process;
    process.setWorkingDirectory(work.path());
    const bool python = tool.endsWith(".py");
    // Its standard input stays open: a tool that started would wait for commands.
    if (python)
        process.start("python3", QStringList{testsupport::toolsDir() + "/" + tool} + args);
    else
        process.start(tool, args);
    const bool ended = process.waitForFinished(testsupport::ANSWER_WAIT_MS);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    QVERIFY2(ended, "it started instead of answering");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    const QByteArray usage = "usage: " + QFileInfo(tool).fileName().toUtf8() + " ";
    // Asked for, on standard output; after a mistake, on standard error (where an application of Qt may
    // have said something as it started).
    if (exitCode == 0) {
        QVERIFY2(out.startsWith(usage) && err.isEmpty(), (out + err).constData());
    } else {
        QVERIFY2(err.contains(usage) && out.isEmpty(), (out + err).constData());
    }
    QVERIFY2(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             qPrintable(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
    QVERIFY2(QDir(bus.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             qPrintable(QDir(bus.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
}

QTEST_GUILESS_MAIN(tst_ToolUsage)
#include "tst_ToolUsage.moc"
