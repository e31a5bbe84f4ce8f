#include "Ipv4Address.h"

#include <QStringList>

namespace Ipv4Address {

std::optional<quint32> parse(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        const uint octet = part.toUInt();
        if (octet > 255)
            return std::nullopt;
        value = (value << 8) | octet;
    }
    return value;
}

QString format(quint32 value) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg((value >> 24) & 0xFF)
        .arg((value >> 16) & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg(value & 0xFF);
}

bool isValid(const QString& text) {
    return parse(text).has_value();
}

std::optional<QString> canonical(const QString& text) {
    const auto value = parse(text);
    if (!value)
        return std::nullopt;
    return format(*value);
}

std::optional<QString> add(const QString& base, qint64 offset) {
    const auto value = parse(base);
    if (!value)
        return std::nullopt;
    return format(static_cast<quint32>(static_cast<qint64>(*value) + offset));
}

} // namespace Ipv4Address
