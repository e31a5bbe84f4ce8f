// libFuzzer target: the alarm datagram reader with any bytes from any sender. The first four bytes are
// the sender's IPv4 address, the rest the datagram.
#include "AlarmDatagram.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const quint32 source = quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));
    const auto decoded = AlarmDatagram::decode(bytes, QHostAddress(source));
    if (!decoded.message)
        return 0;
    if (decoded.message->tavoUrl &&
        !AlarmDatagram::isUrlOfSender(*decoded.message->tavoUrl, QHostAddress(source)))
        __builtin_trap(); // a URL taken must be the sender's own
    // Of an alarm list only what the display can use: at most MAX_PEER_CODES codes, each 0..255.
    const QString& list = decoded.message->alarmList;
    if (!list.isEmpty()) {
        const QStringList codes = list.split(QLatin1Char(','));
        if (codes.size() > AlarmDatagram::MAX_PEER_CODES)
            __builtin_trap();
        for (const QString& code : codes) {
            bool ok = false;
            if (code.toUInt(&ok) > 255 || !ok || code != QString::number(code.toUInt()))
                __builtin_trap();
        }
    }
    return 0;
}
