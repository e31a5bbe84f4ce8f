// helmpanel_grab_screen: the whole X screen of $DISPLAY as a picture (here the private Xvfb screen the test
// runs on), and a clear answer and status, never an abort, when it is called wrongly, when there is no
// DISPLAY or when no X server answers there.
#include "Waits.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_GrabScreen : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void tst_GrabScreen::answers_data() {
    QTest::addColumn<QStringList>("args"); // FILE stands for a file in a temporary folder
    QTest::addColumn<QString>("display");  // "-": as the test has it; empty: unset
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says"); // on standard output, or on standard error when it fails

    QTest::newRow("the screen") << QStringList{"FILE"} << "-" << 0 << "%file 1024x768";
    QTest::newRow("help") << QStringList{"--help"} << "-" << 0 << "usage: helmpanel_grab_screen FILE";
    QTest::newRow("no file") << QStringList{} << "-" << 2 << "usage: helmpanel_grab_screen FILE";
    QTest::newRow("two files") << QStringList{"FILE", "FILE"} << "-" << 2
                               << "usage: helmpanel_grab_screen FILE";
    QTest::newRow("no DISPLAY") << QStringList{"FILE"} << "" << 2 << "helmpanel_grab_screen: no DISPLAY";
    QTest::newRow("no X server there") << QStringList{"FILE"} << ":65000" << 1
                                       << "helmpanel_grab_screen: no X server answers on DISPLAY=:65000";
    QTest::newRow("a file it cannot write")
        << QStringList{"FILE/none/screen.png"} << "-" << 1 << "could not save the screen";
}

void tst_GrabScreen::answers() {
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QTemporaryDir temp;
    const QString file = temp.filePath("screen.png");
    for (QString& arg : args)
        arg.replace("FILE", file);
    says.replace("%file", file);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QVERIFY2(env.contains("DISPLAY"), "runs on a private Xvfb screen");
    if (display.isEmpty())
        env.remove("DISPLAY");
    else if (display != "-")
        env.insert("DISPLAY", display);
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(HELMPANEL_GRAB_SCREEN, args);
    QVERIFY(tool.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), exitCode);
    const QString output =
        QString::fromUtf8(exitCode == 0 ? tool.readAllStandardOutput() : tool.readAllStandardError());
    QVERIFY2(output.contains(says), qPrintable(output));
    if (exitCode == 0 && !args.contains("--help"))
        QCOMPARE(QImage(file).size(), QSize(1024, 768)); // the screen of scripts/with-xvfb
}

QTEST_GUILESS_MAIN(tst_GrabScreen)
#include "tst_GrabScreen.moc"
