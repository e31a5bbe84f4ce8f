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

/// The peers of the browser's parsable output: one record per resolved line ("=;...", at least ten
/// fields) whose TXT field holds "instance=" (in any letter case). `linesWithoutNumber` (may be null) gets
/// how many of those had no "instance=<number>" string: their records carry instance 0.
QList<AppDatabase::QUELLMARK_ADVERTS_T> parseBrowseOutput(const QString& output,
                                                          int* linesWithoutNumber = nullptr);

} // namespace AvahiCommands
