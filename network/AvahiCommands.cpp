#include "AvahiCommands.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>

namespace AvahiCommands {

namespace {

constexpr char MQTT_SERVICE_NAME[] = "quellmark-gyro-mqtt";
constexpr char MQTT_SERVICE_TYPE[] = "_quellmark-gyro-mqtt._tcp";
constexpr char WEB_SERVICE_NAME[] = "Quellmark Display";
constexpr char WEB_SERVICE_TYPE[] = "_quellmark-html._tcp";

// Fields of a resolved line of "avahi-browse -p", counted from 0.
enum BrowseField { HostName = 6, Address = 7, Port = 8, Txt = 9, FieldCount = 10 };

} // namespace

std::vector<std::string> mqttAdvertArguments(quint8 instance, quint8 specVersion) {
    std::vector<std::string> args{"-s", MQTT_SERVICE_NAME, MQTT_SERVICE_TYPE,
                                  std::to_string(MQTT_ADVERT_PORT), "instance=" + std::to_string(instance)};
    if (specVersion != 0)
        args.push_back("spec_version=" + std::to_string(specVersion));
    return args;
}

std::vector<std::string> webAdvertArguments(quint8 instance) {
    return {"-s",
            WEB_SERVICE_NAME,
            WEB_SERVICE_TYPE,
            std::to_string(WEB_ADVERT_PORT),
            "instance=" + std::to_string(instance),
            std::string("path=") + WEB_CONFIG_PATH};
}

std::vector<std::string> browseArguments() {
    return {"-rtp", MQTT_SERVICE_TYPE};
}

BrowseResult parseBrowseOutput(const QString& output) {
    // A number that fits the record's 16 bits; anything longer is no instance.
    static const QRegularExpression instanceNumber(QStringLiteral("^instance=(\\d{1,5})(?!\\d)"));
    BrowseResult result;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('=')))
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() < FieldCount)
            continue;
        if (QHostAddress(fields[Address]).protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const QString txt = fields[Txt].toLower();
        if (!txt.contains(QLatin1String("instance=")))
            continue;
        if (result.adverts.size() == MAX_ADVERTS) {
            ++result.leftOut;
            continue;
        }
        quint16 instance = 0;
        bool found = false;
        for (const QString& part : txt.split(QLatin1Char('"'))) {
            if (!part.contains(QLatin1String("instance=")))
                continue;
            const auto match = instanceNumber.match(part);
            const uint number = match.hasMatch() ? match.captured(1).toUInt() : 0x10000;
            if (number <= 0xFFFF) {
                instance = static_cast<quint16>(number);
                found = true;
                break;
            }
        }
        if (!found)
            ++result.withoutNumber;
        AppDatabase::QUELLMARK_ADVERTS_T advert;
        advert.address = fields[Address];
        advert.port = fields[Port].toUShort();
        if (advert.port == 0)
            advert.port = MQTT_ADVERT_PORT;
        advert.instance = instance;
        advert.hostName = fields[HostName];
        result.adverts.append(advert);
    }
    return result;
}

} // namespace AvahiCommands
