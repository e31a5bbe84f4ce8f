#include "IniText.h"

#include <QStringList>
#include <QTextCodec>

#include <cstring>

namespace {

// ---- Reading ------------------------------------------------------------------------------------------

// How the reader sorts bytes: blanks that may come before a line, and the bytes that end or divide one.
enum : unsigned { Blank = 1, Special = 2 };

unsigned traitsOf(char c) {
    switch (c) {
    case '\t':
    case ' ':
        return Blank;
    case '\n':
    case '\r':
        return Blank | Special;
    case '"':
    case ';':
    case '=':
    case '\\':
        return Special;
    default:
        return 0;
    }
}

/// The next line from `pos` on: where it starts, how long it is, and its first "=" outside quotes (-1:
/// none). A line end inside quotes does not end it, a backslash takes the byte after it along, and a ";"
/// outside quotes ends it. A line that begins with ";" is a comment, passed over. False at the end of the
/// text.
bool readLine(const QByteArray& data, int& pos, int& start, int& length, int& equals) {
    const int size = data.size();
    bool quoted = false;
    equals = -1;
    start = pos;
    while (start < size && (traitsOf(data.at(start)) & Blank))
        ++start;
    int i = start;
    while (i < size) {
        const char c = data.at(i++);
        if (!(traitsOf(c) & Special))
            continue;
        if (c == '=') {
            if (!quoted && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (i == start + 1) { // ';' first: a comment, up to the line end and the blanks after it
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < size && (traitsOf(data.at(i)) & Blank))
                ++i;
            start = i;
        } else if (!quoted) {
            --i;
            break;
        }
    }
    pos = i;
    length = i - start;
    return length > 0;
}

/// Appends the key or section name in data[from, to) to `result`: "\" is "/", "%XX" and "%UXXXX" are the
/// character with that hexadecimal code (as QByteArray::toInt reads it), other bytes are Latin-1.
void unescapeKey(const QByteArray& data, int from, int to, QString& result) {
    int i = from;
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != '%' || i == to - 1) {
            result += QLatin1Char(c);
            ++i;
            continue;
        }
        int first = i + 1;
        int digits = 2;
        if (data.at(first) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const int code = first + digits > to ? 0 : data.mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(static_cast<ushort>(code & 0xFFFF));
        i = first + digits;
    }
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

uint hexValue(char c) {
    return c <= '9' ? uint(c - '0') : uint((c | 0x20) - 'a' + 10);
}

/// The character of a one-letter escape ("\n" and the like), or 0.
char escapedCharacter(char letter) {
    static const char codes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                    {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                    {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& code : codes)
        if (letter == code[0])
            return code[1];
    return 0;
}

void chopTrailingBlanks(QString& text, int limit) {
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

/// The value in data[from, to): blanks around it dropped unless quoted, escapes ("\n", "\x41", "\101")
/// undone, and split at unquoted commas into a QStringList. Bytes are Latin-1, or UTF-8 with `codec`.
QVariant unescapeValue(const QByteArray& data, int from, int to, QTextCodec* codec) {
    QString text;
    text.reserve(to - from); // and so never null: an empty value is an empty text, as QSettings gives it
    QStringList list;
    bool isList = false;
    bool inQuotes = false;
    bool itemQuoted = false;
    bool chopAtEnd = true; // a value that ends in an escape keeps the blanks before it
    int i = from;
    int chopLimit = 0; // blanks from here on may be chopped
    const auto skipBlanks = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
        chopLimit = text.size();
    };
    // The character of a numeric escape whose digits start at i; false when the value ends with it.
    const auto numericEscape = [&](uint value, bool hex) {
        for (; i < to && (hex ? isHexDigit(data.at(i)) : isOctalDigit(data.at(i))); ++i)
            value = hex ? (value << 4) + hexValue(data.at(i)) : (value << 3) + uint(data.at(i) - '0');
        text += QChar(static_cast<ushort>(value & 0xFFFF));
        chopLimit = text.size();
        return i < to;
    };
    skipBlanks();
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            if (++i >= to) {
                chopAtEnd = false;
                break;
            }
            const char e = data.at(i++);
            if (const char code = escapedCharacter(e)) {
                text += QLatin1Char(code);
            } else if (e == 'x' && i >= to) {
                chopAtEnd = false;
                break;
            } else if (e == 'x' && isHexDigit(data.at(i))) {
                if (!numericEscape(0, true)) {
                    chopAtEnd = false;
                    break;
                }
            } else if (isOctalDigit(e)) {
                if (!numericEscape(uint(e - '0'), false)) {
                    chopAtEnd = false;
                    break;
                }
            } else if ((e == '\n' || e == '\r') && i < to) {
                const char next = data.at(i);
                if ((next == '\n' || next == '\r') && next != e)
                    ++i; // an escaped line end of two bytes
            }            // any other byte after a backslash is dropped
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!itemQuoted)
                chopTrailingBlanks(text, chopLimit);
            isList = true;
            list.append(text);
            text.clear();
            itemQuoted = false;
            ++i;
            skipBlanks();
        } else {
            int end = i + 1;
            while (end < to && data.at(end) != '\\' && data.at(end) != '"' && data.at(end) != ',')
                ++end;
            text += codec ? codec->toUnicode(data.constData() + i, end - i)
                          : QString::fromLatin1(data.constData() + i, end - i);
            i = end;
        }
    }
    if (chopAtEnd && !itemQuoted)
        chopTrailingBlanks(text, chopLimit);
    if (!isList)
        return text;
    list.append(text);
    return list;
}

/// Reads the keys of one section (its lines joined, without the header) into `values`; false when a
/// line was neither a key nor a comment.
bool readSection(const QString& prefix, const QByteArray& data, QTextCodec* codec,
                 QMap<QString, QVariant>& values) {
    bool ok = true;
    int pos = 0;
    int start = 0;
    int length = 0;
    int equals = -1;
    while (readLine(data, pos, start, length, equals)) {
        if (equals == -1) {
            if (data.at(start) != ';')
                ok = false;
            continue;
        }
        int keyEnd = equals;
        while (keyEnd > start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        QString key = prefix;
        unescapeKey(data, start, keyEnd, key);
        values.insert(key, unescapeValue(data, equals + 1, start + length, codec));
    }
    return ok;
}

// ---- Writing ------------------------------------------------------------------------------------------

const char kHexDigits[] = "0123456789ABCDEF";

/// A key or section name: "/" as "\", letters, digits and "_-." as they are, any other character as
/// "%XX" or "%UXXXX".
void escapeKey(const QString& key, QByteArray& out) {
    for (const QChar qc : key) {
        const ushort ch = qc.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                   ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(ch >> shift) & 0xF];
        }
    }
}

/// One text: control characters, "\", the quote and everything beyond ASCII escaped; in quotes when it
/// holds ";", "," or "=" or begins or ends with a blank.
void escapeText(const QString& text, QByteArray& out) {
    bool needsQuotes = false;
    bool escapeNextIfDigit = false; // a hex digit after a numeric escape would be read as part of it
    const int start = out.size();
    for (const QChar qc : text) {
        const ushort ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && ch < 0x80 && isHexDigit(char(ch))) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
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
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

/// A text as QSettings marks it so that it never reads as a typed value.
QString markedText(const QVariant& value) {
    const QString text = value.toString();
    if (text.contains(QChar::Null))
        return QStringLiteral("@String(") + text + QLatin1Char(')');
    if (text.startsWith(QLatin1Char('@')))
        return QLatin1Char('@') + text;
    return text;
}

void escapeValue(const QVariant& value, QByteArray& out) {
    if (value.type() != QVariant::StringList) {
        escapeText(markedText(value), out);
        return;
    }
    const QStringList items = value.toStringList();
    if (items.isEmpty())
        out += "@Invalid()";
    for (int i = 0; i < items.size(); ++i) {
        if (i != 0)
            out += ", ";
        escapeText(markedText(items.at(i)), out);
    }
}

} // namespace

namespace IniText {

Parsed parse(const QByteArray& data) {
    Parsed parsed;
    // The lines of each section, joined, by the section's name ("" before any section, else "name/").
    QMap<QString, QByteArray> sections;
    QString section;
    int sectionStart = 0;
    int pos = 0;
    int start = 0;
    int length = 0;
    int equals = -1;
    QTextCodec* codec = nullptr;
    if (data.startsWith("\xef\xbb\xbf")) {
        codec = QTextCodec::codecForName("UTF-8");
        pos = 3;
    }
    const auto keepSection = [&] {
        QByteArray& lines = sections[section];
        if (!lines.isEmpty())
            lines.append('\n');
        lines += data.mid(sectionStart, start - sectionStart);
    };
    while (readLine(data, pos, start, length, equals)) {
        if (data.at(start) != '[')
            continue;
        keepSection();
        const char* line = data.constData() + start;
        const char* close = static_cast<const char*>(std::memchr(line, ']', size_t(length)));
        if (!close)
            parsed.formatError = true;
        QByteArray name = data.mid(start + 1, close ? int(close - line) - 1 : length - 1).trimmed();
        if (name.compare("general", Qt::CaseInsensitive) == 0) {
            section.clear();
        } else {
            if (name.compare("%general", Qt::CaseInsensitive) == 0) {
                section = QLatin1String(name.constData() + 1);
            } else {
                section.clear();
                unescapeKey(name, 0, name.size(), section);
            }
            section += QLatin1Char('/');
        }
        sectionStart = pos;
    }
    keepSection(); // `start` is the end of the text
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        if (!readSection(it.key(), it.value(), codec, parsed.values))
            parsed.formatError = true;
    return parsed;
}

QString normalizedKey(const QString& key) {
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

QByteArray write(const QMap<QString, QVariant>& values) {
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        sections[slash < 0 ? QString() : it.key().left(slash)][it.key().mid(slash + 1)] = it.value();
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray name;
        escapeKey(section.key(), name);
        if (name.isEmpty())
            name = "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "[%General]";
        else
            name = '[' + name + ']';
        if (section != sections.cbegin())
            out += '\n';
        out += name + '\n';
        for (auto key = section->cbegin(); key != section->cend(); ++key) {
            escapeKey(key.key(), out);
            out += '=';
            escapeValue(key.value(), out);
            out += '\n';
        }
    }
    return out;
}

} // namespace IniText
