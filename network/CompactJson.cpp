#include "CompactJson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace mqtt {

namespace {

// QJsonValue keeps a whole double up to 2^53 as an integer: beyond that its digits are not all exact.
constexpr double kLargestExactInteger = 9007199254740992.0;

/// `text` in quotes, escaped as Qt escapes it; runs of plain bytes are copied whole.
void appendString(QByteArray& out, const char* text, int size) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    int plain = 0; // start of the run not yet copied
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(text + plain, i - plain);
        plain = i + 1;
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out.append(text + plain, size - plain);
    out += '"';
}

void appendString(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    appendString(out, utf8.constData(), utf8.size());
}

void appendNumber(QByteArray& out, double value) {
    if (!std::isfinite(value))
        out += "null";
    else if (std::trunc(value) == value && std::fabs(value) <= kLargestExactInteger) {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), static_cast<qint64>(value)).ptr;
        out.append(digits, static_cast<int>(end - digits));
    } else
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void appendCompactJson(QByteArray& out, const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        appendNumber(out, value.toDouble());
        break;
    case QJsonValue::String:
        appendString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ',';
            appendCompactJson(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) { // already sorted by name
            if (it != object.begin())
                out += ',';
            appendString(out, it.key());
            out += ':';
            appendCompactJson(out, it.value());
        }
        out += '}';
        break;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    }
}

void CompactJsonObject::add(const char* name, QJsonValue value) {
    m_members.push_back({name, std::move(value)});
}

QByteArray CompactJsonObject::text() const {
    std::vector<const Member*> sorted;
    sorted.reserve(m_members.size());
    for (const Member& member : m_members)
        sorted.push_back(&member);
    std::sort(sorted.begin(), sorted.end(),
              [](const Member* a, const Member* b) { return std::strcmp(a->name, b->name) < 0; });
    QByteArray out;
    out.reserve(64 + 48 * static_cast<int>(sorted.size()));
    out += '{';
    for (const Member* member : sorted) {
        if (out.size() > 1)
            out += ',';
        appendString(out, member->name, static_cast<int>(std::strlen(member->name)));
        out += ':';
        appendCompactJson(out, member->value);
    }
    out += '}';
    return out;
}

} // namespace mqtt
