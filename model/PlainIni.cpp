#include "PlainIni.h"

#include "LimitedLog.h"

#include <QFile>
#include <QTemporaryFile>

#include <optional>

namespace {

VUZO::host::LogRateLimiter g_typed;

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

uint digitValue(char c) {
    return c <= '9' ? uint(c - '0') : uint((c | 0x20) - 'a' + 10);
}

/// The end of the escape that begins with the backslash at `at`, and the character it gives in a value
/// (QSettings keeps the low 16 bits of a number of any length); nothing for an escape that gives no
/// number.
int escapeEnd(const QByteArray& in, int at, std::optional<uint>& number) {
    const int n = in.size();
    int i = at + 1;
    if (i >= n)
        return i;
    const char c = in.at(i++);
    if ((c == 'x' && i < n && isHexDigit(in.at(i))) || isOctalDigit(c)) {
        const bool hex = c == 'x';
        uint value = hex ? 0 : digitValue(c);
        for (; i < n && (hex ? isHexDigit(in.at(i)) : isOctalDigit(in.at(i))); ++i)
            value = (value << (hex ? 4 : 3)) + digitValue(in.at(i));
        number = value & 0xFFFF;
    } else if ((c == '\n' || c == '\r') && i < n && (in.at(i) == '\n' || in.at(i) == '\r') && in.at(i) != c) {
        ++i; // a line end of two characters
    }
    return i;
}

/// `in` with no "@" left where QSettings could take it for the start of a value. The scan follows the INI
/// reader's lines: a comment (";" first), a section ("[" first) or a key; the key's value begins at the
/// first "=" outside quotes, and a line ends at a line break or a ";" outside quotes; a backslash takes the
/// character after it along, and in a value it begins an escape. Every "@" becomes "%40", which is the same
/// character in a key or a section name and the plain text "%40" in a value, and so does an escape that
/// gives "@" in a value; a "%" in a value, or an escape that gives one, becomes "%25". plainText() undoes
/// the two in the values read.
QByteArray withoutTypedValues(const QByteArray& in) {
    enum class Part { LineStart, Comment, Section, Key, Value };
    QByteArray out;
    out.reserve(in.size() + in.size() / 4);
    Part part = Part::LineStart;
    bool quoted = false;
    for (int i = 0; i < in.size();) {
        const char c = in.at(i);
        if (part == Part::LineStart) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                out += c;
                ++i;
                continue;
            }
            part = c == ';' ? Part::Comment : c == '[' ? Part::Section : Part::Key;
            quoted = false;
        }
        if (c == '@') {
            out += "%40";
            ++i;
            continue;
        }
        if (part == Part::Comment) {
            if (c == '\n' || c == '\r')
                part = Part::LineStart;
            out += c;
            ++i;
            continue;
        }
        if (c == '\\') {
            std::optional<uint> number;
            const int end = escapeEnd(in, i, number);
            if (part == Part::Value && number == uint('@'))
                out += "%40";
            else if (part == Part::Value && number == uint('%'))
                out += "%25";
            else
                out += in.mid(i, end - i);
            i = end;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            part = Part::LineStart;
        } else if (!quoted && c == ';') {
            part = Part::LineStart; // the rest of the line is a comment
            continue;
        } else if (!quoted && c == '=' && part == Part::Key) {
            part = Part::Value;
        } else if (c == '%' && part == Part::Value) {
            out += "%25";
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

/// A text as read from the copy, with "%40" and "%25" back as "@" and "%", as QSettings gives a plain
/// one; nothing for a typed value.
std::optional<QString> plainText(const QString& read) {
    QString text;
    text.reserve(read.size());
    for (int i = 0; i < read.size(); ++i) {
        const QStringRef next = read.midRef(i + 1, 2);
        if (read.at(i) == QLatin1Char('%') && (next == QLatin1String("40") || next == QLatin1String("25"))) {
            text += next == QLatin1String("40") ? QLatin1Char('@') : QLatin1Char('%');
            i += 2;
        } else {
            text += read.at(i);
        }
    }
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    // How QSettings writes a text that holds a NUL.
    const QLatin1String marked("@String(");
    if (text.startsWith(marked) && text.endsWith(QLatin1Char(')')))
        return text.mid(marked.size(), text.size() - marked.size() - 1);
    return std::nullopt;
}

/// A value as read from the copy (a text or a list of texts) as QSettings gives a plain one; invalid when
/// it, or an item of the list, is in the typed form.
QVariant plainValue(const QVariant& read) {
    if (read.type() != QVariant::StringList) {
        const std::optional<QString> text = plainText(read.toString());
        return text ? QVariant(*text) : QVariant();
    }
    QStringList list;
    for (const QString& item : read.toStringList()) {
        const std::optional<QString> text = plainText(item);
        if (!text)
            return {};
        list << *text;
    }
    return list;
}

bool readPlain(QIODevice& device, QSettings::SettingsMap& map) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const PlainIni ini(device.readAll(), file ? file->fileName() : QStringLiteral("an INI file"));
    for (auto it = ini.values().cbegin(); it != ini.values().cend(); ++it)
        map.insert(it.key(), it.value());
    // As QSettings' own INI reader does, lines it cannot take are skipped, not the whole file.
    return true;
}

bool writeNothing(QIODevice&, const QSettings::SettingsMap&) {
    return false;
}

} // namespace

PlainIni PlainIni::fromFile(const QString& path) {
    QFile file(path);
    return PlainIni(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), path);
}

PlainIni::PlainIni(const QByteArray& content, const QString& name) {
    if (content.isEmpty())
        return;
    const QByteArray safe = withoutTypedValues(content);
    // QSettings reads INI only from a file.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(safe) != safe.size() || !copy.flush()) {
        warnLimited(g_typed,
                    QStringLiteral("No room for a private copy of %1: %2").arg(name, copy.errorString()));
        m_status = QSettings::AccessError;
        return;
    }
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    m_status = settings.status(); // known once every section is parsed
    for (const QString& key : keys) {
        if (key.count(QLatin1Char('/')) == key.size())
            continue; // a name of slashes only, which no lookup can give
        const QVariant value = plainValue(settings.value(key));
        if (value.isValid())
            m_values.insert(key, value);
        else
            warnLimited(g_typed, QStringLiteral("%1: %2 ignored: a typed value, not a text").arg(name, key));
    }
}

QStringList PlainIni::childGroups() const {
    QStringList groups;
    for (auto it = m_values.keyBegin(); it != m_values.keyEnd(); ++it)
        if (const int slash = it->indexOf(QLatin1Char('/')); slash > 0)
            groups << it->left(slash);
    groups.removeDuplicates();
    groups.sort();
    return groups;
}

void PlainIni::copyTo(QSettings& settings) const {
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

QSettings::Format PlainIni::readOnlyFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readPlain, writeNothing);
    return format;
}
