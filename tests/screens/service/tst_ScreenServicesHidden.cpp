// The network screen on the real controller in a sandbox root: the network file it writes for the stored
// mode at every start, confirmed changes of address, mode, gyro id and Modbus with what they store, write
// and run (network restart, reboot 3 s later), the mode in effect shown after a confirmation, refused
// input, a file that cannot be written, the status line and the keyboard over a field; the address and
// mask a fresh device offers, and the widest of them whole in their fields; the titles' margin at the
// panel's left edge in every language.
#include "ControllerFixture.h"
#include "DialogAnswers.h"
#include "Keyboard.h"
#include "LineEdit.h"
#include "ScreenFonts.h"
#include "ScreenProbes.h"
#include "ScreenServicesHidden.h"
#include "TextFit.h"
#include "TextRecorder.h"
#include "Waits.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>

namespace {

const QString FILE_PATH = QStringLiteral("/app/bin/netsettings.sh");
const QString REBOOT = QStringLiteral("reboot ");
const QStringList RESTART{"mount -o remount,rw /app/", "mount -o remount,ro /app/",
                          "/etc/sdkqservices/network stop", "/etc/sdkqservices/network start"};

const QByteArray SERVER_FILE = "#!/bin/sh\nNET_HOSTNAME=\"helmpanel\"\nNET_MODE=\"static\"\n"
                               "NET_STATIC_IP=\"172.16.102.1\"\nNET_STATIC_SUBNET=\"255.255.0.0\"\n"
                               "NET_STATIC_GATEWAY=\"172.16.102.1\"\nNET_STATIC_DNS1=\"8.8.8.8\"\n"
                               "NET_STATIC_DNS2=\"8.8.4.4\"\nDHCPSERVER_ENABLED=\"Y\"\nSSH_ENABLED=\"Y\"\n";
const QByteArray DYNAMIC_FILE =
    "#!/bin/sh\nNET_HOSTNAME=\"helmpanel\"\nNET_MODE=\"dhcp\"\nSSH_ENABLED=\"Y\"\n";

// The titles' glyphs begin at least this far from the panel's left edge (the English ones 22 px or more).
constexpr int LEFT_MARGIN_PX = 15;

QByteArray staticFile(const char* address, const char* mask) {
    return QByteArray("#!/bin/sh\nNET_HOSTNAME=\"helmpanel\"\nNET_MODE=\"static\"\nNET_STATIC_IP=\"") +
           address + "\"\nNET_STATIC_SUBNET=\"" + mask + "\"\nDHCPSERVER_ENABLED=\"N\"\nSSH_ENABLED=\"Y\"\n";
}

struct Fixture : ControllerFixture {
    /// Settings as the last run left them, before the start.
    void presetSettings(const QVariantMap& values) {
        QSettings s(settingsPath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.setValue(QStringLiteral("Settings/") + it.key(), it.value());
    }
    void startOnScreen() {
        start();
        afterIntro();
        QVERIFY(switchTo(AppController::SCREENID_V2_SERVICE_HIDDEN));
    }
    ScreenServicesHidden* screen() const {
        return static_cast<ScreenServicesHidden*>(
            controller->getScreenWidget(AppController::SCREENID_V2_SERVICE_HIDDEN));
    }
    template <typename T> T* child(const char* name) const {
        T* widget = screen()->findChild<T*>(QLatin1String(name));
        if (!widget)
            qWarning() << "no" << name;
        return widget;
    }
    /// The engineer picks `index` in the combo box `name`.
    void choose(const char* name, int index) {
        auto* combo = child<QComboBox>(name);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QCoreApplication::processEvents();
    }
    void confirmStatic(const QString& address, const QString& mask) {
        choose("m_dhcpMode", int(AppDatabase::DHCP_MODE_T::StaticAddress));
        child<LineEdit>("m_staticIpAddress")->setText(address);
        child<LineEdit>("m_subnetMask")->setText(mask);
        child<QPushButton>("m_confirm")->click();
    }
    int storedMode() const {
        unsigned char mode = 0;
        db()->getDHCPMode(mode);
        return mode;
    }
    QVariant setting(const char* key) const {
        return QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("Settings/") + key);
    }
    /// Waits for the reboot that follows a confirmed change 3 s later; the commands since the start.
    QStringList commandsUntilReboot() {
        if (!QTest::qWaitFor([this] { return root.commandLog().contains(REBOOT); },
                             testsupport::ANSWER_WAIT_MS))
            qWarning() << "no reboot";
        return commandsSinceStart();
    }
    QString notice() const { return probes::plainText(child<QLabel>("m_rebootLabel")); }
};

} // namespace

class tst_ScreenServicesHidden : public QObject {
    Q_OBJECT

private slots:
    // Every start writes the file for the stored mode with the screen's own DHCP-server values and the
    // stored static address in canonical form, and restarts the network; nothing that is no address.
    void startupWritesTheStoredMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("0: this display is the DHCP server") << 0 << "10.0.0.7" << SERVER_FILE;
        QTest::newRow("1: dynamic") << 1 << "10.0.0.7" << DYNAMIC_FILE;
        QTest::newRow("2: static, leading zeros written as decimal")
            << 2 << "010.000.000.007" << staticFile("10.0.0.7", "255.255.0.0");
        QTest::newRow("7: taken as the DHCP server") << 7 << "10.0.0.7" << SERVER_FILE;
        QTest::newRow("2: shell text in the settings is never written")
            << 2 << "1.2.3.4\"; reboot; \"" << QByteArray();
    }
    void startupWritesTheStoredMode() {
        QFETCH(int, mode);
        QFETCH(QString, address);
        QFETCH(QByteArray, file);
        Fixture f;
        f.presetSettings(
            {{"DHCPMode", mode}, {"StaticIPAddress", address}, {"SubnetMask", "255.255.000.000"}});
        f.start();
        QCOMPARE(f.root.readFile(FILE_PATH), file);
        const QStringList startup = f.root.commandLog();
        QCOMPARE(startup.mid(2, 4) == RESTART, !file.isEmpty());
        QCOMPARE(startup.count("/etc/sdkqservices/network start"), file.isEmpty() ? 1 : 2);
        QVERIFY(!startup.contains(REBOOT));
    }

    // The engineer types a static address and mask and presses Confirm.
    void staticAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("storedAddress"); // empty: nothing stored
        QTest::addColumn<QByteArray>("file");       // empty: not rewritten
        const QStringList confirm{"ConfirmDialog"};
        QTest::newRow("confirmed: stored and written as decimal")
            << "010.001.002.003"
            << "255.255.255.000" << true << confirm << "10.1.2.3" << staticFile("10.1.2.3", "255.255.255.0");
        QTest::newRow("cancelled") << "10.1.2.3"
                                   << "255.255.255.0" << false << confirm << "" << QByteArray();
        QTest::newRow("0.0.0.0: back to the default address")
            << "0.0.0.0"
            << "255.255.0.0" << true << confirm << "" << staticFile("172.16.102.1", "255.255.0.0");
        QTest::newRow("an octet above 255: the mask is not looked at")
            << "256.1.1.1"
            << "x" << true << QStringList{"Invalid IP Address"} << "" << QByteArray();
        QTest::newRow("three octets")
            << "10.1.2"
            << "255.255.0.0" << true << QStringList{"Invalid IP Address"} << "" << QByteArray();
        QTest::newRow("a good address, a bad mask")
            << "10.1.2.3"
            << "255.255.0" << true << QStringList{"Invalid Subnet Mask"} << "" << QByteArray();
    }
    void staticAddress() {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(bool, confirmed);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, storedAddress);
        QFETCH(QByteArray, file);
        Fixture f;
        f.presetSettings({{"DHCPMode", 1}});
        f.startOnScreen();
        DialogAnswers answers({confirmed ? DialogAnswers::Accept : DialogAnswers::Reject});
        f.confirmStatic(address, mask);
        QCOMPARE(answers.seen, dialogs);
        if (file.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(f.commandsSinceStart().isEmpty());
            QCOMPARE(f.storedMode(), 1);
            QCOMPARE(f.root.readFile(FILE_PATH), DYNAMIC_FILE);
            QVERIFY(f.child<QPushButton>("m_confirm")->isVisible()); // still there to try again
            QVERIFY(!f.setting("StaticIPAddress").isValid());
            return;
        }
        QCOMPARE(f.commandsUntilReboot(), RESTART + QStringList{REBOOT});
        QCOMPARE(f.root.readFile(FILE_PATH), file);
        QCOMPARE(f.storedMode(), 2);
        QCOMPARE(f.setting("DHCPMode").toInt(), 2);
        QCOMPARE(f.setting("StaticIPAddress").toString(), storedAddress);
        QVERIFY(f.notice().startsWith(QStringLiteral("Rebooting...")));
        QVERIFY(!f.child<QComboBox>("m_dhcpMode")->isVisible());
    }

    // The mode stored, written and shown after a confirmation is the one in effect: the MFD preferences
    // may make this gyro id the DHCP server or a client whatever was chosen.
    void modeInEffect_data() {
        QTest::addColumn<QString>("preference"); // the MFD group's quellmark_id_as_server line
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("inEffect");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no rule: as chosen") << "" << 0 << 0 << SERVER_FILE << "DHCP Server";
        QTest::newRow("server id is this one")
            << "quellmark_id_as_server=3" << 1 << 0 << SERVER_FILE << "DHCP Server";
        QTest::newRow("server id is another")
            << "quellmark_id_as_server=0" << 0 << 1 << DYNAMIC_FILE << "Dynamic Address";
    }
    void modeInEffect() {
        QFETCH(QString, preference);
        QFETCH(int, chosen);
        QFETCH(int, inEffect);
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        Fixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", "[SIMRAD]\n" + preference.toLatin1() + "\n");
        f.presetSettings({{"DHCPMode", 2},
                          {"MFDProtocol", "SIMRAD"},
                          {"GyroscopeID", 3},
                          {"StaticIPAddress", "10.0.0.9"},
                          {"SubnetMask", "255.0.0.0"}});
        f.startOnScreen();
        DialogAnswers answers({DialogAnswers::Accept});
        f.choose("m_dhcpMode", chosen);
        QCOMPARE(f.commandsUntilReboot(), RESTART + QStringList{REBOOT});
        QCOMPARE(f.storedMode(), inEffect);
        QCOMPARE(f.root.readFile(FILE_PATH), file);
        QCOMPARE(f.child<QComboBox>("m_dhcpMode")->currentIndex(), inEffect);
        QVERIFY2(f.notice().endsWith(shown), qPrintable(f.notice()));
    }

    // The notice's last line names the mode in each language's own punctuation: French puts a no-break
    // blank before the colon.
    void rebootNoticeInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en") << int(AppController::LANGUAGE_ENGLISH) << "IP Settings: Dynamic Address";
        QTest::newRow("fr") << int(AppController::LANGUAGE_FRENCH) << "Paramètres IP\u00a0: IP dynamique";
        QTest::newRow("ja") << int(AppController::LANGUAGE_JAPANESE) << "IP設定: 動的アドレス";
    }
    void rebootNoticeInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, shown);
        Fixture f;
        f.startOnScreen();
        f.controller->setLanguageNoSave(static_cast<AppController::LANGUAGE_T>(language));
        DialogAnswers answers({DialogAnswers::Accept});
        f.choose("m_dhcpMode", int(AppDatabase::DHCP_MODE_T::DhcpClient));
        QCOMPARE(f.commandsUntilReboot(), RESTART + QStringList{REBOOT});
        // As written: plain text would turn the no-break blank into a blank.
        QTextDocument notice;
        notice.setHtml(f.child<QLabel>("m_rebootLabel")->text());
        QCOMPARE(notice.lastBlock().text(), shown);
    }

    void choosingTheCurrentModeAsksNothing() {
        Fixture f;
        f.startOnScreen();
        DialogAnswers answers;
        f.choose("m_dhcpMode", 0);
        f.choose("m_dhcpMode", 2); // static: nothing stored before Confirm
        f.choose("m_dhcpMode", 0);
        QVERIFY(answers.seen.isEmpty());
        QVERIFY(f.commandsSinceStart().isEmpty());
        QVERIFY(f.child<QLabel>("m_informationLabel")->isVisible());
        QVERIFY(!f.child<QPushButton>("m_confirm")->isVisible());
    }

    void cancelledModeGoesBack() {
        Fixture f;
        f.presetSettings({{"DHCPMode", 2}, {"StaticIPAddress", "10.0.0.9"}, {"SubnetMask", "255.0.0.0"}});
        f.startOnScreen();
        DialogAnswers answers({DialogAnswers::Reject});
        f.choose("m_dhcpMode", 1);
        QCOMPARE(answers.seen, QStringList{"ConfirmDialog"});
        QCOMPARE(f.child<QComboBox>("m_dhcpMode")->currentIndex(), 2);
        QVERIFY(f.child<QPushButton>("m_confirm")->isVisible());
        QCOMPARE(f.storedMode(), 2);
        QVERIFY(f.commandsSinceStart().isEmpty());
    }

    // A new gyro id reboots without writing the file (the start that follows writes it), and takes the
    // mode the MFD preferences give that id.
    void gyroId() {
        Fixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", "[SIMRAD]\nquellmark_id_as_server=4\n");
        f.presetSettings({{"DHCPMode", 1}, {"MFDProtocol", "SIMRAD"}});
        f.startOnScreen();
        {
            DialogAnswers answers({DialogAnswers::Reject});
            f.choose("m_gyroscopeId", 2);
            QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, testsupport::ANSWER_WAIT_MS);
            QCOMPARE(f.child<QComboBox>("m_gyroscopeId")->currentIndex(), 0);
        }
        DialogAnswers answers({DialogAnswers::Accept});
        f.choose("m_gyroscopeId", 4);
        QCOMPARE(f.commandsUntilReboot(), QStringList{REBOOT});
        QCOMPARE(f.setting("GyroscopeID").toInt(), 4);
        QCOMPARE(f.storedMode(), 0); // id 4 (shown as 5) is the DHCP server
        QVERIFY(f.notice().endsWith(QStringLiteral("DHCP Server")));
        QCOMPARE(f.root.readFile(FILE_PATH), DYNAMIC_FILE);
    }

    void modbusNeedsNoReboot() {
        Fixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", "[SIMRAD]\nmodbus_alarms=true\n");
        f.presetSettings({{"MFDProtocol", "SIMRAD"}});
        f.startOnScreen();
        QVERIFY(f.child<QComboBox>("m_modbusOnOFF")->isVisible());
        DialogAnswers answers({DialogAnswers::Accept});
        f.choose("m_modbusOnOFF", 1);
        QCOMPARE(answers.seen, QStringList{"ConfirmDialog"});
        QTRY_COMPARE_WITH_TIMEOUT(f.setting("Modbus").toInt(), 1, testsupport::ANSWER_WAIT_MS);
        QTest::qWait(3500);
        QVERIFY(f.commandsSinceStart().isEmpty());
        QVERIFY(f.child<QComboBox>("m_dhcpMode")->isVisible());
    }

    // A file that cannot be written is said, nothing is stored and nothing reboots.
    void unwritableFileChangesNothing() {
        Fixture f;
        f.startOnScreen();
        QFile::remove(f.root.devicePath(FILE_PATH));
        QVERIFY(QDir().mkpath(f.root.devicePath(FILE_PATH + "/in-the-way")));
        DialogAnswers answers({DialogAnswers::Accept, DialogAnswers::Accept});
        f.choose("m_dhcpMode", 1);
        QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 2, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(answers.seen[1],
                 QStringLiteral("The network settings could not be written. Nothing was changed."));
        QTest::qWait(3500);
        QVERIFY(!f.root.commandLog().contains(REBOOT));
        QCOMPARE(f.storedMode(), 0);
        QVERIFY(f.child<QComboBox>("m_dhcpMode")->isVisible());
        QCOMPARE(f.child<QComboBox>("m_dhcpMode")->currentIndex(), 0);
        QDir(f.root.devicePath(FILE_PATH)).removeRecursively();
    }

    void statusLine() {
        Fixture f;
        f.startOnScreen();
        const QLabel* status = f.child<QLabel>("ipAddress");
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Web Server: 10.77.0.2:80"),
                                  testsupport::ANSWER_WAIT_MS);
        f.networkedAddress.clear();
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Web Server: Configuring..."),
                                  testsupport::ANSWER_WAIT_MS);
    }

    // Choosing a static address offers the stored address and mask, or the defaults: the MFD's, else the
    // screen's own pair.
    void offeredAddressAndMask_data() {
        QTest::addColumn<QByteArray>("preferences"); // the MFD preference file; the MFD is SIMRAD
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::newRow("fresh device") << QByteArray() << QVariantMap{} << "172.16.102.1"
                                      << "255.255.0.0";
        QTest::newRow("the MFD's mask")
            << QByteArray("[SIMRAD]\ndefault_subnet_mask=255.255.255.0\n") << QVariantMap{} << "172.16.102.1"
            << "255.255.255.0";
        QTest::newRow("the MFD's address")
            << QByteArray("[SIMRAD]\ndefault_ip_address=10.1.1.5\n") << QVariantMap{} << "10.1.1.5"
            << "255.255.0.0";
        QTest::newRow("stored") << QByteArray("[SIMRAD]\ndefault_subnet_mask=255.255.255.0\n")
                                << QVariantMap{{"StaticIPAddress", "10.0.0.9"}, {"SubnetMask", "255.0.0.0"}}
                                << "10.0.0.9"
                                << "255.0.0.0";
    }
    void offeredAddressAndMask() {
        QFETCH(QByteArray, preferences);
        QFETCH(QVariantMap, settings);
        QFETCH(QString, address);
        QFETCH(QString, mask);
        Fixture f;
        if (!preferences.isEmpty())
            f.root.writeFile("/app/data/config/mfd_preferences.ini", preferences);
        settings.insert("MFDProtocol", "SIMRAD");
        f.presetSettings(settings);
        f.startOnScreen();
        f.choose("m_dhcpMode", int(AppDatabase::DHCP_MODE_T::StaticAddress));
        QCOMPARE(f.child<LineEdit>("m_staticIpAddress")->text(), address);
        QCOMPARE(f.child<LineEdit>("m_subnetMask")->text(), mask);
    }

    // Fifteen characters, the most an address or a mask has, stand whole in their field, in the display's
    // face and in the system's face it falls back to without it.
    void widestAddressesFit_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const QString& family : {ui::fontFamily(theme::Face::Regular), QStringLiteral("DejaVu Sans")}) {
            QTest::newRow(qPrintable(family + ", address")) << family << "m_staticIpAddress"
                                                            << "192.168.100.200";
            QTest::newRow(qPrintable(family + ", mask")) << family << "m_subnetMask"
                                                         << "255.255.255.255";
        }
    }
    void widestAddressesFit() {
        QFETCH(QString, family);
        QFETCH(QString, field);
        QFETCH(QString, text);
        Fixture f;
        f.startOnScreen();
        f.choose("m_dhcpMode", int(AppDatabase::DHCP_MODE_T::StaticAddress));
        auto* edit = f.child<LineEdit>(qPrintable(field));
        edit->setFont(QFont(family)); // the style sheet keeps its size
        edit->setText(text);
        QCoreApplication::processEvents();
        QStringList cut;
        for (const TextOverflow& overflow : textfit::inspect(f.screen()))
            cut << overflow.widget + " " + overflow.text + " " + overflow.how();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // The titles on the left end where their fields begin and keep a margin at the panel's edge in every
    // language: a title too long for one line wraps onto two, as "Static IP Address" does in French.
    void titlesKeepTheLeftMargin_data() {
        QTest::addColumn<int>("language");
        const char* codes[] = {"en", "fr", "es", "it", "pt", "ja", "zh"};
        for (int language = AppController::LANGUAGE_ENGLISH; language <= AppController::LANGUAGE_CHINESE;
             ++language)
            QTest::newRow(codes[language]) << language;
    }
    void titlesKeepTheLeftMargin() {
        QFETCH(int, language);
        Fixture f;
        f.start();
        f.afterIntro();
        f.controller->setLanguageNoSave(static_cast<AppController::LANGUAGE_T>(language));
        QVERIFY(f.switchTo(AppController::SCREENID_V2_SERVICE_HIDDEN));
        f.choose("m_dhcpMode", int(AppDatabase::DHCP_MODE_T::StaticAddress));
        for (const char* name :
             {"gyroscopeIdLabel", "infoLabel_5", "m_staticIpAddressLabel", "m_subnetMaskLabel"}) {
            auto* title = f.child<QLabel>(name);
            QVERIFY(title->isVisibleTo(f.screen()));
            TextRecorder recorder(*title, title->size());
            title->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
            QVERIFY(!recorder.drawn().isEmpty());
            qreal left = title->width();
            for (const TextRecorder::Drawn& drawn : recorder.drawn())
                left = std::min(left, drawn.ink.left());
            const int margin = qFloor(title->mapTo(f.controller.get(), QPoint()).x() + left);
            QVERIFY2(margin >= LEFT_MARGIN_PX,
                     qPrintable(QStringLiteral("%1 \"%2\" begins %3 px from the panel's edge")
                                    .arg(name, probes::plainText(title))
                                    .arg(margin)));
        }
    }

    void keyboardOverTheAddressField() {
        Fixture f;
        f.startOnScreen();
        f.choose("m_dhcpMode", 2);
        LineEdit* field = f.child<LineEdit>("m_staticIpAddress");
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.controller->findChild<Keyboard*>(), testsupport::ANSWER_WAIT_MS);
        // The field lies in the lower half: the keyboard takes the upper half.
        QCOMPARE(f.controller->findChild<Keyboard*>()->geometry(), QRect(0, 0, 800, 240));
        QVERIFY(field->hasFocus());
    }
};

QTEST_MAIN(tst_ScreenServicesHidden)
#include "tst_ScreenServicesHidden.moc"
