#pragma once
// The DNS-SD adverts and the peer browse as the Avahi command-line tools take them, as argument vectors
// (no shell: a name or TXT record never becomes shell text), and the reading of the browser's output.
//
//   gyro MQTT advert:    avahi-publish-service -s quellmark-gyro-mqtt _quellmark-gyro-mqtt._tcp 9001
//                        instance=N [spec_version=V]        (V left out when it is 0)
//   display web advert:  avahi-publish-service -s "Quellmark Display" _quellmark-html._tcp 80
//                        instance=N path=/quellmark/config.json
//   peer browse:         avahi-browse -rtp _quellmark-gyro-mqtt._tcp
//
// N is the gyro id plus one (in 8 bits), V the interface version.

#include "AppDatabase.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

namespace AvahiCommands {

inline constexpr char PUBLISH_PROGRAM[] = "avahi-publish-service";
inline constexpr char BROWSE_PROGRAM[] = "avahi-browse";
inline constexpr quint16 MQTT_ADVERT_PORT = 9001;
inline constexpr quint16 WEB_ADVERT_PORT = 80;
inline constexpr char WEB_CONFIG_PATH[] = "/quellmark/config.json";

std::vector<std::string> mqttAdvertArguments(quint8 instance, quint8 specVersion);
std::vector<std::string> webAdvertArguments(quint8 instance);
std::vector<std::string> browseArguments();

/// The most peers a browse keeps: ten gyro instances, each possibly at a second address.
inline constexpr int MAX_ADVERTS = 20;

struct BrowseResult {
    QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts;
    int withoutNumber = 0; ///< records whose TXT held no "instance=<number>": they carry instance 0
    int leftOut = 0;       ///< records beyond MAX_ADVERTS, not kept
};

/// The peers of the browser's parsable output: one record per resolved line ("=;...", at least ten
/// fields) with an IPv4 address (the display's network is IPv4: an IPv6 resolution, often a link-local
/// address without its scope, is of no use to a web app) whose TXT field holds "instance=" (in any
/// letter case); the first MAX_ADVERTS of them.
BrowseResult parseBrowseOutput(const QString& output);

} // namespace AvahiCommands
