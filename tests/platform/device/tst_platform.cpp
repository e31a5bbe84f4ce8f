// Platform identity from the sandbox's fuse files, its conversions, the one-time read, the backlight and
// buzzer PWM writes in the sandbox sysfs, and the platform singleton's drivers.

#include "BacklightDriver.h"
#include "BuzzerDriver.h"
#include "CanDriver.h"
#include "PlatformInfo.h"
#include "PlatformService.h"
#include "SandboxRoot.h"
#include "platform_sysinfo.h"

#include <QDir>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace VUZO;

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_root.reset(); }

    void identityFromTemplateFuseFiles();
    void identityIsReadOnceAcrossThreads();
    void missingAndForeignFuses();
    void parsesVersionTexts_data();
    void parsesVersionTexts();
    void backlightWritesDutyCycle_data();
    void backlightWritesDutyCycle();
    void backlightUnchangedLevelWritesNothing();
    void backlightLeavingOffDrivesFullFirst();
    void backlightExportsChannelOnFirstUse();
    void buzzerSwitchesTone();
    void platformServiceOwnsItsDrivers();

private:
    QByteArray pwmFile(int chip, const char* name) const {
        return m_root->readFile(QStringLiteral("/sys/class/pwm/pwmchip%1/pwm0/%2").arg(chip).arg(name))
            .trimmed();
    }
    int fwPrintenvRuns() const { return m_root->commandLog().filter("fw_printenv").size(); }

    std::unique_ptr<testsupport::SandboxRoot> m_root;
};

void TestPlatform::init() {
    m_root = std::make_unique<testsupport::SandboxRoot>();
    QVERIFY(m_root->isValid());
}

void TestPlatform::identityFromTemplateFuseFiles() {
    PlatformInfo info;
    QCOMPARE(info.GetPlatformProductId(), 0x300);
    QCOMPARE(info.GetPlatformProductSerial(), 0x145678u);
    unsigned char mac[6] = {};
    info.GetPlatformEthernetMACAddress(&mac);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(mac), 6).toHex(':'), QByteArray("ab:cd:12:34:56:78"));
    QCOMPARE(info.GetPlatformRootFSVersion(), 123);
    QCOMPARE(info.GetPlatformBootloaderVersion(), 45);
    PLATFORMINFORMATION_T description;
    info.GetPlatformInfo(&description);
    QCOMPARE(description.productId, 768);
    QCOMPARE(description.touch, 1);
    QCOMPARE(description.width, 800);
    QCOMPARE(description.height, 480);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(description.features), 4), QByteArray("\x02\x00\x00\x02", 4));
    QVERIFY(info.PlatformHasTouch());
    info.GetPlatformInfo(nullptr);
    info.GetPlatformEthernetMACAddress(nullptr);
    QCOMPARE(info.GetVUZOVersion(), QString("0.20.1 Beta"));
    QCOMPARE(QString(info.GetPlatformAppName()), QString("tst_platform"));
    unsigned int total = 0;
    unsigned int free = 0;
    QVERIFY(info.GetPlatformMemoryUsage(&total, &free));
    QVERIFY(total > 0 && free <= total);
}

void TestPlatform::identityIsReadOnceAcrossThreads() {
    PlatformInfo info;
    std::vector<std::thread> readers;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 20; ++i)
                if (info.GetPlatformProductSerial() != 0x145678u || info.GetPlatformBootloaderVersion() != 45)
                    ++wrong;
        });
    }
    for (auto& t : readers)
        t.join();
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(fwPrintenvRuns(), 1);
    // The fuses cannot change while the program runs: later edits are not seen.
    QVERIFY(m_root->writeFile("/sys/fsl_otp/HW_OCOTP_MAC0", "0x00000001\n"));
    QCOMPARE(info.GetPlatformProductSerial(), 0x145678u);
    QCOMPARE(fwPrintenvRuns(), 1);
}

void TestPlatform::missingAndForeignFuses() {
    QVERIFY(m_root->writeFile("/sys/fsl_otp/HW_OCOTP_GP1", "0x301\n"));
    QVERIFY(QFile::remove(m_root->devicePath("/sys/fsl_otp/HW_OCOTP_MAC0")));
    QVERIFY(QFile::remove(m_root->devicePath("/etc/VERSION")));
    QVERIFY(QFile::remove(m_root->devicePath("/usr/sbin/fw_printenv")));
    const PlatformIdentity identity = readPlatformIdentity();
    QCOMPARE(identity.productId, 0x301u);
    QCOMPARE(identity.productSerial, 0u);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(identity.mac), 6), QByteArray("\xAB\xCD\0\0\0\0", 6));
    QCOMPARE(identity.rootFsVersion, 0);
    QCOMPARE(identity.bootloaderVersion, 0);

    const PLATFORMINFO_T description = describePlatform(identity.productId);
    QCOMPARE(description.productId, -1);
    QCOMPARE(description.touch, 0);
    QCOMPARE(description.width, 0);
    QCOMPARE(description.height, 0);
}

void TestPlatform::parsesVersionTexts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -99: the value stays as it was
    QTest::newRow("os: several hyphens") << "os"
                                         << "4.1.15-2.1.0-7" << 7;
    QTest::newRow("os: no hyphen") << "os"
                                   << "6.1.0" << -99;
    QTest::newRow("os: text after hyphen") << "os"
                                           << "6.1.0-amd64" << 0;
    QTest::newRow("boot: one underscore") << "boot"
                                          << "sdkq_45\n"
                                          << 45;
    QTest::newRow("boot: first underscore wins") << "boot"
                                                 << "v_12_34" << 12;
    QTest::newRow("boot: no underscore") << "boot"
                                         << "sdkq45" << -99;
    QTest::newRow("boot: empty") << "boot"
                                 << "" << -99;
    QTest::newRow("rootfs: line feed") << "rootfs"
                                       << "123\n"
                                       << 123;
    QTest::newRow("rootfs: 10 bytes only") << "rootfs"
                                           << "12345678901234" << 1234567890;
    QTest::newRow("rootfs: empty") << "rootfs"
                                   << "" << -99;
    QTest::newRow("fuse: 0x prefix") << "fuse"
                                     << "0x00000300\n"
                                     << 0x300;
    QTest::newRow("fuse: bare hex") << "fuse"
                                    << "abcd" << 0xABCD;
    QTest::newRow("fuse: not a number") << "fuse"
                                        << "zz\n"
                                        << -99;
}

void TestPlatform::parsesVersionTexts() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    const std::string input = text.toStdString();
    int32_t value = -99;
    if (kind == "os") {
        parseOsVersion(input, value);
    } else if (kind == "boot") {
        parseBootloaderVersion(input, value);
    } else if (kind == "rootfs") {
        parseRootFsVersion(input, value);
    } else {
        uint32_t word = uint32_t(-99);
        parseFuseWord(input, word);
        value = int32_t(word);
    }
    QCOMPARE(value, expected);
}

void TestPlatform::backlightWritesDutyCycle_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("duty");
    QTest::addColumn<int>("stored");
    QTest::newRow("half") << 5000 << QByteArray("50000") << 5000;
    QTest::newRow("below range") << -5 << QByteArray("0") << 0;
    QTest::newRow("above range, after off") << 20000 << QByteArray("100000") << 10000;
    QTest::newRow("small") << 1 << QByteArray("10") << 1;
}

void TestPlatform::backlightWritesDutyCycle() {
    QFETCH(int, level);
    QFETCH(QByteArray, duty);
    QFETCH(int, stored);
    BacklightDriver backlight;
    QCOMPARE(backlight.getDisplayLevel(), BacklightDriver::LEVEL_MAX);
    QVERIFY2(pwmFile(2, "duty_cycle").isEmpty(), "construction must not touch the PWM");
    if (stored == BacklightDriver::LEVEL_MAX)
        backlight.setDisplayLevel(0); // from off: the full level goes out first
    backlight.setDisplayLevel(level);
    QCOMPARE(backlight.getDisplayLevel(), stored);
    QCOMPARE(pwmFile(2, "duty_cycle"), duty);
    // The channel existed already: it is not exported or reconfigured.
    QVERIFY(m_root->readFile("/sys/class/pwm/pwmchip2/export").isEmpty());
    QVERIFY(pwmFile(2, "period").isEmpty());
    QVERIFY(pwmFile(2, "enable").isEmpty());
}

void TestPlatform::backlightUnchangedLevelWritesNothing() {
    BacklightDriver backlight;
    backlight.setDisplayLevel(0);
    backlight.setDisplayLevel(5000);
    QCOMPARE(pwmFile(2, "duty_cycle"), QByteArray("50000"));
    QVERIFY(m_root->writeFile("/sys/class/pwm/pwmchip2/pwm0/duty_cycle", "marker"));
    backlight.setDisplayLevel(5000);
    QCOMPARE(pwmFile(2, "duty_cycle"), QByteArray("marker"));
}

void TestPlatform::backlightLeavingOffDrivesFullFirst() {
    BacklightDriver backlight;
    backlight.setDisplayLevel(0);
    QCOMPARE(pwmFile(2, "duty_cycle"), QByteArray("0"));

    // The duty cycle becomes a pipe that this test holds open, so the writes queue up in their order.
    const QByteArray fifo = m_root->devicePath("/sys/class/pwm/pwmchip2/pwm0/duty_cycle").toLocal8Bit();
    QVERIFY(QFile::remove(fifo));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    const int fd = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(fd >= 0);
    backlight.setDisplayLevel(5000);
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    QCOMPARE(QByteArray(buffer, int(std::max<ssize_t>(n, 0))), QByteArray("10000050000"));
}

void TestPlatform::backlightExportsChannelOnFirstUse() {
    QVERIFY(QDir(m_root->devicePath("/sys/class/pwm/pwmchip2/pwm0")).removeRecursively());
    BacklightDriver backlight;
    backlight.setDisplayLevel(3000);
    QCOMPARE(m_root->readFile("/sys/class/pwm/pwmchip2/export").trimmed(), QByteArray("0"));
    QCOMPARE(backlight.getDisplayLevel(), 3000);
    // The kernel creates the channel's attributes; they are never created as plain files.
    QVERIFY(!QFile::exists(m_root->devicePath("/sys/class/pwm/pwmchip2/pwm0/duty_cycle")));

    // Later writes of the same driver only set the duty cycle, even after the channel appeared.
    QVERIFY(m_root->writeFile("/sys/class/pwm/pwmchip2/export", ""));
    QVERIFY(QDir().mkpath(m_root->devicePath("/sys/class/pwm/pwmchip2/pwm0")));
    for (const char* name : {"period", "enable", "duty_cycle"})
        QVERIFY(m_root->writeFile(QStringLiteral("/sys/class/pwm/pwmchip2/pwm0/") + name, ""));
    backlight.setDisplayLevel(4000);
    QCOMPARE(pwmFile(2, "duty_cycle"), QByteArray("40000"));
    QVERIFY2(pwmFile(2, "period").isEmpty(), "the channel is set up at the first write only");
}

void TestPlatform::buzzerSwitchesTone() {
    BuzzerDriver buzzer;
    QVERIFY(!buzzer.isOutputEnabled());
    buzzer.setOutputEnabled(false);
    QVERIFY(pwmFile(0, "duty_cycle").isEmpty());
    buzzer.setOutputEnabled(true);
    QVERIFY(buzzer.isOutputEnabled());
    QCOMPARE(pwmFile(0, "duty_cycle"), QByteArray("338640"));
    buzzer.setOutputEnabled(false);
    QCOMPARE(pwmFile(0, "duty_cycle"), QByteArray("0"));
    QVERIFY(pwmFile(2, "duty_cycle").isEmpty());
}

void TestPlatform::platformServiceOwnsItsDrivers() {
    testsupport::TempCanBus bus;
    PlatformService* platform = PlatformService::instance();
    QCOMPARE(PlatformService::instance(), platform);
    CanDriver* port0 = platform->getCANPort(0);
    CanDriver* port1 = platform->getCANPort(1);
    QVERIFY(port0 && port1 && port0 != port1);
    QCOMPARE(platform->getCANPort(0), port0);
    QCOMPARE(port0->getPort(), 0u);
    QCOMPARE(port1->getPort(), 1u);
    QVERIFY(!port0->isPortOpen() && !port0->isRunning());
    QVERIFY(!port1->isPortOpen() && !port1->isRunning());
    QTest::ignoreMessage(QtWarningMsg, "Unknown CAN port 2!");
    QVERIFY(!platform->getCANPort(2));
    QVERIFY(platform->getBuzzer());
    QVERIFY(platform->getBacklight());
    QCOMPARE(platform->getPlatformInfo()->GetPlatformProductSerial(), 0x145678u);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
