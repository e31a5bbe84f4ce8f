#include "PlainIni.h"

#include "IniText.h"
#include "LimitedLog.h"

#include <QFileDevice>
#include <QHash>
#include <QMutex>

#include <optional>

namespace {

VUZO::host::LogRateLimiter g_typed;

/// How many of `s` after `open` (the index of its "(") QSettings takes for arguments of a typed value:
/// one more at each blank and at each ")".
int argumentCount(const QString& s, int open) {
    int count = 0;
    for (int i = open + 1; i < s.size(); ++i)
        if (s.at(i) == QLatin1Char(' ') || s.at(i) == QLatin1Char(')'))
            ++count;
    return count;
}

/// A text read from the file as QSettings gives it; nothing when QSettings would make a typed value of it
/// (or no value: "@Invalid()").
std::optional<QString> plainText(const QString& s) {
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return std::nullopt;
        // How QSettings writes a text that holds a NUL.
        if (s.startsWith(QLatin1String("@String(")))
            return s.mid(8, s.size() - 9);
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime(")))
            return std::nullopt;
        // A rectangle, a size or a point with as many numbers as it has; with any other count a text.
        if (s.startsWith(QLatin1String("@Rect(")))
            return argumentCount(s, 5) == 4 ? std::nullopt : std::make_optional(s);
        if (s.startsWith(QLatin1String("@Size(")))
            return argumentCount(s, 5) == 2 ? std::nullopt : std::make_optional(s);
        if (s.startsWith(QLatin1String("@Point(")))
            return argumentCount(s, 6) == 2 ? std::nullopt : std::make_optional(s);
        if (s == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    // How QSettings writes a text that begins with "@".
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

/// A value as parsed (a text or a list of texts) as QSettings gives a plain one; invalid when it, or an
/// item of the list, is in a typed form.
QVariant plainValue(const QVariant& parsed) {
    if (parsed.type() != QVariant::StringList) {
        const std::optional<QString> text = plainText(parsed.toString());
        return text ? QVariant(*text) : QVariant();
    }
    QStringList list;
    for (const QString& item : parsed.toStringList()) {
        const std::optional<QString> text = plainText(item);
        if (!text)
            return {};
        list << *text;
    }
    return list;
}

/// Warns once of each file that is not read, for each reason, until it is read again: every request that
/// looks at the MFD preferences reads the file anew.
void reportUnread(const QString& path, RegularFile::Status status) {
    static QMutex mutex;
    static QHash<QString, RegularFile::Status> reported;
    const QMutexLocker lock(&mutex);
    if (status == RegularFile::Status::Read || status == RegularFile::Status::Missing) {
        reported.remove(path);
        return;
    }
    if (reported.value(path, RegularFile::Status::Read) == status)
        return;
    reported.insert(path, status);
    qWarning().noquote() << QStringLiteral("Not read: %1 %2; taken as empty")
                                .arg(path, RegularFile::reason(status, PlainIni::MAX_FILE_BYTES));
}

bool readPlain(QIODevice& device, QSettings::SettingsMap& map) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const QString name = file ? file->fileName() : QStringLiteral("an INI file");
    if (device.size() > PlainIni::MAX_FILE_BYTES) {
        reportUnread(name, RegularFile::Status::TooLarge);
        return true;
    }
    const PlainIni ini(device.read(PlainIni::MAX_FILE_BYTES), name);
    for (auto it = ini.values().cbegin(); it != ini.values().cend(); ++it)
        map.insert(it.key(), it.value());
    // As QSettings' own INI reader does, lines it cannot take are skipped, not the whole file.
    return true;
}

bool writeNothing(QIODevice&, const QSettings::SettingsMap&) {
    return false;
}

} // namespace

RegularFile PlainIni::readFile(const QString& path) {
    RegularFile file = RegularFile::read(path, MAX_FILE_BYTES, RegularFile::Links::Follow);
    reportUnread(path, file.status);
    return file;
}

PlainIni PlainIni::fromFile(const QString& path) {
    const RegularFile file = readFile(path);
    PlainIni ini(file.bytes, path);
    if (file.status != RegularFile::Status::Read && file.status != RegularFile::Status::Missing)
        ini.m_status = QSettings::AccessError;
    return ini;
}

bool PlainIni::readable(const QString& path) {
    const RegularFile::Status status = readFile(path).status;
    return status == RegularFile::Status::Read || status == RegularFile::Status::Missing;
}

PlainIni::PlainIni(const QByteArray& content, const QString& name) {
    const IniText::Parsed parsed = IniText::parse(content);
    if (parsed.formatError)
        m_status = QSettings::FormatError;
    for (auto it = parsed.values.cbegin(); it != parsed.values.cend(); ++it) {
        if (it.key().isEmpty() || IniText::normalizedKey(it.key()) != it.key())
            continue; // a name with empty parts, which no lookup gives
        const QVariant value = plainValue(it.value());
        if (value.isValid())
            m_values.insert(it.key(), value);
        else
            warnLimited(
                g_typed,
                QStringLiteral("%1: %2 ignored: a typed value, not a text").arg(name, loggedText(it.key())));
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

QSettings::Format PlainIni::readOnlyFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readPlain, writeNothing);
    return format;
}
