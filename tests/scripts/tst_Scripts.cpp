// The smaller scripts as a user meets them: their usage when asked for or after a mistake (a text of its
// own, not lines of the script, and an answer even without a command, before anything is installed, built
// or translated), scripts/fuzz --list before anything is built, scripts/with-xvfb inside a network
// namespace beside another X server of this machine, what scripts/install-deps and scripts/test check
// before they install or build anything, the tests' temporary files that scripts/test removes however its
// run ends, and no signal lost to bash while a script's traps are set.
#include "HeldDisplay.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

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

// Stand-ins that note a call in STUB_RECORD, first on the PATH, for what installs, builds, tests or
// translates.
bool writeStandIns(const QString& folder, const QStringList& tools, const QByteArray& then = {}) {
    if (!QDir().mkpath(folder))
        return false;
    for (const QString& tool : tools) {
        QFile stub(folder + "/" + tool);
        if (!stub.open(QIODevice::WriteOnly) ||
            stub.write("#!/bin/sh\necho \"$(basename \"$0\") $*\" >>\"$STUB_RECORD\"\n" + then) < 0 ||
            !stub.setPermissions(QFileDevice::Permissions(0x7755)))
            return false;
    }
    return true;
}

QStringList recorded(const QString& record) {
    QFile calls(record);
    return calls.open(QIODevice::ReadOnly)
               ? QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts)
               : QStringList();
}

// A folder of links to every program on the PATH but those named.
bool pathWithout(const QString& folder, const QStringList& left) {
    if (!QDir().mkpath(folder))
        return false;
    for (const QString& dir : qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts)) {
        for (const QFileInfo& program : QDir(dir).entryInfoList(QDir::Files | QDir::System)) {
            const QString link = folder + "/" + program.fileName();
            if (!left.contains(program.fileName()) && !QFileInfo::exists(link) &&
                !QFile::link(program.absoluteFilePath(), link))
                return false;
        }
    }
    return true;
}

// The lines of a shell script that run while one of its signal traps is set: from a `trap '...' INT`
// (TERM, HUP) to the end of the block it stands in, and the bodies of the script's functions they call.
QStringList linesUnderSignalTraps(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    static const QRegularExpression comment(QStringLiteral(R"((^|\s)#.*$)"));
    for (QString& line : lines)
        line.remove(comment);
    const auto leading = [](const QString& line) {
        int n = 0;
        while (n < line.size() && line.at(n).isSpace())
            ++n;
        return n;
    };
    static const QRegularExpression definition(
        QStringLiteral(R"(^(\s*)([A-Za-z_][A-Za-z0-9_]*)\(\)\s*\{\s*$)"));
    QHash<QString, QStringList> functions;
    for (int i = 0; i < lines.size(); ++i) {
        const auto match = definition.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const QString end = match.captured(1) + "}";
        QStringList body;
        for (int j = i + 1; j < lines.size() && lines[j] != end; ++j)
            body << QStringLiteral("%1:%2: %3").arg(path).arg(j + 1).arg(lines[j]);
        functions.insert(match.captured(2), body);
    }
    static const QRegularExpression trap(QStringLiteral(R"(^(\s*)trap\s+'([^']+)'\s+(INT|TERM|HUP)\b)"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    QStringList armed;
    QSet<QString> called;
    for (int i = 0; i < lines.size(); ++i) {
        const auto match = trap.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const int depth = match.captured(1).size();
        for (int j = i + 1; j < lines.size(); ++j) {
            if (!lines[j].trimmed().isEmpty() && leading(lines[j]) < depth)
                break;
            armed << QStringLiteral("%1:%2: %3").arg(path).arg(j + 1).arg(lines[j]);
        }
    }
    // What the armed lines call, and what that calls.
    for (int k = 0; k < armed.size(); ++k) {
        for (auto it = word.globalMatch(armed[k].section(": ", 1)); it.hasNext();) {
            const QString name = it.next().captured();
            if (functions.contains(name) && !called.contains(name)) {
                called.insert(name);
                armed << functions.value(name);
            }
        }
    }
    return armed;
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
    void installDepsChecksNodeFirst_data();
    void installDepsChecksNodeFirst();
    void testNeedsRootBeforeAnything();
    void testRemovesTheTestsTemporaryFiles_data();
    void testRemovesTheTestsTemporaryFiles();
    void noCommandSubstitutionUnderSignalTraps();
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
    QTest::newRow("install-deps --help") << "install-deps" << QStringList{"--help"} << 0;
    QTest::newRow("install-deps -h") << "install-deps" << QStringList{"-h"} << 0;
    QTest::newRow("install-deps, unknown option") << "install-deps" << QStringList{"--bogus"} << 2;
    QTest::newRow("with-xvfb --help") << "with-xvfb" << QStringList{"--help"} << 0;
    QTest::newRow("with-xvfb -h") << "with-xvfb" << QStringList{"-h"} << 0;
    QTest::newRow("with-xvfb, unknown option") << "with-xvfb" << QStringList{"--bogus", "true"} << 2;
    QTest::newRow("in-netns, unknown option") << "in-netns" << QStringList{"--bogus"} << 2;
    QTest::newRow("test, unknown option") << "test" << QStringList{"--bogus"} << 2;
    QTest::newRow("test, an option ctest runs everything without")
        << "test" << QStringList{"--test-dir", "x"} << 2;
    QTest::newRow("test, a word that is no option") << "test" << QStringList{"tst_DatabaseService"} << 2;
    QTest::newRow("test, an option without its value") << "test" << QStringList{"-j", "2", "-R"} << 2;
    QTest::newRow("fuzz --help") << "fuzz" << QStringList{"--help"} << 0;
    QTest::newRow("fuzz, unknown option") << "fuzz" << QStringList{"--bogus"} << 2;
    QTest::newRow("fuzz, seconds that are no number") << "fuzz" << QStringList{"fuzz_IniFiles", "soon"} << 2;
    QTest::newRow("run --help") << "run" << QStringList{"--help"} << 0;
    QTest::newRow("run, unknown option") << "run" << QStringList{"--bogus"} << 2;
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

void tst_Scripts::installDepsChecksNodeFirst_data() {
    QTest::addColumn<QString>("node"); // what `node --version` says; empty: no node
    QTest::addColumn<bool>("npm");
    QTest::newRow("Debian 12's Node.js 18, with npm") << "v18.19.0" << true;
    QTest::newRow("Node.js 20 without npm") << "v20.20.2" << false;
    QTest::newRow("no Node.js") << "" << false;
}

void tst_Scripts::installDepsChecksNodeFirst() {
    QFETCH(QString, node);
    QFETCH(bool, npm);
    QTemporaryDir temp;
    const QString record = temp.filePath("calls");
    QVERIFY(writeStandIns(temp.filePath("stubs"), {"apt-get", "dpkg-query", "sudo"}));
    if (npm)
        QVERIFY(writeStandIns(temp.filePath("stubs"), {"npm"}));
    if (!node.isEmpty())
        QVERIFY(writeStandIns(temp.filePath("stubs"), {"node"}, "echo " + node.toUtf8() + "\n"));
    QVERIFY(pathWithout(temp.filePath("path"), {"node", "nodejs", "npm", "npx", "corepack"}));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", temp.filePath("stubs") + ":" + temp.filePath("path"));
    env.insert("STUB_RECORD", record);
    const Finished finished = runScript("install-deps", {}, env);
    QVERIFY(finished.ended);
    QCOMPARE(finished.exitCode, 1);
    // One line that says what it found and what to install, before it asks Debian or npm for anything.
    const QString found = (node.isEmpty() ? "no node" : node) + (npm ? ", npm" : ", no npm");
    QVERIFY2(finished.err.startsWith(
                 "install-deps: needs Node.js 20 or later with npm (found: " + found.toUtf8() + ")") &&
                 finished.err.contains("install Node.js 20 or later with npm") &&
                 finished.err.count('\n') == 1,
             finished.err.constData());
    QVERIFY2(recorded(record).filter(QRegularExpression("^(apt-get|dpkg-query|sudo|npm) ")).isEmpty(),
             qPrintable(recorded(record).join('\n')));
}

void tst_Scripts::testNeedsRootBeforeAnything() {
    // scripts/test in a copy of the repository that a user who may change nothing can read; what it would
    // install, build or test with are stand-ins.
    QTemporaryDir temp;
    QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(QDir().mkpath(temp.filePath("repo/scripts")));
    QVERIFY(QFile::copy(testsupport::scriptsDir() + "/test", temp.filePath("repo/scripts/test")));
    for (const QString& folder : {temp.filePath("repo"), temp.filePath("repo/scripts")})
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
    const QString record = temp.filePath("calls");
    QVERIFY(
        writeStandIns(temp.filePath("stubs"), {"apt-get", "dpkg-query", "npm", "cmake", "ctest", "unshare"}));
    QFile calls(record);
    QVERIFY(calls.open(QIODevice::WriteOnly) && calls.setPermissions(QFileDevice::Permissions(0x7666)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", temp.filePath("stubs") + ":" + env.value("PATH"));
    env.insert("STUB_RECORD", record);
    env.insert("BUILD_DIR", temp.filePath("build"));
    QProcess test;
    test.setProcessEnvironment(env);
    test.setWorkingDirectory(temp.path());
    const QStringList command{temp.filePath("repo/scripts/test"), "-R", "^tst_DatabaseService$"};
    if (::geteuid() == 0)
        test.start(QStandardPaths::findExecutable("setpriv"),
                   QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + command);
    else
        test.start(command.first(), command.mid(1));
    QVERIFY(test.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(test.exitCode(), 1);
    const QByteArray error = test.readAllStandardError();
    QVERIFY2(error ==
                 "test: needs root for the network namespaces the tests run in (e.g. sudo scripts/test)\n",
             error.constData());
    QVERIFY2(recorded(record).isEmpty(), qPrintable(recorded(record).join('\n')));
    QVERIFY(!QFile::exists(temp.filePath("build")));
}

void tst_Scripts::testRemovesTheTestsTemporaryFiles_data() {
    QTest::addColumn<QString>("ending"); // how the tests' run ends
    QTest::addColumn<int>("exitCode");
    QTest::newRow("every test passes") << "pass" << 0;
    QTest::newRow("a test fails") << "fail" << 8;
    QTest::newRow("Ctrl-C while the tests run") << "interrupted" << 130;
}

void tst_Scripts::testRemovesTheTestsTemporaryFiles() {
    QFETCH(QString, ending);
    QFETCH(int, exitCode);
    // The build is a stand-in; the tests are a ctest that leaves a test's folder in its TMPDIR, as an
    // interrupted test does, and says where.
    QTemporaryDir temp;
    const QString record = temp.filePath("calls");
    QVERIFY(writeStandIns(temp.filePath("stubs"), {"cmake", "apt-get", "npm"}));
    QVERIFY(writeStandIns(temp.filePath("stubs"), {"ctest"},
                          "echo \"$TMPDIR\" >\"$STUB_TMPDIR\"\n"
                          "mkdir \"$TMPDIR/tst_Left-123456\" && echo left >\"$TMPDIR/tst_Left-123456/file\"\n"
                          "case $STUB_ENDING in\n"
                          "fail) exit 8 ;;\n"
                          "interrupted) touch \"$STUB_TMPDIR.ready\"; exec sleep 60 ;;\n"
                          "esac\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", temp.filePath("stubs") + ":" + env.value("PATH"));
    env.insert("STUB_RECORD", record);
    env.insert("STUB_TMPDIR", temp.filePath("tmpdir"));
    env.insert("STUB_ENDING", ending);
    env.insert("BUILD_DIR", temp.filePath("build"));
    QProcess test;
    test.setProcessEnvironment(env);
    // In a session of its own, so that a Ctrl-C reaches the whole run as a terminal's does.
    test.start(QStandardPaths::findExecutable("setsid"),
               {testsupport::scriptsDir() + "/test", "-R", "^tst_DatabaseService$"});
    QVERIFY(test.waitForStarted());
    if (ending == "interrupted") {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(temp.filePath("tmpdir.ready")), testsupport::ANSWER_WAIT_MS);
        QCOMPARE(::kill(-pid_t(test.processId()), SIGINT), 0);
    }
    QVERIFY(test.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(test.exitCode(), exitCode);
    QFile said(temp.filePath("tmpdir"));
    QVERIFY(said.open(QIODevice::ReadOnly));
    const QString tmpdir = QString::fromLocal8Bit(said.readAll()).trimmed();
    QVERIFY2(!tmpdir.isEmpty() && QFileInfo(tmpdir).path() == QDir::tempPath(),
             qPrintable("the tests' TMPDIR: " + tmpdir));
    QVERIFY2(!QFileInfo::exists(tmpdir), qPrintable(tmpdir + " is left"));
}

void tst_Scripts::noCommandSubstitutionUnderSignalTraps() {
    // Bash 5.2 can fail to parse a trap's command when its signal comes while it expands a $(...) or a
    // <(...) ("trap: line 2: unexpected EOF while looking for matching `)'"), and the signal is lost.
    QStringList found;
    for (const QFileInfo& script : QDir(testsupport::scriptsDir()).entryInfoList(QDir::Files)) {
        const QStringList lines = linesUnderSignalTraps(script.filePath());
        found << lines.filter(QRegularExpression(R"([$<]\()"));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    // The scripts with signal traps are looked at.
    QVERIFY(!linesUnderSignalTraps(testsupport::scriptsDir() + "/run").isEmpty());
    QVERIFY(!linesUnderSignalTraps(testsupport::scriptsDir() + "/test").isEmpty());
}

QTEST_GUILESS_MAIN(tst_Scripts)
#include "tst_Scripts.moc"
