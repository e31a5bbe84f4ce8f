// AppController: network addressing, the network script's variable file and the Modbus server.
#include "AppController.h"

#include "DeviceCommand.h"
#include "DeviceRoot.h"
#include "MfdPreferences.h"
#include "ModbusRunner.h"
#include "NetworkInterfaces.h"
#include "NetworkVariableFile.h"
#include "SettingsFile.h"

#include <QDebug>
#include <QJsonValue>
#include <QThread>

namespace {

constexpr int LAST_GYRO_INSTANCE = 10; // instances 1..10 are gyro ids 0..9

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
    if (group->quellmarkIdAsServer) {
        if ((*group->quellmarkIdAsServer & 0xFF) == id) {
            qDebug() << "Preferred QX ID matched so Setting as DHCP Server";
            mode = AppDatabase::DHCP_MODE_T::DhcpServer;
        } else {
            qDebug() << "Preferred QX ID did'nt match so setting as Dynamic IP";
            mode = AppDatabase::DHCP_MODE_T::DhcpClient;
        }
    } else {
        qDebug() << "No 'quellmark_id_as_server' variable found. Set based on 'ip_mode'";
        if (!group->ipMode) {
            qDebug() << "No 'ip_mode' setting found so setting DHCP mode to Dynamic IP";
            mode = AppDatabase::DHCP_MODE_T::DhcpClient;
        } else {
            const QString ipMode = *group->ipMode;
            qDebug() << "JSON 'ip_mode' is " << ipMode;
            if (ipMode == QLatin1String("static")) {
                qDebug() << "Setting DHCP mode to Static IP Address";
                qDebug() << "Setting the required IP address from default/configured settings";
                setIpAddressFromDefaultSettings();
                qDebug() << "Setting the required Subnet Mask from default/configured settings";
                setSubnetMaskFromDefaultSettings();
                mode = AppDatabase::DHCP_MODE_T::StaticAddress;
            } else if (ipMode == QLatin1String("dynamic")) {
                qDebug() << "Setting DHCP mode to Dynamic IP Address";
                mode = AppDatabase::DHCP_MODE_T::DhcpClient;
            } else if (ipMode == QLatin1String("dhcp_server")) {
                qDebug() << "Setting DHCP mode to DHCP Server";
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
        qDebug() << "Reading Default IP address " << address;
        m_staticIpAddress = address;
    }
    if (values[Setting::SubnetMask].isValid())
        m_subnetMask = values[Setting::SubnetMask].toString();
    else
        setSubnetMaskFromDefaultSettings();
}

void AppController::writeStaticNetworkSettings() {
    SettingValues values;
    for (const SettingRow& row : settings::kRows)
        if (row.save == SettingSave::Network)
            values[row.setting] = settingValue(row);
    if (!SettingsFile().write(values, SettingSave::Network))
        qWarning() << "Static network settings could not be saved";
}

void AppController::pauseBetweenNetworkSteps() const {
    if (m_deps.networkStepPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(m_deps.networkStepPauseMs));
}

bool AppController::reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T mode) {
    qDebug() << "Reconfiguring network settings.";
    QString error;
    const auto content =
        NetworkVariableFile::content(static_cast<int>(mode), m_staticIpAddress, m_subnetMask, &error);
    if (!content) {
        qWarning().noquote() << "Network settings not changed:" << error;
        return false;
    }
    return runNetworkReconfiguration(*content);
}

bool AppController::runNetworkReconfiguration(const QByteArray& content) {
    // The new file replaces the old one in a single rename, so the network service never reads a
    // half-written file; the network is restarted only once the new file is in place.
    const QString path = QString::fromStdString(VUZO::host::devicePath(NetworkVariableFile::DEVICE_PATH));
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
        return false;
    }
    pauseBetweenNetworkSteps();
    DeviceCommand::run(QStringLiteral("/etc/sdkqservices/network"), {QStringLiteral("stop")});
    pauseBetweenNetworkSteps();
    DeviceCommand::run(QStringLiteral("/etc/sdkqservices/network"), {QStringLiteral("start")});
    return true;
}

void AppController::reconfigureNetworkSettings(const QJsonObject& request) {
    qDebug() << "Reconfiguring Network Settings from MQTT request";
    // Only a request that holds a known member with a valid value may end in a reboot.
    const QJsonValue mfd = request.value(QStringLiteral("mfd"));
    const QJsonValue instance = request.value(QStringLiteral("quellmark_instance"));
    const bool hasMfd = !mfd.isUndefined();
    const bool hasInstance = !instance.isUndefined();
    if (!hasMfd && !hasInstance) {
        qWarning() << "Network request ignored: no \"mfd\" or \"quellmark_instance\"";
        return;
    }
    if (hasMfd && (!mfd.isString() || !readMFDNames().contains(mfd.toString()))) {
        qWarning() << "Network request ignored: \"mfd\" is not a known MFD:" << mfd;
        return;
    }
    const double number = instance.toDouble(-1);
    // The range first: converting a number beyond int's range to int is undefined.
    if (hasInstance && (!instance.isDouble() || number < 1 || number > LAST_GYRO_INSTANCE ||
                        number != static_cast<int>(number))) {
        qWarning() << "Network request ignored: \"quellmark_instance\" is not 1 to 10:" << instance;
        return;
    }

    if (hasMfd) {
        qDebug() << "Setting MFD Name to " << mfd.toString();
        m_database->setMFDName(mfd.toString());
    }
    if (hasInstance)
        m_database->setGyroscopeId(static_cast<unsigned char>(static_cast<int>(number) - 1));
    writeSettings();
    const quint8 id = gyroscopeId();
    qDebug() << "Current Quellmark ID is " << id;
    updateIpModeBasedOnQuellmarkId(id);
    unsigned char mode = 0;
    m_database->getDHCPMode(mode);
    qDebug() << "New DHCP mode is " << mode;
    if (!reconfigureNetworkSettings(static_cast<AppDatabase::DHCP_MODE_T>(mode))) {
        qWarning() << "Network file not rewritten: no reboot";
        return;
    }
    qDebug() << "NOW REBOOT";
    DeviceCommand::run(QStringLiteral("reboot"));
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
