#include "MfdPreferences.h"

#include "DeviceRoot.h"
#include "Ipv4Address.h"
#include "PlainIni.h"

#include <QDebug>

namespace {

std::optional<QString> optionalString(const QVariant& v) {
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

QString addOrEmpty(const QString& base, qint64 offset) {
    const auto result = Ipv4Address::add(base, offset);
    if (!result) {
        qWarning() << "MFD preference address is not IPv4 text:" << base;
        return QString();
    }
    return *result;
}

} // namespace

MfdPreferences::MfdPreferences() : m_path(QString::fromStdString(VUZO::host::devicePath(DEVICE_PATH))) {}

MfdPreferences::MfdPreferences(const QString& path) : m_path(path) {}

QStringList MfdPreferences::groupNames() const {
    return PlainIni::fromFile(m_path).childGroups();
}

std::optional<MfdGroup> MfdPreferences::group(const QString& mfdName) const {
    const PlainIni file = PlainIni::fromFile(m_path);
    if (!file.childGroups().contains(mfdName, Qt::CaseSensitive))
        return std::nullopt;
    const auto value = [&file, &mfdName](const char* key) {
        return file.value(mfdName + QLatin1Char('/') + QLatin1String(key));
    };
    MfdGroup g;
    if (const QVariant server = value("quellmark_id_as_server"); server.isValid())
        g.quellmarkIdAsServer = server.toInt();
    g.ipMode = optionalString(value("ip_mode"));
    g.setIpAddressOnQuellmarkId = value("set_ip_address_on_quellmark_id").toBool();
    g.defaultIpAddress = optionalString(value("default_ip_address"));
    g.seedIpAddress = optionalString(value("multigyro_seed_ip_address"));
    g.defaultSubnetMask = optionalString(value("default_subnet_mask"));
    g.modbusAlarms = value("modbus_alarms").toBool();
    g.hideIpSettingsControl = value("hide_ip_settings_control").toBool();
    if (const QVariant modifiable = value("modifiable"); modifiable.isValid())
        g.modifiable = modifiable.toBool();
    return g;
}

QString MfdPreferences::defaultIpAddress(const std::optional<MfdGroup>& group, quint8 gyroId) {
    qDebug() << "Reading IP Address from MFD Preferences file";
    const QString fallback = QString::fromLatin1(FALLBACK_IP_ADDRESS);
    if (!group) {
        qDebug() << "No matching MFD found so using static address " << fallback;
        return fallback;
    }
    if (!group->defaultIpAddress) {
        qDebug() << "No default IP address configured so using " << fallback;
        return fallback;
    }
    const QString base = *group->defaultIpAddress;
    if (!group->setIpAddressOnQuellmarkId) {
        qDebug() << "Dont increment IP address";
        qDebug() << "Using configured default " << base;
        return addOrEmpty(base, 0);
    }
    qDebug() << "Increment IP address";
    qDebug() << "QuellmarkID " << gyroId;
    QString address;
    if (gyroId == 0) {
        address = addOrEmpty(base, 0);
        qDebug() << "Master Quellmark using configured default IP address " << address;
    } else if (group->seedIpAddress) {
        qDebug() << "Seed IP Address " << *group->seedIpAddress;
        address = addOrEmpty(*group->seedIpAddress, gyroId - 1);
    } else {
        qDebug() << "No Seed IP Address using Default";
        address = addOrEmpty(base, gyroId);
    }
    qDebug() << "Using IP Address " << address;
    return address;
}

QString MfdPreferences::staticIpAddress(const MfdGroup& group, quint8 gyroId) {
    if (!group.defaultIpAddress)
        return QString();
    return addOrEmpty(*group.defaultIpAddress, group.setIpAddressOnQuellmarkId ? gyroId : 0);
}

std::optional<int> MfdPreferences::modeByServerId(const MfdGroup& group, quint8 gyroId) {
    if (!group.quellmarkIdAsServer)
        return std::nullopt;
    return (*group.quellmarkIdAsServer & 0xFF) == gyroId ? 0 : 1;
}
