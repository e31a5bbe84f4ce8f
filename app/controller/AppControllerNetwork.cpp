// AppController: network addressing, the network script's variable file and the Modbus server.
#include "AppController.h"

#include "DeviceCommand.h"
#include "DeviceCommandQueue.h"
#include "DeviceRoot.h"
#include "HostAddresses.h"
#include "Ipv4Address.h"
#include "JsonInput.h"
#include "LimitedLog.h"
#include "MfdPreferences.h"
#include "ModbusRunner.h"
#include "NetworkInterfaces.h"
#include "NetworkVariableFile.h"
#include "SettingsFile.h"
#include "SettingsSaver.h"
#include "SettingsTable.h"

#include <QDebug>
#include <QFile>
#include <QJsonValue>
#include <QScopeGuard>
#include <QThread>

#include <utility>

namespace {

constexpr int LAST_GYRO_INSTANCE = 10; // instances 1..10 are gyro ids 0..9

const QString NETWORK_SERVICE = QStringLiteral("/etc/sdkqservices/network");

// A value of a request in a log line: its JSON text, cut short.
constexpr int kLoggedValueChars = 40;

} // namespace

std::optional<MfdGroup> AppController::currentMfdGroup() const {
    QString name;
    m_database->getMFDName(name);
    return MfdPreferences().group(name);
}

quint8 AppController::gyroscopeId() const {
    unsigned char id = 0;
    m_database->getGyroscopeId(id);
    return id;
}

void AppController::readMfdPreferences() {
    const auto group = currentMfdGroup();
    if (!group)
        return;
    m_supportModbusAlarms = group->modbusAlarms;
    m_hideIpSettingsControl = group->hideIpSettingsControl;
}

QStringList AppController::readMFDNames() const {
    return MfdPreferences().groupNames();
}

bool AppController::supportModbusAlarms() const {
    return m_supportModbusAlarms;
}

bool AppController::hideIpSettingsControl() const {
    return m_hideIpSettingsControl;
}

void AppController::updateIpModeBasedOnQuellmarkId(quint8 id) {
    const auto group = currentMfdGroup();
    if (!group)
        return;
    AppDatabase::DHCP_MODE_T mode = AppDatabase::DHCP_MODE_T::DhcpServer;
    if (const auto byId = MfdPreferences::modeByServerId(*group, id)) {
        mode = static_cast<AppDatabase::DHCP_MODE_T>(*byId);
        TRACE(m_networkTraced) << (mode == AppDatabase::DHCP_MODE_T::DhcpServer
                                       ? "Preferred QX ID matched so Setting as DHCP Server"
                                       : "Preferred QX ID did'nt match so setting as Dynamic IP");
    } else {
        TRACE(m_networkTraced) << "No 'quellmark_id_as_server' variable found. Set based on 'ip_mode'";
        if (!group->ipMode) {
            TRACE(m_networkTraced) << "No 'ip_mode' setting found so setting DHCP mode to Dynamic IP";
            mode = AppDatabase::DHCP_MODE_T::DhcpClient;
        } else {
            const QString ipMode = *group->ipMode;
            TRACE(m_networkTraced) << "JSON 'ip_mode' is " << loggedText(ipMode);
            if (ipMode == QLatin1String("static")) {
                TRACE(m_networkTraced) << "Setting DHCP mode to Static IP Address";
                TRACE(m_networkTraced) << "Setting the required IP address from default/configured settings";
                setIpAddressFromDefaultSettings();
                TRACE(m_networkTraced) << "Setting the required Subnet Mask from default/configured settings";
                setSubnetMaskFromDefaultSettings();
                mode = AppDatabase::DHCP_MODE_T::StaticAddress;
            } else if (ipMode == QLatin1String("dynamic")) {
                TRACE(m_networkTraced) << "Setting DHCP mode to Dynamic IP Address";
                mode = AppDatabase::DHCP_MODE_T::DhcpClient;
            } else if (ipMode == QLatin1String("dhcp_server")) {
                TRACE(m_networkTraced) << "Setting DHCP mode to DHCP Server";
            }
        }
    }
    m_database->setDHCPMode(static_cast<unsigned char>(mode));
}

void AppController::getIpAddressFromDefaultSettings(QString& address) {
    address = MfdPreferences::defaultIpAddress(currentMfdGroup(), gyroscopeId());
}

void AppController::setIpAddressFromDefaultSettings() {
    const auto group = currentMfdGroup();
    if (group)
        m_staticIpAddress = MfdPreferences::staticIpAddress(*group, gyroscopeId());
}

void AppController::setSubnetMaskFromDefaultSettings() {
    const auto group = currentMfdGroup();
    if (group && group->defaultSubnetMask)
        m_subnetMask = *group->defaultSubnetMask;
}

void AppController::readStaticNetworkSettings() {
    const SettingValues values = SettingsFile().read();
    if (values[Setting::StaticIpAddress].isValid()) {
        m_staticIpAddress = values[Setting::StaticIpAddress].toString();
    } else {
        QString address;
        getIpAddressFromDefaultSettings(address);
        TRACE(m_networkTraced) << "Reading Default IP address " << address;
        m_staticIpAddress = address;
    }
    if (values[Setting::SubnetMask].isValid())
        m_subnetMask = values[Setting::SubnetMask].toString();
    else
        setSubnetMaskFromDefaultSettings();
    // Without a stored mask or an MFD's, the one that goes with the fallback address: an empty field
    // beside a filled-in address would have to be typed before the address can be confirmed.
    if (m_subnetMask.isEmpty())
        m_subnetMask = QString::fromLatin1(MfdPreferences::FALLBACK_SUBNET_MASK);
}

void AppController::writeStaticNetworkSettings() {
    SettingValues values;
    for (const SettingRow& row : settings::kRows)
        if (row.save == SettingSave::Network)
            values[row.setting] = settingValue(row);
    if (!SettingsFile().write(values, SettingSave::Network))
        qWarning() << "Static network settings could not be saved";
}

bool AppController::storeStaticNetworkSettings(const QString& address, const QString& mask) {
    const SettingsFile file;
    bool ok = true;
    auto store = [&file, &ok](Setting setting, const QString& text, QString& kept) {
        if (text == QLatin1String("0.0.0.0")) {
            qDebug() << "Removing" << settings::kRows[static_cast<size_t>(setting)].iniName;
            ok = file.writeOne(setting, QVariant()) && ok;
            return;
        }
        const auto canonical = Ipv4Address::canonical(text);
        if (!canonical) {
            qWarning() << "Not stored, not an IPv4 address:" << text;
            ok = false;
            return;
        }
        kept = *canonical;
        qDebug() << "Storing" << settings::kRows[static_cast<size_t>(setting)].iniName << kept;
        ok = file.writeOne(setting, kept) && ok;
    };
    store(Setting::StaticIpAddress, address, m_staticIpAddress);
    store(Setting::SubnetMask, mask, m_subnetMask);
    if (!ok)
        qWarning() << "Static network settings could not be saved";
    return ok;
}

void AppController::pauseBetweenNetworkSteps() const {
    if (m_deps.networkStepPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(m_deps.networkStepPauseMs));
}

std::optional<QByteArray> AppController::networkFileContent(AppDatabase::DHCP_MODE_T mode,
                                                            QString* error) const {
    return NetworkVariableFile::content(static_cast<int>(mode),
                                        {m_staticIpAddress, m_subnetMask,
                                         QString::fromLatin1(NetworkVariableFile::SERVER_ADDRESS),
                                         QString::fromLatin1(NetworkVariableFile::SERVER_SUBNET_MASK)},
                                        error);
}

bool AppController::reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T mode, QObject* context,
                                               std::function<void(bool)> done) {
    qDebug() << "Reconfiguring network settings.";
    // Every writer takes the stored settings as the next start reads them, so a file written for a
    // request or a choice is the one the start after its reboot writes again.
    readStaticNetworkSettings();
    QString error;
    const auto content = networkFileContent(mode, &error);
    if (!content) {
        qWarning().noquote() << "Network settings not changed:" << error;
        return false;
    }
    m_deviceCommands->post(
        [this, data = *content] {
            return runNetworkReconfiguration(data, true) != NetworkFileChange::Failed;
        },
        context, std::move(done));
    return true;
}

AppController::NetworkFileChange AppController::runNetworkReconfiguration(const QByteArray& content,
                                                                          bool restartWhenSame) const {
    // In the device-command thread. The new file replaces the old one in a single rename, so the network
    // service never reads a half-written file; the network is restarted only once the new file is in
    // place. A file that already says the same is left alone: /app stays read-only.
    const QString path = QString::fromStdString(VUZO::host::devicePath(NetworkVariableFile::DEVICE_PATH));
    QFile current(path);
    const bool same = current.open(QIODevice::ReadOnly) && current.readAll() == content;
    current.close();
    if (same && !restartWhenSame)
        return NetworkFileChange::Same;
    if (!same) {
        DeviceCommand::run(QStringLiteral("mount"),
                           {QStringLiteral("-o"), QStringLiteral("remount,rw"), QStringLiteral("/app/")});
        pauseBetweenNetworkSteps();
        QString error;
        const bool written = NetworkVariableFile::write(path, content, &error);
        pauseBetweenNetworkSteps();
        DeviceCommand::run(QStringLiteral("mount"),
                           {QStringLiteral("-o"), QStringLiteral("remount,ro"), QStringLiteral("/app/")});
        if (!written) {
            qWarning().noquote() << "Could not write" << NetworkVariableFile::DEVICE_PATH << ":" << error
                                 << "- the network keeps its settings";
            return NetworkFileChange::Failed;
        }
        pauseBetweenNetworkSteps();
    }
    DeviceCommand::run(NETWORK_SERVICE, {QStringLiteral("stop")});
    pauseBetweenNetworkSteps();
    DeviceCommand::run(NETWORK_SERVICE, {QStringLiteral("start")});
    return same ? NetworkFileChange::Same : NetworkFileChange::Replaced;
}

void AppController::rebootDevice() {
    qDebug() << "NOW REBOOT";
    flushSettings();
    // The settings are written in the saver's own thread: the reboot waits there for what it queued.
    m_deviceCommands->post([saver = m_settingsSaver.get()] {
        if (!saver->waitUntilWritten())
            qWarning() << "The settings were not written in time for the reboot";
        return DeviceCommand::run(QStringLiteral("reboot"));
    });
}

QString AppController::networkedIpAddress() const {
    return m_deps.networkedAddress ? m_deps.networkedAddress() : FirstNetworkedIpAddress();
}

void AppController::noteNetworkRequest(const QString& text) {
    warnLimited(m_networkRequestLog, QStringLiteral("Network request ") + text);
}

void AppController::reconfigureNetworkSettings(const QJsonObject& request) {
    // Any client on the broker may send this, as often as it likes: refusals and requests that change
    // nothing are logged at a limited rate, and only a change of the file or of a setting reboots.
    const QJsonValue mfd = request.value(QStringLiteral("mfd"));
    const QJsonValue instance = request.value(QStringLiteral("quellmark_instance"));
    const bool hasMfd = !mfd.isUndefined();
    const bool hasInstance = !instance.isUndefined();
    if (!hasMfd && !hasInstance)
        return noteNetworkRequest(QStringLiteral("ignored: no \"mfd\" or \"quellmark_instance\""));
    if (hasMfd && (!mfd.isString() || !readMFDNames().contains(mfd.toString())))
        return noteNetworkRequest(QStringLiteral("ignored: \"mfd\" is not a known MFD: ") +
                                  JsonInput::shortText(mfd, kLoggedValueChars));
    const double number = instance.toDouble(-1);
    // The range first: converting a number beyond int's range to int is undefined.
    if (hasInstance && (!instance.isDouble() || number < 1 || number > LAST_GYRO_INSTANCE ||
                        number != static_cast<int>(number)))
        return noteNetworkRequest(QStringLiteral("ignored: \"quellmark_instance\" is not 1 to 10: ") +
                                  JsonInput::shortText(instance, kLoggedValueChars));

    // The lines of one request pass or are held back together; the screens' changes always log theirs.
    uint64_t heldBack = 0;
    m_networkTraced = m_networkTraceLog.allow(heldBack);
    const auto traceAgain = qScopeGuard([this] { m_networkTraced = true; });
    TRACE(m_networkTraced).noquote() << "Reconfiguring Network Settings from MQTT request" +
                                            QString::fromStdString(VUZO::host::heldBackNote(heldBack));
    const SettingValues before = currentSettingValues();
    {
        // The MFD, the id and the mode the MFD's rule gives the id are saved together, never one
        // without the others.
        m_settingsHeld = true;
        const auto release = qScopeGuard([this] { m_settingsHeld = false; });
        if (hasMfd) {
            TRACE(m_networkTraced) << "Setting MFD Name to " << mfd.toString();
            m_database->setMFDName(mfd.toString());
        }
        if (hasInstance)
            m_database->setGyroscopeId(static_cast<unsigned char>(static_cast<int>(number) - 1));
        const quint8 id = gyroscopeId();
        TRACE(m_networkTraced) << "Current Quellmark ID is " << id;
        updateIpModeBasedOnQuellmarkId(id);
    }
    writeSettings();
    unsigned char mode = 0;
    m_database->getDHCPMode(mode);
    TRACE(m_networkTraced) << "New DHCP mode is " << mode;
    const bool settingsChanged = currentSettingValues() != before;

    readStaticNetworkSettings();
    QString error;
    const auto content = networkFileContent(static_cast<AppDatabase::DHCP_MODE_T>(mode), &error);
    if (!content)
        return noteNetworkRequest(QStringLiteral("not carried out, no reboot: ") + error);
    // The latest request's file replaces the one waiting; a setting changed by any of them is owed its
    // restart and reboot.
    const bool changedBefore = m_networkChangeWaiting && m_networkChangeWaiting->settingsChanged;
    m_networkChangeWaiting = NetworkChange{*content, settingsChanged || changedBefore};
    if (!m_networkChangeRunning)
        startNetworkChange();
}

void AppController::startNetworkChange() {
    const NetworkChange change = *std::exchange(m_networkChangeWaiting, std::nullopt);
    m_networkChangeRunning = true;
    // A file and settings that stay as they are need neither a network restart nor a reboot.
    auto result = std::make_shared<NetworkFileChange>(NetworkFileChange::Failed);
    m_deviceCommands->post(
        [this, change, result] {
            *result = runNetworkReconfiguration(change.content, change.settingsChanged);
            return *result != NetworkFileChange::Failed;
        },
        this, [this, change, result](bool) { networkChangeDone(*result, change.settingsChanged); });
}

void AppController::networkChangeDone(NetworkFileChange change, bool settingsChanged) {
    m_networkChangeRunning = false;
    if (change == NetworkFileChange::Replaced || (change == NetworkFileChange::Same && settingsChanged))
        m_networkRebootOwed = true;
    if (m_networkChangeWaiting)
        return startNetworkChange();
    const bool reboot = m_networkRebootOwed && change != NetworkFileChange::Failed;
    m_networkRebootOwed = false;
    if (change == NetworkFileChange::Failed)
        noteNetworkRequest(QStringLiteral("not carried out, no reboot: the network file was not written"));
    else if (reboot)
        rebootDevice();
    else
        noteNetworkRequest(QStringLiteral("changes nothing: no reboot"));
}

void AppController::enableModbusMode(int mode) {
    if (m_modbus)
        m_modbus->enable(mode);
}

void AppController::startAvahiAdverts() {
    if (m_network)
        m_network->startAvahiAdverts();
    else
        qDebug() << "No DNS-SD interface in this build: no adverts to start";
}

void AppController::stopAvahiAdverts() {
    if (m_network)
        m_network->stopAvahiAdverts();
    else
        qDebug() << "No DNS-SD interface in this build: no adverts to stop";
}
