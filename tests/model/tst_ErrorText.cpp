// The alarm code table: lookups of known, unknown and reminder codes, the table's shape, and a
// translation round trip through a .qm built by lrelease.
#include "ErrorText.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {
const QString kGeneralContact = QStringLiteral("If problem persists, please contact a Quellmark dealer.");
}

class tst_ErrorText : public QObject {
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void helpTexts_data();
    void helpTexts();
    void tableShape();
    void translationRoundTrip();
};

void tst_ErrorText::lookups_data() {
    QTest::addColumn<unsigned int>("code");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<unsigned int>("type");

    QTest::newRow("code 0 unknown") << 0u << false << "Fault" << kGeneralContact << 0u;
    QTest::newRow("code 171 unknown") << 171u << false << "Fault" << kGeneralContact << 0u;
    QTest::newRow("above 16 bits") << 0x10001u << false << "Fault" << kGeneralContact << 0u;
    QTest::newRow("first row") << 1u << true << "ANGLE SENSOR CALIBRATION REQUIRED" << kGeneralContact << 10u;
    QTest::newRow("critical")
        << 19u << true << "ANGLE SENSOR FAULT"
        << "Please contact Quellmark dealer immediately. Continued operation may result "
           "in damage to equipment or injury."
        << 15u;
    QTest::newRow("embedded break") << 117u << true << "ENCLOSURE PRESSURE RANGE HIGH<br>ALWAYS ENABLED"
                                    << kGeneralContact << 10u;
    QTest::newRow("heater on") << 105u << true << "HEATER ON" << kGeneralContact << 35u;
    QTest::newRow("latch warning") << 133u << true << "LATCH MECH WARNING"
                                   << "Latch Service Required. Please contact a Quellmark authorized dealer."
                                   << 50u;
    QTest::newRow("warning") << 161u << true << "HEATER INNEFFECTIVE" << kGeneralContact << 40u;
    QTest::newRow("rinse reminder") << 200u << true << "RINSE REMINDER" << QString() << 20u;
    QTest::newRow("maintenance reminder") << 201u << true << "MAINTENANCE REMINDER" << QString() << 20u;
    QTest::newRow("registration reminder") << 202u << true << "REGISTRATION REMINDER" << QString() << 20u;
    QTest::newRow("calibration reminder")
        << 203u << true << "ANGLE SENSOR CALIBRATION REQUIRED" << QString() << 20u;
    QTest::newRow("no connection")
        << 251u << true << "NO CONNECTION TO QUELLMARK"
        << "Quellmark display could not connect to the Quellmark controller.<br> If "
           "problem persists, please contact a Quellmark dealer."
        << 30u;
    QTest::newRow("last row") << 252u << true << "INCOMPATIBLE GCM"
                              << "Software versions are incompatible please contact a Quellmark dealer."
                              << 30u;
}

void tst_ErrorText::lookups() {
    QFETCH(unsigned int, code);
    QFETCH(bool, found);
    QFETCH(QString, description);
    QFETCH(QString, contact);
    QFETCH(unsigned int, type);

    QString text = QStringLiteral("stale");
    QCOMPARE(ErrorText::getErrorDescription(code, text), found);
    QCOMPARE(text, description);
    text = QStringLiteral("stale");
    QCOMPARE(ErrorText::getContactInfoForError(code, text), found);
    QCOMPARE(text, contact);
    QCOMPARE(ErrorText::getAlarmType(code), type);
    QCOMPARE(ErrorText::isErrorValid(code), found);
    unsigned short serviceCode = 0;
    QCOMPARE(ErrorText::getErrorServiceCode(code, serviceCode), found);
    QCOMPARE(serviceCode, static_cast<unsigned short>(0xFFFF));

    // An unknown code leaves the caller's help text as it was.
    text = QStringLiteral("stale");
    QCOMPARE(ErrorText::getInfoTextForError(code, text), found);
    if (!found)
        QCOMPARE(text, QStringLiteral("stale"));
}

void tst_ErrorText::helpTexts_data() {
    QTest::addColumn<unsigned int>("code");
    QTest::addColumn<QString>("help");
    const QString glycol = QStringLiteral(
        "• Determine by sound or touch if the glycol pump is running<br> • If the pump is running but is "
        "noisy, "
        "check glycol level<br> • If the pump is not running, check wiring connector at pump<br>");
    QTest::newRow("no help") << 4u << QString();
    QTest::newRow("code 8") << 8u << glycol;
    QTest::newRow("code 9 trailing space") << 9u << glycol + QLatin1Char(' ');
    QTest::newRow("calibration reminder")
        << 203u
        << "Perform Angle Sensor Calibration according to TPN-417.<br>Confirm "
           "after procedure is complete.";
}

void tst_ErrorText::helpTexts() {
    QFETCH(unsigned int, code);
    QFETCH(QString, help);
    QString text = QStringLiteral("stale");
    QVERIFY(ErrorText::getInfoTextForError(code, text));
    QCOMPARE(text, help);
}

void tst_ErrorText::tableShape() {
    QCOMPARE(ErrorText::rowCount(), 123);
    QMap<unsigned int, int> rowsPerType;
    for (int i = 0; i < ErrorText::rowCount(); ++i) {
        if (i > 0)
            QVERIFY(ErrorText::codeAt(i - 1) < ErrorText::codeAt(i));
        QString description;
        QVERIFY(ErrorText::getErrorDescription(ErrorText::codeAt(i), description));
        description.remove(QStringLiteral("<br>"));
        QCOMPARE(description, description.toUpper());
        ++rowsPerType[ErrorText::getAlarmType(ErrorText::codeAt(i))];
    }
    const QMap<unsigned int, int> expected{{10, 80}, {15, 17}, {20, 4}, {30, 4}, {35, 2}, {40, 15}, {50, 1}};
    QCOMPARE(rowsPerType, expected);

    QString help6, help147;
    QVERIFY(ErrorText::getInfoTextForError(6, help6));
    QVERIFY(ErrorText::getInfoTextForError(147, help147));
    QVERIFY(!help6.isEmpty());
    QCOMPARE(help147, help6);
}

void tst_ErrorText::translationRoundTrip() {
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(ERRORTEXT_QM_FILE)), ERRORTEXT_QM_FILE);
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QString text;
    QVERIFY(ErrorText::getErrorDescription(4, text));
    QCOMPARE(text, QStringLiteral("DÉFAUT 5V VARIATEUR"));
    QVERIFY(!ErrorText::getErrorDescription(999, text));
    QCOMPARE(text, QStringLiteral("Défaut"));
    QVERIFY(ErrorText::getContactInfoForError(4, text));
    QCOMPARE(text, QStringLiteral("Si le problème persiste, contactez un revendeur Quellmark."));
    QVERIFY(ErrorText::getInfoTextForError(100, text));
    QCOMPARE(text, QStringLiteral("• Couper et rétablir l'alimentation logique CC du Quellmark<br>"));
    // Missing from the translation, or translated only in another context: English.
    QVERIFY(ErrorText::getErrorDescription(5, text));
    QCOMPARE(text, QStringLiteral("DRIVE 12V FAULT"));
    // The untranslated lookup ignores the installed language.
    QVERIFY(ErrorText::getErrorDescriptionEnglish(4, text));
    QCOMPARE(text, QStringLiteral("DRIVE 5V FAULT"));
    QVERIFY(!ErrorText::getErrorDescriptionEnglish(999, text));
    QCOMPARE(text, QStringLiteral("Fault"));

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QVERIFY(ErrorText::getErrorDescription(4, text));
    QCOMPARE(text, QStringLiteral("DRIVE 5V FAULT"));
}

QTEST_GUILESS_MAIN(tst_ErrorText)
#include "tst_ErrorText.moc"
