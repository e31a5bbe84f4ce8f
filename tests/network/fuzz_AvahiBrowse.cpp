// libFuzzer target: the reader of avahi-browse's parsable output and of avahi-resolve's, whose host names,
// addresses and TXT records any device on the boat network chooses, and the peer list made of them.
#include "AvahiCommands.h"
#include "AvahiPeerList.h"

#include <QHostAddress>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const auto found = AvahiCommands::parseBrowseOutput(output);
    // Only resolved lines ("=" first) of a gyro instance become resolutions, each of a listed advert.
    if (found.resolutions.size() + found.withoutNumber + found.otherInstances >
        output.count(QLatin1Char('=')))
        __builtin_trap();
    for (const auto& resolution : found.resolutions)
        if (!found.services.contains(resolution.service) || resolution.advert.port == 0 ||
            resolution.advert.instance < AvahiCommands::FIRST_GYRO_INSTANCE ||
            resolution.advert.instance > AvahiCommands::LAST_GYRO_INSTANCE)
            __builtin_trap();

    // The same bytes as the resolver's answer, twice: the second update draws on what the first kept.
    const auto ipv4 = AvahiCommands::parseResolveOutput(output);
    for (const QString& address : ipv4)
        if (QHostAddress(address).protocol() != QAbstractSocket::IPv4Protocol)
            __builtin_trap();
    AvahiPeerList::Own own;
    own.instance = 1;
    own.address = QStringLiteral("10.77.0.2");
    own.hostAddresses = {QHostAddress(QStringLiteral("fe80::1"))};
    own.advertised = true;
    if (AvahiPeerList::hostsToResolve(found, own).size() > AvahiCommands::MAX_ADVERTS)
        __builtin_trap();
    AvahiPeerList list(30000);
    auto cutShort = found;
    cutShort.cutShort = true;
    for (const auto& [browse, now] : {std::make_pair(found, 0), std::make_pair(cutShort, 2000)}) {
        const auto result = list.update(browse, ipv4, own, now);
        // At most MAX_ADVERTS peers, each at an IPv4 address of a gyro instance, the display's own among
        // them.
        if (result.adverts.size() > AvahiCommands::MAX_ADVERTS || result.withoutAddress < 0 ||
            (result.leftOut > 0 && result.adverts.size() < AvahiCommands::MAX_ADVERTS) ||
            std::none_of(result.adverts.cbegin(), result.adverts.cend(), [&own](const auto& advert) {
                return advert.instance == own.instance && advert.address == own.address;
            }))
            __builtin_trap();
        for (const auto& advert : result.adverts)
            if (advert.port == 0 || advert.instance < AvahiCommands::FIRST_GYRO_INSTANCE ||
                advert.instance > AvahiCommands::LAST_GYRO_INSTANCE ||
                QHostAddress(advert.address).protocol() != QAbstractSocket::IPv4Protocol)
                __builtin_trap();
    }
    return 0;
}
