// The time limits the transfer gives the device's tools: the largest package the transfer accepts (65535
// blocks), and a package several times as large before its images are stripped, never reach a limit on
// slow flash; the update script has none. The tools run through a hook that records instead of running.
#include "DeviceTools.h"
#include "TransferProtocol.h"

#include <QTemporaryDir>
#include <QtTest>

using firmloader::DeviceTools;
using VUZO::host::CommandResult;

namespace {

// Slow flash as the device may have it: an old SD card, or NAND writing through UBIFS while busy.
constexpr quint64 kSlowFlashBytesPerSecond = 512 * 1024;
constexpr quint64 kLargestPackage = quint64(firmloader::kMaxBlocks) * firmloader::kBlockSize;

class RecordingTools : public DeviceTools {
public:
    QString program;
    int limitMs = 0;

protected:
    CommandResult run(const std::string& name, const std::vector<std::string>&,
                      const VUZO::host::RunOptions& options) override {
        program = QString::fromStdString(name);
        limitMs = options.timeoutMs;
        CommandResult done;
        done.started = true;
        done.exitCode = 0;
        return done;
    }
};

} // namespace

class TestDeviceTools : public QObject {
    Q_OBJECT
private slots:
    void limitsOutlastSlowFlash_data();
    void limitsOutlastSlowFlash();
};

void TestDeviceTools::limitsOutlastSlowFlash_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<quint64>("fileBytes");     // the file the tool works on
    QTest::addColumn<quint64>("unpackedBytes"); // unzip: what the entries hold
    QTest::addColumn<quint64>("movedBytes");    // what the tool reads and writes on the flash
    QTest::newRow("cp of the largest package")
        << "cp" << kLargestPackage << quint64(0) << 2 * kLargestPackage;
    QTest::newRow("cp of a package with its images")
        << "cp" << 8 * kLargestPackage << quint64(0) << 16 * kLargestPackage;
    QTest::newRow("zip -d on a package with its images")
        << "zip" << 8 * kLargestPackage << quint64(0) << 16 * kLargestPackage;
    QTest::newRow("unzip of the largest package, unpacking to twice as much")
        << "unzip" << kLargestPackage << 2 * kLargestPackage << 3 * kLargestPackage;
    QTest::newRow("the update script")
        << "/tmp/usbupdate/recovery/canUpdate.sh" << quint64(0) << quint64(0) << quint64(0);
}

void TestDeviceTools::limitsOutlastSlowFlash() {
    QFETCH(QString, tool);
    QFETCH(quint64, fileBytes);
    QFETCH(quint64, unpackedBytes);
    QFETCH(quint64, movedBytes);
    QTemporaryDir dir;
    QFile file(dir.filePath("package.zip"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(fileBytes))); // sparse: nothing written
    const std::string path = file.fileName().toStdString();
    RecordingTools tools;
    if (tool == "cp")
        QVERIFY(tools.copyFile(path, dir.filePath("copy.zip").toStdString()));
    else if (tool == "zip")
        QVERIFY(tools.deleteZipMember(path, "firmware/uImage"));
    else if (tool == "unzip")
        QVERIFY(tools.unzip(path, dir.path().toStdString(), unpackedBytes));
    else
        QCOMPARE(tools.runProgram(tool.toStdString()), 0);
    QCOMPARE(tools.program, tool);
    if (movedBytes == 0) {
        QCOMPARE(tools.limitMs, VUZO::host::kNoTimeLimit);
        return;
    }
    const quint64 slowFlashMs = movedBytes * 1000 / kSlowFlashBytesPerSecond;
    QVERIFY2(quint64(tools.limitMs) > slowFlashMs,
             qPrintable(QString("limit %1 ms, slow flash %2 ms").arg(tools.limitMs).arg(slowFlashMs)));
}

QTEST_GUILESS_MAIN(TestDeviceTools)
#include "tst_DeviceTools.moc"
