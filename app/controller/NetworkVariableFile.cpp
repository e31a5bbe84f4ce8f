#include "NetworkVariableFile.h"

#include "Ipv4Address.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>
#include <vector>

namespace NetworkVariableFile {

namespace {

using Line = std::pair<const char*, QString>;

// The name servers the display hands out while it runs the network's DHCP server.
constexpr const char* SERVER_DNS1 = "8.8.8.8";
constexpr const char* SERVER_DNS2 = "8.8.4.4";

std::vector<Line> linesFor(int mode, const Addressing& a) {
    const QString host = QString::fromLatin1(HOST_NAME);
    const QString yes = QStringLiteral("Y");
    switch (mode) {
    case 1:
        return {{"NET_HOSTNAME", host}, {"NET_MODE", QStringLiteral("dhcp")}, {"SSH_ENABLED", yes}};
    case 2:
        return {{"NET_HOSTNAME", host},
                {"NET_MODE", QStringLiteral("static")},
                {"NET_STATIC_IP", a.staticIp},
                {"NET_STATIC_SUBNET", a.subnetMask},
                {"DHCPSERVER_ENABLED", QStringLiteral("N")},
                {"SSH_ENABLED", yes}};
    default:
        return {{"NET_HOSTNAME", host},
                {"NET_MODE", QStringLiteral("static")},
                {"NET_STATIC_IP", a.serverAddress},
                {"NET_STATIC_SUBNET", a.serverSubnetMask},
                {"NET_STATIC_GATEWAY", a.serverAddress},
                {"NET_STATIC_DNS1", QString::fromLatin1(SERVER_DNS1)},
                {"NET_STATIC_DNS2", QString::fromLatin1(SERVER_DNS2)},
                {"DHCPSERVER_ENABLED", yes},
                {"SSH_ENABLED", yes}};
    }
}

bool isAddressVariable(const char* name) {
    return QByteArray(name).startsWith("NET_STATIC_");
}

} // namespace

std::optional<QByteArray> content(int mode, const Addressing& addressing, QString* error) {
    QByteArray data("#!/bin/sh\n");
    for (auto [name, value] : linesFor(mode, addressing)) {
        if (isAddressVariable(name)) {
            // Root sources this file: an address that is not plain IPv4 text could run anything. Octets
            // are written as decimal numbers, since tools that read "010" as octal would set another
            // address than the one shown.
            const auto canonical = Ipv4Address::canonical(value);
            if (!canonical) {
                if (error)
                    *error =
                        QStringLiteral("%1 \"%2\" is not an IPv4 address").arg(QLatin1String(name), value);
                return std::nullopt;
            }
            value = *canonical;
        }
        data += name;
        data += "=\"";
        data += value.toLatin1();
        data += "\"\n";
    }
    return data;
}

bool write(const QString& path, const QByteArray& data, QString* error) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    return true;
}

} // namespace NetworkVariableFile
