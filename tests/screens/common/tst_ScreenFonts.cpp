// The display's type with Japanese and Chinese: every family the screens draw with (the Open Sans faces
// from the resources, the system families the forms and painted lists name) falls back to Droid Sans
// Fallback by name, CJK texts lay out with glyphs from it and none missing, and every character of every
// translation has a glyph in the program's fonts.
#include "HelmPanelResources.h"
#include "ScreenFonts.h"
#include "Theme.h"
#include "TsFile.h"

#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <set>

namespace {

const QString CJK = QString::fromLatin1(theme::kCjkFamily);

/// The fonts the screens draw text with.
QList<QPair<QString, QFont>> programFonts() {
    QFont dejaVu(QStringLiteral("DejaVu Sans"));
    dejaVu.setPixelSize(theme::text::kLabel);
    QFont sansSerif(QStringLiteral("Sans Serif"));
    sansSerif.setPointSize(18);
    QFont numeral = ui::numeralFont();
    numeral.setPixelSize(theme::text::kNumeral);
    return {{"Open Sans", ui::font(theme::Face::Regular, theme::text::kLabel)},
            {"Open Sans Light", numeral},
            {"application", QApplication::font()},
            {"DejaVu Sans", dejaVu},
            {"Sans Serif", sansSerif}};
}

/// The families of the glyph runs that `text` lays out in, and whether any glyph is missing (index 0).
QPair<QStringList, bool> layOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    bool missing = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
        const QVector<quint32> glyphs = run.glyphIndexes();
        missing |= std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
    }
    return {families, missing};
}

} // namespace

class tst_ScreenFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        initHelmPanelResources();
        QApplication::setFont(
            ui::font(theme::Face::Regular, theme::text::kApplication)); // as the program does
    }

    void everyFamilyFallsBackToTheCjkFace_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        const QStringList texts{QString::fromUtf8("ロール角"), QString::fromUtf8("アラームをリセット"),
                                QString::fromUtf8("横摇角"), QString::fromUtf8("重置报警"),
                                QString::fromUtf8("設定：画面の明るさ")};
        for (const auto& [name, font] : programFonts())
            for (const QString& text : texts)
                QTest::newRow(qPrintable(name + ": " + text)) << font << text;
    }

    void everyFamilyFallsBackToTheCjkFace() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        if (font.family() != QLatin1String("Sans Serif")) // a generic name the platform resolves
            QVERIFY2(QFont::substitutes(font.family()).contains(CJK, Qt::CaseInsensitive),
                     qPrintable(font.family()));
        const auto [families, missing] = layOut(text, font);
        QVERIFY2(!missing, qPrintable(families.join(", ")));
        QVERIFY2(families.contains(CJK, Qt::CaseInsensitive), qPrintable(families.join(", ")));
        for (const QChar c : text)
            QVERIFY(QFontMetrics(font).inFontUcs4(c.unicode()));
    }

    // The fallback backs the faces up and replaces none of them for the scripts they have.
    void latinTextsKeepTheirFace_data() {
        QTest::addColumn<QFont>("font");
        for (const auto& [name, font] : programFonts())
            QTest::newRow(qPrintable(name)) << font;
    }

    void latinTextsKeepTheirFace() {
        QFETCH(QFont, font);
        const auto [families, missing] = layOut(QString::fromUtf8("Réinitialiser l’alarme ÇÃÕÑ ¿ 12°"), font);
        QVERIFY(!missing);
        QCOMPARE(families.size(), 1);
        QVERIFY2(families.first().compare(CJK, Qt::CaseInsensitive) != 0, qPrintable(families.first()));
    }

    // Each language's translations, character by character, in every font the screens use.
    void everyTranslatedCharacterHasAGlyph_data() {
        QTest::addColumn<QString>("file");
        const QDir folder(QStringLiteral(HELMPANEL_SOURCE_DIR "/resources/translations"));
        const QStringList files = folder.entryList({QStringLiteral("QuellmarkGyroApp_*.ts")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }

    void everyTranslatedCharacterHasAGlyph() {
        QFETCH(QString, file);
        QString error;
        const std::optional<TsFile> ts = TsFile::read(file, &error);
        QVERIFY2(ts, qPrintable(error));
        QStringList lacking;
        for (const auto& [name, font] : programFonts()) {
            const QFontMetrics metrics(font);
            std::set<uint> checked;
            for (const TsMessage& message : ts->messages) {
                for (const QString& form : message.forms) {
                    for (const uint c : form.toUcs4()) {
                        if (QChar::isPrint(c) && checked.insert(c).second && !metrics.inFontUcs4(c))
                            lacking << QStringLiteral("%1 U+%2 in %3 \"%4\"")
                                           .arg(name)
                                           .arg(c, 4, 16, QLatin1Char('0'))
                                           .arg(message.key.context, message.key.source);
                    }
                }
            }
        }
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join('\n')));
    }
};

QTEST_MAIN(tst_ScreenFonts)
#include "tst_ScreenFonts.moc"
