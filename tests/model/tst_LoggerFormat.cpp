// The USB logger's text side: value formatting and CSV quoting, and the reading of "logger.ini".
#include "CsvFormat.h"
#include "LoggerConfig.h"

#include <QTest>

class tst_LoggerFormat : public QObject {
    Q_OBJECT

private slots:
    void valueText_data();
    void valueText();
    void cell_data();
    void cell();
    void config_data();
    void config();
};

void tst_LoggerFormat::valueText_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("8-bit unsigned is a number") << QVariant::fromValue<uchar>(80) << "80";
    QTest::newRow("8-bit signed is a number") << QVariant::fromValue<signed char>(-5) << "-5";
    // As characters these would be a quote and a line break inside the row.
    QTest::newRow("8-bit quote's code is a number") << QVariant::fromValue<uchar>(34) << "34";
    QTest::newRow("8-bit line feed's code is a number") << QVariant::fromValue<uchar>(10) << "10";
    QTest::newRow("int created item") << QVariant(255) << "255";
    QTest::newRow("16-bit") << QVariant::fromValue<ushort>(65535) << "65535";
    QTest::newRow("unsigned int") << QVariant(4294967295u) << "4294967295";
    QTest::newRow("bool") << QVariant(true) << "true";
    QTest::newRow("float") << QVariant(1.5f) << "1.5";
    QTest::newRow("double") << QVariant(-0.25) << "-0.25";
    QTest::newRow("text") << QVariant(QStringLiteral("QX 12")) << "QX 12";
    QTest::newRow("no item") << QVariant() << "";
}

void tst_LoggerFormat::valueText() {
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(CsvFormat::valueText(value), text);
}

void tst_LoggerFormat::cell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Gyro.MotorSpeed"
                           << "Gyro.MotorSpeed";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("negative number stays a number") << "-1.5"
                                                    << "-1.5";
    QTest::newRow("signed exponent number") << "+1e3"
                                            << "+1e3";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    QTest::newRow("quote doubled") << "say \"hi\""
                                   << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "two\nlines"
                                << "\"two\nlines\"";
    QTest::newRow("formula =") << "=1+2"
                               << "'=1+2";
    QTest::newRow("formula +") << "+cmd|' /C calc'!A0"
                               << "'+cmd|' /C calc'!A0";
    QTest::newRow("formula -") << "-2+3"
                               << "'-2+3";
    QTest::newRow("formula @") << "@SUM(A1)"
                               << "'@SUM(A1)";
    QTest::newRow("formula tab") << "\t=1"
                                 << "'\t=1";
    QTest::newRow("formula with comma and quotes") << "=HYPERLINK(\"x\",\"y\")"
                                                   << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"";
}

void tst_LoggerFormat::cell() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(CsvFormat::cell(text), cell);
    QCOMPARE(CsvFormat::line({text, QStringLiteral("1")}), cell + QStringLiteral(",1\n"));
}

void tst_LoggerFormat::config_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<quint64>("maxFileSize");
    QTest::addColumn<quint32>("intervalMs");
    QTest::addColumn<quint32>("extraEntries");
    QTest::addColumn<quint64>("minimumFree");
    QTest::addColumn<QStringList>("keys");

    const quint64 mib = 1048576;
    QTest::newRow("empty file") << QByteArray() << quint64(0) << 1000u << 4u << 10 * mib << QStringList{};
    QTest::newRow("all set")
        << QByteArray("[Settings]\nLogMaxSizeMb=2\nLogIntervalMs=250\nLogExraEntriesAfterStop=7\n"
                      "LogMimimumFreeSpaceMb=3\n[LogItems]\nGyro.MotorSpeed=1\nBattery.SOC=\n")
        << 2 * mib << 250u << 7u << 3 * mib << QStringList{"Battery.SOC", "Gyro.MotorSpeed"};
    QTest::newRow("interval floor") << QByteArray("[Settings]\nLogIntervalMs=50\n") << quint64(0) << 100u
                                    << 4u << 10 * mib << QStringList{};
    QTest::newRow("zero free space means 1 MiB") << QByteArray("[Settings]\nLogMimimumFreeSpaceMb=0\n")
                                                 << quint64(0) << 1000u << 4u << mib << QStringList{};
    QTest::newRow("not numbers read as 0")
        << QByteArray("[Settings]\nLogMaxSizeMb=big\nLogIntervalMs=-5\nLogExraEntriesAfterStop=x\n")
        << quint64(0) << 100u << 0u << 10 * mib << QStringList{};
    QTest::newRow("huge values are capped")
        << QByteArray("[Settings]\nLogMaxSizeMb=18446744073709551615\nLogIntervalMs=99999999999\n"
                      "LogExraEntriesAfterStop=4294967295\n")
        << (quint64(18446744073709551615ull) / mib) * mib << 2147483647u << 4294967294u << 10 * mib
        << QStringList{};
    // Read as QSettings takes it, this value is the number 500 decoded from the bytes in brackets.
    QTest::newRow("a typed value is not decoded")
        << QByteArray("[Settings]\nLogIntervalMs=@Variant(\0\0\0\x02\0\0\x01\xf4)\n", 44) << quint64(0)
        << 100u << 4u << 10 * mib << QStringList{};
    QTest::newRow("names keep their @ and their backslash as a group")
        << QByteArray("[LogItems]\nA@B=\nC\\D=\n") << quint64(0) << 1000u << 4u << 10 * mib
        << QStringList{"A@B"};
    QTest::newRow("keys sorted by character code")
        << QByteArray("[LogItems]\nGyro.isDialLeft=\nGyro.MotorSpeed=\nApp.UsbState=\n") << quint64(0)
        << 1000u << 4u << 10 * mib << QStringList{"App.UsbState", "Gyro.MotorSpeed", "Gyro.isDialLeft"};
}

void tst_LoggerFormat::config() {
    QFETCH(QByteArray, ini);
    QFETCH(quint64, maxFileSize);
    QFETCH(quint32, intervalMs);
    QFETCH(quint32, extraEntries);
    QFETCH(quint64, minimumFree);
    QFETCH(QStringList, keys);

    const LoggerConfig config = LoggerConfig::fromIni(ini);
    QCOMPARE(config.maxFileSize, maxFileSize);
    QCOMPARE(config.intervalMs, intervalMs);
    QCOMPARE(config.extraEntriesAfterStop, extraEntries);
    QCOMPARE(config.minimumFreeSpace, minimumFree);
    QCOMPARE(config.keys, keys);
}

QTEST_GUILESS_MAIN(tst_LoggerFormat)
#include "tst_LoggerFormat.moc"
