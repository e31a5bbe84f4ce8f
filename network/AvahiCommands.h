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
//   the display's host:  avahi-resolve -a -- ADDRESS
//
// N is the gyro id plus one (in 8 bits), V the interface version. A publisher whose name is taken on its
// own host (by an advert of another process: avahi renames an advert only when the other is on another
// host) ends with "Local name collision"; it is published again under avahi's alternative name
// ("quellmark-gyro-mqtt #2", then "#3", ...), as avahi itself names an advert whose name is taken
// elsewhere on the boat. Peers go by the instance in the TXT record, never by the name.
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

inline constexpr char MQTT_SERVICE_NAME[] = "quellmark-gyro-mqtt";
inline constexpr char WEB_SERVICE_NAME[] = "Quellmark Display";
inline constexpr char PUBLISH_PROGRAM[] = "avahi-publish-service";
inline constexpr char BROWSE_PROGRAM[] = "avahi-browse";
inline constexpr char RESOLVE_PROGRAM[] = "avahi-resolve";
inline constexpr quint16 MQTT_ADVERT_PORT = 9001;
inline constexpr quint16 WEB_ADVERT_PORT = 80;
inline constexpr char WEB_CONFIG_PATH[] = "/quellmark/config.json";

/// The adverts under `name` (the service's own, or an alternative one).
std::vector<std::string> mqttAdvertArguments(quint8 instance, quint8 specVersion,
                                             const std::string& name = MQTT_SERVICE_NAME);
std::vector<std::string> webAdvertArguments(quint8 instance, const std::string& name = WEB_SERVICE_NAME);
std::vector<std::string> browseArguments();
/// The IPv4 addresses of `hostNames` (names never taken for options).
std::vector<std::string> resolveArguments(const QStringList& hostNames);
/// The host name of `address`.
std::vector<std::string> hostNameArguments(const QString& address);

/// The name avahi chooses when `name` is taken: " #2" added, or the number after " #" counted up.
std::string alternativeServiceName(const std::string& name);
/// Whether a publisher's error output says that its name was taken on its own host.
bool isLocalNameCollision(const std::string& errorOutput);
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
    /// The browser was stopped before its end (time, output): an advert it did not list may still stand.
    bool cutShort = false;
};

/// The browser's parsable output: the adverts listed, and one resolution per resolved line ("=;...", at
/// least ten fields) whose TXT field holds "instance=" (in any letter case) with a gyro instance.
BrowseResult parseBrowseOutput(const QString& output);

/// The resolver's output ("<host name>\t<address>" lines): lower-case host name to IPv4 address.
QHash<QString, QString> parseResolveOutput(const QString& output);
/// The host name that the resolver's output ("<address>\t<host name>" lines) gives `address`; empty when
/// none.
QString parseHostNameOutput(const QString& output, const QString& address);

} // namespace AvahiCommands
