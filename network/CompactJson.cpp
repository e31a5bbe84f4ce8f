#include "CompactJson.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace mqtt {

namespace {

// Qt writes a whole number up to 2^53 as an integer: beyond that a double's digits are not all exact.
constexpr qint64 kLargestExactWhole = qint64(1) << 53;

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
    // Most texts are ASCII with nothing to escape: copied as they are, without a UTF-8 copy first.
    const QChar* chars = text.constData();
    const int size = text.size();
    int plain = 0;
    while (plain < size && chars[plain].unicode() >= 0x20 && chars[plain].unicode() < 0x80 &&
           chars[plain] != QLatin1Char('"') && chars[plain] != QLatin1Char('\\'))
        ++plain;
    if (plain == size) {
        out += '"';
        const int start = out.size();
        out.resize(start + size);
        char* to = out.data() + start;
        for (int i = 0; i < size; ++i)
            to[i] = static_cast<char>(chars[i].unicode());
        out += '"';
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    appendString(out, utf8.constData(), utf8.size());
}

void appendInteger(QByteArray& out, qint64 value) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(digits, static_cast<int>(end - digits));
}

/// What QByteArray::number(value, 'g', QLocale::FloatingPointShortest) writes for a number with a
/// fraction (all are below 2^52), at a fraction of the cost: the shortest digits that read back as
/// `value`, in the shorter of fixed and scientific notation. Qt keeps fixed notation down to an exponent
/// of -4, where a single digit is shorter in scientific ("5e-04" for "0.0005").
void appendShortest(QByteArray& out, double value) {
    char text[32];
    auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    if (end - text >= 4 && std::memcmp(end - 4, "e-04", 4) == 0)
        end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed).ptr;
    out.append(text, static_cast<int>(end - text));
}

void appendNumber(QByteArray& out, double value) {
    if (!std::isfinite(value))
        out += "null";
    else if (std::trunc(value) != value)
        appendShortest(out, value);
    else if (std::fabs(value) <= static_cast<double>(kLargestExactWhole))
        appendInteger(out, static_cast<qint64>(value));
    else // beyond 2^53 Qt writes its shortest digits padded with zeros, not the exact integer
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

JsonValue::JsonValue(const CompactJsonObject& object) : m_value(Written{object.text()}) {}

JsonValue JsonValue::array(std::initializer_list<JsonValue> values) {
    QByteArray text("[");
    for (const JsonValue& value : values) {
        if (text.size() > 1)
            text += ',';
        value.appendTo(text);
    }
    text += ']';
    return JsonValue(Written{text});
}

void JsonValue::appendTo(QByteArray& out) const {
    struct Append {
        QByteArray& out;
        void operator()(bool value) const { out += value ? "true" : "false"; }
        void operator()(qint64 value) const {
            // Beyond 2^53 as Qt writes it, through a double.
            if (value > kLargestExactWhole || value < -kLargestExactWhole)
                appendNumber(out, static_cast<double>(value));
            else
                appendInteger(out, value);
        }
        void operator()(double value) const { appendNumber(out, value); }
        void operator()(const QString& text) const { appendString(out, text); }
        void operator()(const Written& written) const { out += written.text; }
    };
    std::visit(Append{out}, m_value);
}

void CompactJsonObject::add(const char* name, const JsonValue& value) {
    if (m_values.isEmpty())
        m_values.reserve(1024);
    const int from = m_values.size();
    value.appendTo(m_values);
    m_members.append({name, from, m_values.size()});
}

QByteArray CompactJsonObject::text() const {
    const auto byName = [](const Member* a, const Member* b) { return std::strcmp(a->name, b->name) < 0; };
    QVarLengthArray<const Member*, 72> sorted;
    for (const Member& member : m_members)
        sorted.append(&member);
    if (!std::is_sorted(sorted.begin(), sorted.end(), byName))
        std::sort(sorted.begin(), sorted.end(), byName);
    // Sized once and filled in place: appended piece by piece, the names' copies cost as much as the values.
    int size = 2 + m_values.size();
    QVarLengthArray<int, 72> nameSizes;
    for (const Member* member : sorted) {
        nameSizes.append(static_cast<int>(std::strlen(member->name)));
        size += nameSizes.last() + 4; // quotes, colon and comma
    }
    QByteArray out(size - (sorted.isEmpty() ? 0 : 1), Qt::Uninitialized);
    char* to = out.data();
    *to++ = '{';
    for (int i = 0; i < sorted.size(); ++i) {
        if (i > 0)
            *to++ = ',';
        *to++ = '"';
        to = std::copy_n(sorted[i]->name, nameSizes[i], to);
        *to++ = '"';
        *to++ = ':';
        to = std::copy_n(m_values.constData() + sorted[i]->from, sorted[i]->to - sorted[i]->from, to);
    }
    *to = '}';
    return out;
}

} // namespace mqtt
