#pragma once
// The DNS-SD adverts and the peer browse as the Avahi command-line tools take them, as argument vectors
// (no shell: a name or TXT record never becomes shell text), and the reading of the browser's output.
//
//   gyro MQTT advert:    avahi-publish-service -s quellmark-gyro-mqtt _quellmark-gyro-mqtt._tcp 9001
//                        instance=N [spec_version=V]        (V left out when it is 0)
//   display web advert:  avahi-publish-service -s "Quellmark Display" _quellmark-html._tcp 80
//                        instance=N path=/quellmark/config.json
//   peer browse:         avahi-browse -rtp _quellmark-gyro-mqtt._tcp
//   IPv4 of peers:       avahi-resolve -4 -n -- HOST...
//
// N is the gyro id plus one (in 8 bits), V the interface version.
//
// The browser resolves each service to whichever address record answers first: avahi publishes a host's
// IPv6 addresses over IPv4 too (publish-aaaa-on-ipv4), so a service found on IPv4 often resolves to the
// host's IPv6 link-local address. The resolver, asked for IPv4 only, gives the address a web app can use.

#include "AppDatabase.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace AvahiCommands {

inline constexpr char PUBLISH_PROGRAM[] = "avahi-publish-service";
inline constexpr char BROWSE_PROGRAM[] = "avahi-browse";
inline constexpr char RESOLVE_PROGRAM[] = "avahi-resolve";
inline constexpr quint16 MQTT_ADVERT_PORT = 9001;
inline constexpr quint16 WEB_ADVERT_PORT = 80;
inline constexpr char WEB_CONFIG_PATH[] = "/quellmark/config.json";

std::vector<std::string> mqttAdvertArguments(quint8 instance, quint8 specVersion);
std::vector<std::string> webAdvertArguments(quint8 instance);
std::vector<std::string> browseArguments();
/// The IPv4 addresses of `hostNames` (names never taken for options).
std::vector<std::string> resolveArguments(const QStringList& hostNames);
/// True for an IPv4 address in text, the only kind a web app on the boat can use.
bool isIpv4(const QString& address);
/// A host name the resolver takes: it refuses every name of its command line when one is no host name (a
/// single label, an empty one, an address). Only letters, digits, "-" and "_" in two labels or more count.
bool isResolvableHostName(const QString& name);

/// The instances of gyros: gyro ids 0 to 9, plus one.
inline constexpr quint16 FIRST_GYRO_INSTANCE = 1;
inline constexpr quint16 LAST_GYRO_INSTANCE = 10;
/// The most peers the list keeps: ten gyro instances, each possibly at a second address.
inline constexpr int MAX_ADVERTS = 20;

/// One resolved line of the browse.
struct Resolution {
    QString service; ///< interface, protocol, name, type and domain: the advert it resolves
    AppDatabase::QUELLMARK_ADVERTS_T advert; ///< its address as the browser gave it, of any kind
};

struct BrowseResult {
    QStringList services;          ///< every advert listed ("+" or "=" lines), once each, in output order
    QList<Resolution> resolutions; ///< resolved lines of a gyro instance, in output order
    int withoutNumber = 0;         ///< resolved lines whose TXT held no "instance=<number>": left out
    int otherInstances = 0;        ///< resolved lines of a number that is no gyro instance: left out
};

/// The browser's parsable output: the adverts listed, and one resolution per resolved line ("=;...", at
/// least ten fields) whose TXT field holds "instance=" (in any letter case) with a gyro instance.
BrowseResult parseBrowseOutput(const QString& output);

/// The resolver's output ("<host name>\t<address>" lines): lower-case host name to IPv4 address.
QHash<QString, QString> parseResolveOutput(const QString& output);

} // namespace AvahiCommands
