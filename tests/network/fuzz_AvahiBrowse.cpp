// libFuzzer target: the reader of avahi-browse's parsable output, whose host names, addresses and TXT
// records any device on the boat network chooses.
#include "AvahiCommands.h"

#include <QHostAddress>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const auto found = AvahiCommands::parseBrowseOutput(output);
    const auto& adverts = found.adverts;
    // Only resolved lines ("=" first) become records, at most MAX_ADVERTS, and every record has a port to
    // reach and an IPv4 address.
    if (adverts.size() + found.leftOut > output.count(QLatin1Char('=')) ||
        adverts.size() > AvahiCommands::MAX_ADVERTS || found.withoutNumber < 0 ||
        found.withoutNumber > adverts.size() ||
        (found.leftOut > 0 && adverts.size() < AvahiCommands::MAX_ADVERTS))
        __builtin_trap();
    for (const auto& advert : adverts)
        if (advert.port == 0 || QHostAddress(advert.address).protocol() != QAbstractSocket::IPv4Protocol)
            __builtin_trap();
    return 0;
}
