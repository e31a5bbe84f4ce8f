#include "AvahiCommands.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>

#include <cstring>

namespace AvahiCommands {

namespace {

constexpr char MQTT_SERVICE_TYPE[] = "_quellmark-gyro-mqtt._tcp";
constexpr char WEB_SERVICE_TYPE[] = "_quellmark-html._tcp";
constexpr char NUMBER_MARK[] = " #";

// Fields of a line of "avahi-browse -p", counted from 0: the advert (interface to domain) on every line,
// the rest on a resolved one.
enum BrowseField { Interface = 1, Domain = 5, HostName = 6, Address = 7, Port = 8, Txt = 9, FieldCount = 10 };

} // namespace

std::vector<std::string> mqttAdvertArguments(quint8 instance, quint8 specVersion, const std::string& name) {
    std::vector<std::string> args{"-s", name, MQTT_SERVICE_TYPE, std::to_string(MQTT_ADVERT_PORT),
                                  "instance=" + std::to_string(instance)};
    if (specVersion != 0)
        args.push_back("spec_version=" + std::to_string(specVersion));
    return args;
}

std::vector<std::string> webAdvertArguments(quint8 instance, const std::string& name) {
    return {"-s",
            name,
            WEB_SERVICE_TYPE,
            std::to_string(WEB_ADVERT_PORT),
            "instance=" + std::to_string(instance),
            std::string("path=") + WEB_CONFIG_PATH};
}

std::vector<std::string> browseArguments() {
    return {"-rtp", MQTT_SERVICE_TYPE};
}

std::vector<std::string> resolveArguments(const QStringList& hostNames) {
    std::vector<std::string> args{"-4", "-n", "--"};
    for (const QString& name : hostNames)
        args.push_back(name.toLatin1().toStdString()); // the bytes the browser gave
    return args;
}

std::vector<std::string> hostNameArguments(const QString& address) {
    return {"-a", "--", address.toStdString()};
}

std::string alternativeServiceName(const std::string& name) {
    const std::size_t mark = name.rfind(NUMBER_MARK);
    if (mark != std::string::npos) {
        const std::string digits = name.substr(mark + std::strlen(NUMBER_MARK));
        // A number that counts up without overflow.
        if (!digits.empty() && digits.size() < 9 && digits.front() != '0' &&
            digits.find_first_not_of("0123456789") == std::string::npos)
            return name.substr(0, mark) + NUMBER_MARK + std::to_string(std::stoul(digits) + 1);
    }
    return name + NUMBER_MARK + "2";
}

bool isLocalNameCollision(const std::string& errorOutput) {
    return errorOutput.find("Local name collision") != std::string::npos;
}

bool isIpv4(const QString& address) {
    return QHostAddress(address).protocol() == QAbstractSocket::IPv4Protocol;
}

bool isResolvableHostName(const QString& name) {
    static const QRegularExpression hostName(
        QStringLiteral("^[A-Za-z0-9_-]{1,63}(\\.[A-Za-z0-9_-]{1,63})+\\.?$"));
    constexpr int maxLength = 253;
    return name.size() <= maxLength && hostName.match(name).hasMatch() && QHostAddress(name).isNull();
}

BrowseResult parseBrowseOutput(const QString& output) {
    // A number that fits the record's 16 bits; anything longer is no instance.
    static const QRegularExpression instanceNumber(QStringLiteral("^instance=(\\d{1,5})(?!\\d)"));
    BrowseResult result;
    QSet<QString> listed;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const bool resolved = line.startsWith(QLatin1Char('='));
        if (!resolved && !line.startsWith(QLatin1Char('+')))
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() < (resolved ? FieldCount : Domain + 1))
            continue;
        const QString service = fields.mid(Interface, Domain).join(QLatin1Char(';'));
        if (!listed.contains(service)) {
            listed.insert(service);
            result.services.append(service);
        }
        if (!resolved)
            continue;
        const QString txt = fields[Txt].toLower();
        if (!txt.contains(QLatin1String("instance=")))
            continue;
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
        if (!found) {
            ++result.withoutNumber;
            continue;
        }
        // Anyone on the boat may advertise: adverts that no gyro makes must not crowd out those that count.
        if (instance < FIRST_GYRO_INSTANCE || instance > LAST_GYRO_INSTANCE) {
            ++result.otherInstances;
            continue;
        }
        AppDatabase::QUELLMARK_ADVERTS_T advert;
        advert.address = fields[Address];
        advert.port = fields[Port].toUShort();
        if (advert.port == 0)
            advert.port = MQTT_ADVERT_PORT;
        advert.instance = instance;
        advert.hostName = fields[HostName];
        result.resolutions.append({service, advert});
    }
    return result;
}

QHash<QString, QString> parseResolveOutput(const QString& output) {
    QHash<QString, QString> addresses;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 2 && isIpv4(fields[1]) && !addresses.contains(fields[0].toLower()))
            addresses.insert(fields[0].toLower(), fields[1]);
    }
    return addresses;
}

QString parseHostNameOutput(const QString& output, const QString& address) {
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 2 && fields[0] == address && !fields[1].isEmpty())
            return fields[1];
    }
    return {};
}

} // namespace AvahiCommands
