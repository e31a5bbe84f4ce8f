// libFuzzer target: the alarm datagram reader with any bytes from any sender. The first four bytes are
// the sender's IPv4 address, the rest the datagram.
#include "AlarmDatagram.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const quint32 source = quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));
    const auto decoded = AlarmDatagram::decode(bytes, QHostAddress(source));
    if (decoded.message && decoded.message->tavoUrl &&
        !AlarmDatagram::isUrlOfSender(*decoded.message->tavoUrl, QHostAddress(source)))
        __builtin_trap(); // a URL taken must be the sender's own
    return 0;
}
