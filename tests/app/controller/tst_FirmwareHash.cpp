// The firmware identity digest from the sandbox's boot loader, kernel and root file system versions.
#include "FirmwareHash.h"
#include "SandboxRoot.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

class tst_FirmwareHash : public QObject {
    Q_OBJECT
private slots:
    void digestOverAllThreeParts() {
        testsupport::SandboxRoot root;
        QVERIFY(root.isValid());
        QVERIFY(root.writeFile("/etc/VERSION", "123\nsecond line\n"));
        // The stand-ins print "sdkq_45" and "4.1.15-2.1.0-7"; only first lines count.
        QCOMPARE(FirmwareHash::identityString(), QByteArray("sdkq_454.1.15-2.1.0-7123"));
        const QByteArray digest = FirmwareHash::compute();
        QCOMPARE(digest.size(), 16);
        QCOMPARE(digest, QCryptographicHash::hash("sdkq_454.1.15-2.1.0-7123", QCryptographicHash::Md5));
        // The outputs are read directly: nothing is left in /tmp.
        QVERIFY(!QFile::exists(root.devicePath("/tmp/UBOOTVERSION")));
        QVERIFY(!QFile::exists(root.devicePath("/tmp/KERNELVERSION")));
        const QStringList log = root.commandLog();
        QVERIFY(log.contains("fw_printenv -n version"));
        QVERIFY(log.contains("uname -r"));
    }

    void failingPartsAreEmpty_data() {
        QTest::addColumn<bool>("removeCommands");
        QTest::addColumn<QByteArray>("version"); // null: no /etc/VERSION
        QTest::addColumn<QByteArray>("identity");
        QTest::newRow("commands fail") << true << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("nothing readable") << true << QByteArray() << QByteArray();
        QTest::newRow("no version file") << false << QByteArray() << QByteArray("sdkq_454.1.15-2.1.0-7");
    }
    void failingPartsAreEmpty() {
        QFETCH(bool, removeCommands);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, identity);
        testsupport::SandboxRoot root;
        if (removeCommands) {
            QVERIFY(QFile::remove(root.devicePath("/usr/sbin/fw_printenv")));
            QVERIFY(QFile::remove(root.devicePath("/bin/uname")));
        }
        if (version.isNull())
            QVERIFY(QFile::remove(root.devicePath("/etc/VERSION")));
        else
            QVERIFY(root.writeFile("/etc/VERSION", version));
        QCOMPARE(FirmwareHash::identityString(), identity);
        QCOMPARE(FirmwareHash::compute(), QCryptographicHash::hash(identity, QCryptographicHash::Md5));
    }
};

QTEST_GUILESS_MAIN(tst_FirmwareHash)
#include "tst_FirmwareHash.moc"
