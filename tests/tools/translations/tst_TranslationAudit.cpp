// The translation check's parts: the .ts reader (states, plural forms, length variants, bytes), the
// audits (unfinished texts; placeholders, markup and kept names; a file against the code's texts), and
// the code's texts as scripts/update-translations finds them in a small source tree of every kind of text.
#include "CodeTexts.h"
#include "TranslationAudit.h"
#include "TsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// A translation source into `language` with one context "Ctx" holding `messages` (XML of <message>
/// elements).
TsFile tsFile(QTemporaryDir& folder, const QString& messages,
              const QString& language = QStringLiteral("fr")) {
    // The language code goes into both the file name and the language attribute, where it is
    // doubled in upper case: "fr" gives QuellmarkGyroApp_fr.ts and fr_FR.
    const QString path = folder.filePath(QStringLiteral("QuellmarkGyroApp_%1.ts").arg(language));
    QFile file(path);
    // This helper returns a value, so the QVERIFY macros, which return nothing, can't be used
    // here. qFatal ends the whole run instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The three values go in through one arg() call, which fills %1, %2 and %3 in a single pass.
    // Chained calls would search the inserted messages too, and a test text such as "%1 of %2"
    // would have its own placeholders replaced before the reader saw it.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"%1_%2\">\n<context>\n    <name>Ctx</name>\n%3"
                              "</context>\n</TS>\n")
                   .arg(language, language.toUpper(), messages)
                   .toUtf8());
    // Closing flushes the buffered text to disk. The reader opens the same path just below and
    // could otherwise find a file that is still empty.
    file.close();
    QString error;
    const std::optional<TsFile> read = TsFile::read(path, &error);
    if (!read)
        qFatal("%s", qPrintable(error));
    return *read;
}

// Both arguments are inserted as XML, unescaped. The translation is the whole element, so that a
// test can set its type, nest forms in it or leave it out; a text holding < or & has to be escaped
// by the caller. The single two-argument arg() keeps a %1 inside the source from being filled with
// the translation.
QString message(const QString& source, const QString& translation) {
    return QStringLiteral("<message><source>%1</source>%2</message>\n").arg(source, translation);
}

// Turns findings into their printed lines, one for each and in the same order, so that tests
// compare the wording a user reads and can show it when they fail.
QStringList problems(const QList<TranslationFinding>& findings) {
    QStringList found;
    for (const TranslationFinding& finding : findings)
        found << finding.describe();
    return found;
}

// Creates or overwrites a file for a test. On a failed open, QVERIFY2 records the failure and
// returns from this helper only, not from the test that called it.
void write(const QString& path, const QByteArray& content) {
    // QFile does not create missing folders, and the source tree test writes into subfolders that
    // don't exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the suffix _data first, to fill
// the rows its namesake fetches. Each test makes its own temporary folder, which is deleted at the
// end of the call or row, so no files pass from one test to another.
class tst_TranslationAudit : public QObject {
    Q_OBJECT

private slots:
    void readsMessages() {
        QTemporaryDir folder;
        // One message for each shape the reader must tell apart. The checks below go by index, so
        // the order here matters.
        const TsFile file =
            tsFile(folder, message("Plain", "<translation>Simple</translation>") +
                               "<message><source>Again</source><comment>menu</comment>"
                               "<translation type=\"unfinished\"></translation></message>\n"
                               "<message numerus=\"yes\"><source>%n alarm(s)</source><translation>"
                               "<numerusform>%n alarme</numerusform><numerusform>%n alarmes</numerusform>"
                               "</translation></message>\n" +
                               message("Long", "<translation><lengthvariant>Très long</lengthvariant>"
                                               "<lengthvariant>Court</lengthvariant></translation>") +
                               message("Escape", "<translation>Échap<byte value=\"x1b\"/>!</translation>") +
                               message("Gone", "<translation type=\"vanished\">Parti</translation>"));
        QCOMPARE(file.code(), QStringLiteral("fr"));
        QCOMPARE(file.language, QStringLiteral("fr_FR"));
        // QCOMPARE leaves the test when the count differs, which keeps the indexing below within
        // the list.
        QCOMPARE(file.messages.size(), 6);
        QCOMPARE(file.messages[0].forms, QStringList{"Simple"});
        QCOMPARE(file.messages[0].state, TranslationState::Finished);
        QCOMPARE(file.messages[1].key.comment, QStringLiteral("menu"));
        QCOMPARE(file.messages[1].state, TranslationState::Unfinished);
        // With an empty translation, shown() falls back to the source text.
        QCOMPARE(file.messages[1].shown(), QStringLiteral("Again"));
        QVERIFY(file.messages[2].key.numerus);
        QCOMPARE(file.messages[2].forms, (QStringList{"%n alarme", "%n alarmes"}));
        // Length variants land in the same list as plural forms, in file order; the numerus flag
        // of the key is what marks a plural message.
        QCOMPARE(file.messages[3].forms, (QStringList{"Très long", "Court"}));
        // The byte element becomes the character 0x1b, joined to the text on both sides of it. XML
        // 1.0 can't hold that character directly. In the C++ literal the "!" also ends the \x
        // escape, as it is no hex digit.
        QCOMPARE(file.messages[4].forms, QStringList{QStringLiteral("Échap\x1b!")});
        // The type "vanished" reads as Obsolete; the rows of unfinished_data show both spellings
        // reported alike.
        QCOMPARE(file.messages[5].state, TranslationState::Obsolete);
    }

    void refusesWhatIsNotATranslationSource() {
        QTemporaryDir folder;
        const QString path = folder.filePath("QuellmarkGyroApp_fr.ts");
        // Well-formed XML with another root element: parsing succeeds, so the refusal has to come
        // from the check of the root, and its message is tested.
        write(path, "<?xml version=\"1.0\"?><html/>");
        QString error;
        QVERIFY(!TsFile::read(path, &error));
        QVERIFY2(error.contains("not a translation source"), qPrintable(error));
        // This overwrites the first file with one that has the right root but breaks off inside a
        // message. What was read up to there must not be returned as a result.
        write(path, "<?xml version=\"1.0\"?><TS><context><name>Ctx</name><message>");
        QVERIFY(!TsFile::read(path, &error));
        // Nothing was written under this name, so this covers a file that can't be opened.
        QVERIFY(!TsFile::read(folder.filePath("none.ts"), &error));
    }

    // Each row is a whole message element, as the state depends on the type attribute and on which
    // elements are there, not just on the text.
    void unfinished_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("expected"); // the problem, or empty
        QTest::newRow("finished") << message("Roll", "<translation>Roulis</translation>") << "";
        // The mark decides, not the text: a filled translation still counts as not translated
        // while its type is unfinished.
        QTest::newRow("marked unfinished, with text")
            << message("Roll", "<translation type=\"unfinished\">Roulis</translation>") << "not translated";
        QTest::newRow("empty") << message("Roll", "<translation></translation>") << "not translated";
        QTest::newRow("no translation element") << message("Roll", "") << "not translated";
        // One empty form is enough to report the message, and the filled form beside it adds no
        // second finding.
        QTest::newRow("a plural form empty")
            << "<message numerus=\"yes\"><source>%n h</source><translation><numerusform>%n h</numerusform>"
               "<numerusform></numerusform></translation></message>"
            << "not translated";
        QTest::newRow("vanished") << message("Roll", "<translation type=\"vanished\">Roulis</translation>")
                                  << "obsolete";
        QTest::newRow("obsolete") << message("Roll", "<translation type=\"obsolete\">Roulis</translation>")
                                  << "obsolete";
    }

    void unfinished() {
        QFETCH(QString, xml);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QStringList found = problems(audit::unfinished(tsFile(folder, xml)));
        if (expected.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        } else {
            // Exactly one finding is wanted, so a message reported under two headings fails too.
            // The check also guards found[0] below.
            QCOMPARE(found.size(), 1);
            // A finding starts with the language code, the context and the quoted source, set
            // apart by two blanks, as in: fr  Ctx  "Roll".
            QVERIFY2(found[0].startsWith("fr  Ctx  \"") && found[0].contains(expected), qPrintable(found[0]));
        }
    }

    void markup_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("expected"); // the problem and its detail, or empty
        QTest::newRow("placeholders kept") << "Battery SOC from 0x%1"
                                           << "SOC de la batterie de 0x%1"
                                           << "";
        // Placeholders are compared without regard to order, since word order differs between
        // languages.
        QTest::newRow("placeholders reordered") << "%1 of %2"
                                                << "%2 : %1"
                                                << "";
        // The detail lists the placeholders of both sides: %1 and %2 in the source against %1
        // alone.
        QTest::newRow("placeholder dropped")
            << "%1 of %2"
            << "%1"
            << "placeholders differ from the source (source %1 %2, translation %1)";
        QTest::newRow("placeholder renumbered") << "Code %1"
                                                << "Code %2"
                                                << "placeholders differ";
        // %L1 takes the same argument as %1 but formats numbers by locale, so it counts as a
        // different placeholder.
        QTest::newRow("placeholder localised") << "Code %1"
                                               << "Code %L1"
                                               << "placeholders differ";
        QTest::newRow("placeholder added") << "Screen"
                                           << "Écran %1"
                                           << "(source none, translation %1)";
        // A percent sign with no number after it is plain text and is not compared.
        QTest::newRow("percent sign alone") << "87 %"
                                            << "87 %"
                                            << "";
        QTest::newRow("line break kept") << "Warm up.<br>Wait."
                                         << "Préchauffage.<br>Patientez."
                                         << "";
        // Tag names are compared without regard to case or to a closing slash, so <BR /> equals
        // <br>.
        QTest::newRow("line break written otherwise") << "A<br>B"
                                                      << "A<BR />B"
                                                      << "";
        // Tags are counted, not just looked for: one <br> is still there, but the source has two.
        QTest::newRow("line break dropped")
            << "A<br>B<br>"
            << "A B<br>"
            << "markup differs from the source (source <br> <br>, translation <br>)";
        // The same tags may stand around other words. Only a change in the set of tags is
        // reported.
        QTest::newRow("bold moved") << "<b>Stop</b> now"
                                    << "Arrêtez <b>maintenant</b>"
                                    << "";
        QTest::newRow("bold dropped") << "<b>Stop</b> now"
                                      << "Arrêtez"
                                      << "markup differs";
        // Attributes are part of a tag: both sides have one span, but the colours differ.
        QTest::newRow("style changed") << "<span style=\"color:#fff\">A</span>"
                                       << "<span style=\"color:#000\">A</span>"
                                       << "markup differs";
        QTest::newRow("tag added") << "A B"
                                   << "A<br>B"
                                   << "markup differs";
        QTest::newRow("comparison sign is no tag") << "Speed < 10"
                                                   << "Vitesse < 10"
                                                   << "";
        // The source contains "Remote Start", yet the translation need not keep it: here the words
        // belong to the title of a test and do not name the command.
        QTest::newRow("test named after the command is translated") << "Remote Start Off Timeout Inhibit Test"
                                                                    << "Teste de inibição do corte por tempo"
                                                                    << "";
        // OP counts as kept although katakana and kanji touch it on both sides, as Japanese puts
        // no blanks between words. DRIVE and CIRCUIT may be translated, so capitals alone don't
        // make a name.
        QTest::newRow("code kept beside other letters") << "DRIVE OP CIRCUIT"
                                                        << "ドライブOP回路"
                                                        << "";
        QTest::newRow("code spelt out") << "DRIVE OP CIRCUIT"
                                        << "CIRCUIT OUVERT VARIATEUR"
                                        << "drops a name every language keeps as written (OP)";
        // OP does occur in STOP, but as part of a longer Latin word, so a plain substring search
        // would wrongly accept this row.
        QTest::newRow("letters inside a word are no code") << "DRIVE OP CIRCUIT"
                                                           << "STOP CIRCUIT VARIATEUR"
                                                           << "drops a name every language keeps "
                                                              "as written (OP)";
        // Here OP follows a hyphen and is followed by É. The accented letter has to count as
        // continuing the word, while the Japanese letters in the row above must not, so neither an
        // ASCII-only test nor one for letters of every script would pass both rows.
        QTest::newRow("letters of an accented word are no code") << "DRIVE OP CIRCUIT"
                                                                 << "CIRCUIT PRÉ-OPÉRATIONNEL"
                                                                 << "drops a name every language keeps "
                                                                    "as written (OP)";
        // The first word of this row's name is input: markup() looks for it and marks the
        // translation unfinished. Renaming the row would turn it into a test of a finished text.
        QTest::newRow("unfinished draft checked too") << "%1 h"
                                                      << "h"
                                                      << "placeholders differ";
    }

    void markup() {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        // Takes the state from the row name, which spares a column that a single row would use.
        const QString type = QString::fromLatin1(QTest::currentDataTag()).startsWith("unfinished")
                                 ? " type=\"unfinished\""
                                 : "";
        // Texts are escaped so that <br> arrives as text inside the XML and not as an element of
        // it; the reader undoes this before the audit compares. The two-argument arg() again
        // leaves a %1 in the translation alone.
        const QString xml =
            message(source.toHtmlEscaped(),
                    QStringLiteral("<translation%1>%2</translation>").arg(type, translation.toHtmlEscaped()));
        const QStringList found = problems(audit::markup(tsFile(folder, xml)));
        if (expected.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        } else {
            QCOMPARE(found.size(), 1);
            QVERIFY2(found[0].contains(expected), qPrintable(found[0]));
        }
    }

    // The remote-start commands stay in English, in the quotes of the translation's own language.
    void commandsInTheLanguagesQuotes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("expected"); // the finding's detail, or empty
        // Three sources, two names: "Power Request OFF" and "Power Request Remote Start" are kept
        // whole, while in the third only "Remote Start" is kept and the words around it are
        // translated.
        const QString off = QStringLiteral("Turn off with the\nPower Request OFF command");
        const QString on = QStringLiteral("Turn on with the\nPower Request Remote Start command.");
        const QString request =
            QStringLiteral("Turn the Quellmark ON using the\nQuellmark Remote Start request");
        QTest::newRow("fr, no-break blanks")
            << "fr" << off << "Éteignez avec la commande\n«\u00a0Power Request OFF\u00a0»"
            << "";
        // French accepts either no-break blank inside the guillemets, U+00A0 as in the row above
        // or the narrow U+202F.
        QTest::newRow("fr, narrow no-break blanks")
            << "fr" << request << "Allumez le Quellmark avec la requête\nQuellmark «\u202fRemote Start\u202f»"
            << "";
        QTest::newRow("es") << "es" << request
                            << "Encienda el Quellmark con la solicitud\nQuellmark «Remote Start»"
                            << "";
        QTest::newRow("it") << "it" << off << "Spegnere con il comando\n«Power Request OFF»"
                            << "";
        QTest::newRow("pt") << "pt" << on << "Ligue com o comando\n«Power Request Remote Start»."
                            << "";
        QTest::newRow("ja") << "ja" << request
                            << "Quellmarkの「Remote Start」要求で\nQuellmarkをオンにしてください"
                            << "";
        QTest::newRow("zh") << "zh" << request << "请使用 Quellmark 的“Remote Start”请求\n开启 Quellmark"
                            << "";
        // The name is kept but stands in another language's quotes. The detail then gives the name
        // and the quotes wanted, with … in place of the name.
        QTest::newRow("zh in guillemets")
            << "zh" << request << "请使用 Quellmark 的«Remote Start»请求\n开启 Quellmark"
            << "(Remote Start in “…”)";
        QTest::newRow("it in corner brackets")
            << "it" << request << "Accendere il Quellmark con la richiesta\nQuellmark 「Remote Start」"
            << "(Remote Start in «…»)";
        QTest::newRow("ja in curly quotes")
            << "ja" << request << "Quellmarkの“Remote Start”要求で\nQuellmarkをオンにしてください"
            << "(Remote Start in 「…」)";
        QTest::newRow("es in straight quotes")
            << "es" << on << "Encienda con el comando\n\"Power Request Remote Start\"."
            << "(Power Request Remote Start in «…»)";
        // The blanks that French requires are an error in Spanish, so the quotes are compared
        // together with what stands just inside them.
        QTest::newRow("es with blanks inside")
            << "es" << request
            << "Encienda el Quellmark con la solicitud\nQuellmark «\u00a0Remote Start\u00a0»"
            << "(Remote Start in «…»)";
        QTest::newRow("fr without blanks inside")
            << "fr" << off << "Éteignez avec la commande\n«Power Request OFF»"
            << "(Power Request OFF in «\u00a0…\u00a0»)";
        // Ordinary blanks look the same on screen but let a line break fall between the guillemet
        // and the name, so they are refused.
        QTest::newRow("fr with blanks that may break")
            << "fr" << off << "Éteignez avec la commande\n« Power Request OFF »"
            << "(Power Request OFF in «\u00a0…\u00a0»)";
        // The name is there without quotes, which is reported in the same form as wrong quotes.
        QTest::newRow("unquoted") << "fr" << on << "Allumez avec la commande\nPower Request Remote Start."
                                  << "(Power Request Remote Start in «\u00a0…\u00a0»)";
        QTest::newRow("request unquoted")
            << "es" << request << "Encienda el Quellmark con la solicitud\nQuellmark Remote Start"
            << "(Remote Start in «…»)";
        // When the name itself is gone, the detail holds the name alone and no quotes. The longer
        // name is reported once, with no second finding for the "Remote Start" inside it.
        QTest::newRow("translated") << "ja" << on << "電源要求の遠隔始動コマンドで\nオンにしてください。"
                                    << "(Power Request Remote Start)";
        QTest::newRow("request translated")
            << "ja" << request << "Quellmarkの遠隔始動要求で\nQuellmarkをオンにしてください"
            << "(Remote Start)";
    }

    void commandsInTheLanguagesQuotes() {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QString xml =
            message(source.toHtmlEscaped(),
                    QStringLiteral("<translation>%1</translation>").arg(translation.toHtmlEscaped()));
        const QStringList found = problems(audit::markup(tsFile(folder, xml, language)));
        if (expected.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        } else {
            QCOMPARE(found.size(), 1);
            // The end of the line is compared, parentheses included, so a row expecting the bare
            // name does not pass on a finding that also asks for quotes.
            QVERIFY2(found[0].startsWith(language + "  ") &&
                         found[0].endsWith("drops a name every language keeps as written " + expected),
                     qPrintable(found[0]));
        }
    }

    void markupOfEveryPluralForm() {
        QTemporaryDir folder;
        // Only the first form lacks %n. The correct second form must not hide that, and must not
        // add a finding of its own.
        const TsFile file =
            tsFile(folder, "<message numerus=\"yes\"><source>%n alarm(s)</source><translation>"
                           "<numerusform>une alarme</numerusform>"
                           "<numerusform>%n alarmes</numerusform></translation></message>");
        const QStringList found = problems(audit::markup(file));
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].contains("(source %n, translation none)"), qPrintable(found[0]));
    }

    void currencyAgainstTheCode() {
        QTemporaryDir folder;
        const TsFile file = tsFile(folder, message("Kept", "<translation>Gardé</translation>") +
                                               message("Removed", "<translation>Retiré</translation>") +
                                               "<message><source>Menu</source><comment>tab</comment>"
                                               "<translation>Menu</translation></message>");
        // Keys match on context, source and comment together. "Menu" differs only in its comment,
        // so it is reported twice: (button) is missing from the file and (tab) is no longer in the
        // code. "Kept" in Ctx matches, while the same text in Other is a separate key.
        const QList<MessageKey> code{{"Ctx", "Kept", "", false},
                                     {"Ctx", "Added", "", false},
                                     {"Ctx", "Menu", "button", false},
                                     {"Other", "Kept", "", false}};
        QStringList found = problems(audit::currency(file, code));
        // Sorting makes the comparison independent of the order in which the audit reports the two
        // directions.
        found.sort();
        QCOMPARE(found,
                 (QStringList{
                     "fr  Ctx  \"Added\": missing from the file: run scripts/update-translations",
                     "fr  Ctx  \"Menu\" (button): missing from the file: run scripts/update-translations",
                     "fr  Ctx  \"Menu\" (tab): no longer in the code: run scripts/update-translations",
                     "fr  Ctx  \"Removed\": no longer in the code: run scripts/update-translations",
                     "fr  Other  \"Kept\": missing from the file: run scripts/update-translations",
                 }));
        // A file checked against its own keys gives no findings.
        QVERIFY(audit::currency(file, file.keys()).isEmpty());
    }

    // scripts/update-translations over a tree with a text of every kind the program uses, one per folder
    // it must read, and one in a folder it must not.
    void codeTextsOfEveryKind() {
        QTemporaryDir tree;
        // QFile::link does not create folders, so the one for the script has to exist first.
        QVERIFY(QDir().mkpath(tree.filePath("scripts")));
        // A link runs the project's current script, yet the script is reached by a path inside the
        // small tree.
        QVERIFY(QFile::link(QStringLiteral(HELMPANEL_SOURCE_DIR "/scripts/update-translations"),
                            tree.filePath("scripts/update-translations")));
        // tr() names no context, so the class around it supplies one: both texts are expected
        // under Gauge. The second has to be found with its %1 although arg() follows the call.
        write(tree.filePath("screens/Gauge.cpp"),
              "#include <QLabel>\nclass Gauge : public QLabel { Q_OBJECT\n"
              "void f() { setText(tr(\"ROLL ANGLE\")); setText(tr(\"Screen %1\").arg(1)); } };\n");
        // A form file holds its texts in string elements, and the name in its class element
        // becomes the context.
        write(tree.filePath("screens/Settings.ui"),
              "<?xml version=\"1.0\"?><ui version=\"4.0\"><class>Settings</class><widget class=\"QLabel\" "
              "name=\"Settings\"><property name=\"text\"><string>Display Brightness</string></property>"
              "</widget></ui>\n");
        // The macro only marks a text in a table, with no translating call nearby; its first
        // argument is the context.
        write(tree.filePath("model/Alarms.cpp"),
              "static const char* t[] = {QT_TRANSLATE_NOOP(\"ErrorInfoText\", \"Seawater pump fault\")};\n");
        write(tree.filePath("app/Main.cpp"),
              "void f() { QCoreApplication::translate(\"Quellmark Gyro App\", \"Quellmark Gyro App\"); }\n");
        write(tree.filePath("remotestart/Test.cpp"),
              "void f() { QCoreApplication::translate(\"RemoteStart\", \"PASS\"); }\n");
        write(tree.filePath("network/Net.cpp"),
              "void f() { QCoreApplication::translate(\"Net\", \"Link\"); }\n");
        write(tree.filePath("gyrolink/Link.cpp"),
              "void f() { QCoreApplication::translate(\"Link\", \"Lost\"); }\n");
        // This call is as valid as those above and differs only in its folder, so its absence from
        // the list below shows that tools is left out.
        write(tree.filePath("tools/Shots.cpp"),
              "void f() { QCoreApplication::translate(\"Shots\", \"Tool\"); }\n");

        QString error;
        const auto texts = codeTexts(tree.path(), &error);
        QVERIFY2(texts, qPrintable(error));
        QStringList found;
        for (const MessageKey& key : *texts)
            found << key.context + '/' + key.source;
        found.sort();
        // The whole list is compared, so a text too many, such as Shots/Tool, fails just as a
        // missing one does.
        QCOMPARE(found,
                 (QStringList{"ErrorInfoText/Seawater pump fault", "Gauge/ROLL ANGLE", "Gauge/Screen %1",
                              "Link/Lost", "Net/Link", "Quellmark Gyro App/Quellmark Gyro App",
                              "RemoteStart/PASS", "Settings/Display Brightness"}));
    }

    // In an empty tree the script can't be started. That must give no result and an error naming
    // the script, not an empty list, which would read as code without texts.
    void codeTextsWithoutTheScript() {
        QTemporaryDir tree;
        QString error;
        QVERIFY(!codeTexts(tree.path(), &error));
        QVERIFY2(error.contains("scripts/update-translations failed"), qPrintable(error));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_TranslationAudit)
#include "tst_TranslationAudit.moc"
