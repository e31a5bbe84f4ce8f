// libFuzzer target: the reader of avahi-browse's parsable output, whose host names, addresses and TXT
// records any device on the boat network chooses.
#include "AvahiCommands.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    int withoutNumber = -1;
    const auto adverts = AvahiCommands::parseBrowseOutput(output, &withoutNumber);
    // Only resolved lines ("=" first) become records, and every record has a port to reach.
    if (adverts.size() > output.count(QLatin1Char('=')) || withoutNumber < 0 || withoutNumber > adverts.size())
        __builtin_trap();
    for (const auto& advert : adverts)
        if (advert.port == 0)
            __builtin_trap();
    return 0;
}
