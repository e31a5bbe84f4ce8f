// The smaller scripts as a user meets them: their usage when asked for or after a mistake (a text of its
// own, not lines of the script, and an answer even without a command, before anything is installed, built
// or translated), scripts/fuzz --list before anything is built, and scripts/with-xvfb inside a network
// namespace beside another X server of this machine.
#include "HeldDisplay.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Finished {
    bool ended = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs scripts/`script` with `args` in `env` for at most 30 s; a script that has not ended by then is
/// killed.
Finished runScript(const QString& script, const QStringList& args,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(testsupport::scriptsDir() + "/" + script, args);
    Finished finished;
    finished.ended = process.waitForFinished(testsupport::ANSWER_WAIT_MS);
    if (!finished.ended) {
        process.kill();
        process.waitForFinished();
    }
    finished.exitCode = process.exitCode();
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    return finished;
}

} // namespace

class tst_Scripts : public QObject {
    Q_OBJECT

private slots:
    void answersWithItsUsage_data();
    void answersWithItsUsage();
    void fuzzListsTheTargetsBeforeTheyAreBuilt();
    void withXvfbLeavesOtherServersDisplaysAlone_data();
    void withXvfbLeavesOtherServersDisplaysAlone();
};

void tst_Scripts::answersWithItsUsage_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("in-netns, no command") << "in-netns" << QStringList{} << 2;
    QTest::newRow("in-netns --help") << "in-netns" << QStringList{"--help"} << 0;
    QTest::newRow("with-xvfb, no command") << "with-xvfb" << QStringList{} << 2;
    QTest::newRow("make-sandbox-root, no folder") << "make-sandbox-root" << QStringList{} << 2;
    QTest::newRow("make-sandbox-root, unknown option") << "make-sandbox-root" << QStringList{"--bogus"} << 2;
    QTest::newRow("make-sandbox-root --help") << "make-sandbox-root" << QStringList{"--help"} << 0;
    QTest::newRow("check-translations, unknown option")
        << "check-translations" << QStringList{"--bogus"} << 2;
    QTest::newRow("check-translations --help") << "check-translations" << QStringList{"--help"} << 0;
    QTest::newRow("boat-net, no command") << "boat-net" << QStringList{} << 2;
    QTest::newRow("boat-net --help") << "boat-net" << QStringList{"--help"} << 0;
    QTest::newRow("test --help") << "test" << QStringList{"--help"} << 0;
    QTest::newRow("test -h, after a ctest option") << "test" << QStringList{"-N", "-h"} << 0;
    QTest::newRow("update-translations --help") << "update-translations" << QStringList{"--help"} << 0;
    QTest::newRow("update-translations -h") << "update-translations" << QStringList{"-h"} << 0;
    QTest::newRow("update-translations, unknown option")
        << "update-translations" << QStringList{"--bogus"} << 2;
}

void tst_Scripts::answersWithItsUsage() {
    QFETCH(QString, script);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    // Stand-ins that note a call first on the PATH, for what installs, builds, tests or translates; a
    // build folder that is not there yet.
    QTemporaryDir temp;
    QVERIFY(QDir(temp.path()).mkdir("bin"));
    const QString record = temp.filePath("calls");
    for (const char* tool : {"apt-get", "npm", "cmake", "ctest", "lupdate"}) {
        QFile stub(temp.filePath(QStringLiteral("bin/") + tool));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\necho \"$(basename \"$0\") $*\" >>\"$STUB_RECORD\"\n");
        stub.close();
        QVERIFY(stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", temp.filePath("bin") + ":" + env.value("PATH"));
    env.insert("STUB_RECORD", record);
    env.insert("BUILD_DIR", temp.filePath("build"));
    const Finished finished = runScript(script, args, env);
    QVERIFY2(finished.ended, "still running after 30 s");
    QFile calls(record);
    if (calls.open(QIODevice::ReadOnly))
        QFAIL(calls.readAll().constData());
    QVERIFY(!QFile::exists(temp.filePath("build")));
    QCOMPARE(finished.exitCode, exitCode);
    // Asked for, on standard output; after a mistake, on standard error and nothing else.
    const QByteArray text = exitCode == 0 ? finished.out : finished.err;
    QVERIFY2(text.startsWith("usage: scripts/" + script.toUtf8() + " "), text.constData());
    QVERIFY2(!text.contains("set -euo") && !text.contains(": line "), text.constData());
    QVERIFY2((exitCode == 0 ? finished.err : finished.out).isEmpty(), finished.out + finished.err);
}

void tst_Scripts::fuzzListsTheTargetsBeforeTheyAreBuilt() {
    // Every target has its seeds in a folder corpus/<target> of the tests.
    QStringList targets;
    QDirIterator folders(QDir::cleanPath(testsupport::scriptsDir() + "/../tests"),
                         QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QFileInfo folder(folders.next());
        if (QFileInfo(folder.path()).fileName() == "corpus")
            targets << folder.fileName();
    }
    targets.sort();
    QVERIFY(!targets.isEmpty());

    QTemporaryDir emptyBuild;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BUILD_DIR", emptyBuild.path());
    const Finished finished = runScript("fuzz", {"--list"}, env);
    QVERIFY(finished.ended);
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(QString::fromUtf8(finished.out).split('\n', Qt::SkipEmptyParts), targets);
    QVERIFY2(finished.err.contains("not built yet"), finished.err.constData());
    QVERIFY(QDir(emptyBuild.path()).isEmpty()); // a list builds nothing
}

void tst_Scripts::withXvfbLeavesOtherServersDisplaysAlone_data() {
    testsupport::HeldDisplay::addRows();
}

void tst_Scripts::withXvfbLeavesOtherServersDisplaysAlone() {
    QFETCH(testsupport::HeldDisplay::By, by);
    const testsupport::HeldDisplay held(by);
    QVERIFY(held.number() >= 0);

    // In a network namespace of its own, as the tests run.
    const Finished finished =
        runScript("in-netns", {testsupport::scriptsDir() + "/with-xvfb", "sh", "-c", "echo \"$DISPLAY\""});
    QVERIFY(finished.ended);
    QCOMPARE(finished.exitCode, 0);
    const QString display = QString::fromUtf8(finished.out).trimmed();
    QVERIFY2(display.startsWith(':'), qPrintable(display + finished.err));
    QVERIFY2(display.mid(1).toInt() != held.number(), qPrintable(display));
    QVERIFY(held.isIntact());
}

QTEST_GUILESS_MAIN(tst_Scripts)
#include "tst_Scripts.moc"
