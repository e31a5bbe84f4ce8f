// Runs tools/screenshots on a few shots and checks that each picture is there, 800 x 480 and not blank,
// and that the tool found no dialog showing its bare window background at a corner (it exits 1 then); the
// modes its help offers are the ones it takes, and the text-fit check measures both unless told otherwise.
// The 3-D view draws with OpenGL on the test's private Xvfb screen.
#include <QDir>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList SHOTS{
    "intro",       "gauge",           "menu-open",        "confirmation-dialog", "gauge-demo",
    "flywheel-3d", "lithium-battery", "settings-confirm", "battery-source-lost", "service-network-keyboard"};
const QStringList LANGUAGES{"en", "ja"};
const QStringList MODES{"day", "night"};

// The share of the picture's pixels that have its most common colour.
double dominantShare(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int count : counts)
        most = qMax(most, count);
    return double(most) / (image.width() * image.height());
}

/// The tool's exit code and standard output for `arguments`.
std::pair<int, QString> run(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(HELMPANEL_SCREENSHOTS), arguments);
    if (!tool.waitForFinished(90000))
        return {-1, QString()};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput())};
}

} // namespace

class tst_Screenshots : public QObject {
    Q_OBJECT

private slots:
    void drawsEachShotInEachLanguageAndMode() {
        QTemporaryDir out;
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(QStringLiteral(HELMPANEL_SCREENSHOTS),
                   {out.path(), "--shots", SHOTS.join(','), "--languages", LANGUAGES.join(','), "--modes",
                    MODES.join(',')});
        QVERIFY(tool.waitForFinished(90000));
        QCOMPARE(tool.exitCode(), 0);
        for (const QString& shot : SHOTS) {
            for (const QString& mode : MODES) {
                for (const QString& language : LANGUAGES) {
                    const QString name = QStringLiteral("%1_%2_%3.png").arg(shot, mode, language);
                    const QImage image(QDir(out.path()).filePath(name));
                    QVERIFY2(!image.isNull(), qPrintable(name));
                    QCOMPARE(image.size(), QSize(800, 480));
                    QVERIFY2(dominantShare(image) < 0.9, qPrintable(name + " is blank"));
                }
            }
        }
    }

    // The help's "--modes" line lists its values as "a, b, or c (the default)"; the tool takes each.
    void takesTheModesItsHelpOffers() {
        const auto [code, help] = run({"--help"});
        QCOMPARE(code, 0);
        const QRegularExpressionMatch line = QRegularExpression("--modes <modes>\\s+(.*)").match(help);
        QVERIFY2(line.hasMatch(), qPrintable(help));
        QString offered = line.captured(1).trimmed();
        offered.remove(QRegularExpression("\\s*\\(.*\\)"));
        const QStringList modes = offered.split(QRegularExpression(",? or |, "), Qt::SkipEmptyParts);
        QVERIFY2(modes.size() >= 2, qPrintable(offered));
        for (const QString& mode : modes) {
            const auto [taken, output] =
                run({"--text-fit", "--shots", "gauge", "--languages", "en", "--modes", mode});
            QVERIFY2(taken == 0, qPrintable("--modes " + mode + " refused: " + output));
        }
    }

    void textFitMeasuresDayAndNightByDefault() {
        const auto [code, output] = run({"--text-fit", "--shots", "gauge", "--languages", "en"});
        QCOMPARE(code, 0);
        QVERIFY2(output.contains("every text fits (day, night)"), qPrintable(output));
    }

    void refusesUnknownNames() {
        QTemporaryDir out;
        QProcess tool;
        tool.start(QStringLiteral(HELMPANEL_SCREENSHOTS), {out.path(), "--shots", "no-such-screen"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(tst_Screenshots)
#include "tst_Screenshots.moc"
