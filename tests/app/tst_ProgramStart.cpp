// The program's own start (app/main.cpp, in helmpanel_start_probe): the style it gives the application is
// the panel's, over the style the application chose. A test that installs the style itself would not see
// a start that left it out. On the xcb platform of the test's own Xvfb screen, whose button boxes give
// stock icons and keep room for them.
#include "SandboxRoot.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

class tst_ProgramStart : public QObject {
    Q_OBJECT
private slots:
    void thePanelsStyleOverTheChosenOne_data();
    void thePanelsStyleOverTheChosenOne();
};

void tst_ProgramStart::thePanelsStyleOverTheChosenOne_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("itsIcons"); ///< whether that style alone gives stock icons
    // The platform's style gives them: the panel's takes them off.
    QTest::newRow("the platform's") << QStringList{} << "fusion" << 1;
    QTest::newRow("one chosen with -style") << QStringList{"-style", "windows"} << "windows" << 0;
}

void tst_ProgramStart::thePanelsStyleOverTheChosenOne() {
    QFETCH(QStringList, args);
    QFETCH(QString, style);
    QFETCH(int, itsIcons);
    testsupport::SandboxRoot root;
    QVERIFY(root.isValid());
    root.installQuietStandIns();
    testsupport::TempCanBus bus;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(PROGRAM_START_PROBE), args);
    QString report;
    QElapsedTimer clock;
    clock.start();
    while (
        report.isEmpty() && clock.elapsed() < testsupport::ANSWER_WAIT_MS &&
        (program.canReadLine() || program.waitForReadyRead(1000) || program.state() == QProcess::Running)) {
        while (report.isEmpty() && program.canReadLine()) {
            const QString line = QString::fromUtf8(program.readLine()).trimmed();
            if (line.startsWith(QLatin1String("style ")))
                report = line;
        }
    }
    program.terminate();
    if (!program.waitForFinished(testsupport::ANSWER_WAIT_MS)) {
        program.kill();
        program.waitForFinished();
    }
    QCOMPARE(report,
             QStringLiteral("style %1 buttonBoxIcons 0 platformButtonBoxIcons %2").arg(style).arg(itsIcons));
}

QTEST_GUILESS_MAIN(tst_ProgramStart)
#include "tst_ProgramStart.moc"
