/*
 * Parses a .ts file in one forward pass, descending from TS through context and message to
 * translation, and gives the results an identity and an order. Each element reader is entered with
 * the stream on its element's start tag and leaves it on the matching end tag, which the callers'
 * readNextStartElement() loops rely on. The readers report no errors themselves: bad XML merely
 * ends their loops, and TsFile::read checks for it once at the end.
 */
#include "TsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>

bool MessageKey::operator==(const MessageKey& other) const {
    return std::tie(context, source, comment, numerus) ==
           std::tie(other.context, other.source, other.comment, other.numerus);
}

// Compares the same fields as operator==, so a std::set of keys merges exactly the equal ones.
bool MessageKey::operator<(const MessageKey& other) const {
    return std::tie(context, source, comment, numerus) <
           std::tie(other.context, other.source, other.comment, other.numerus);
}

bool TsMessage::hasText() const {
    // none_of is true for an empty list, so a message without forms needs its own test.
    return !forms.isEmpty() &&
           std::none_of(forms.begin(), forms.end(), [](const QString& f) { return f.isEmpty(); });
}

QString TsMessage::shown() const {
    return forms.isEmpty() || forms.first().isEmpty() ? key.source : forms.first();
}

// "QuellmarkGyroApp_fr.ts" gives "fr" from after the last underscore; a name without one falls
// back to the language attribute, "fr_FR" giving "fr".
QString TsFile::code() const {
    const QString base = QFileInfo(path).completeBaseName();
    const int underscore = base.lastIndexOf(QLatin1Char('_'));
    return underscore >= 0 ? base.mid(underscore + 1) : language.left(2);
}

// In file order, with duplicates and obsolete messages kept.
QList<MessageKey> TsFile::keys() const {
    QList<MessageKey> all;
    for (const TsMessage& message : messages)
        all.append(message.key);
    return all;
}

namespace {

TranslationState stateOf(const QXmlStreamAttributes& attributes) {
    const QStringRef type = attributes.value(QLatin1String("type"));
    if (type == QLatin1String("unfinished"))
        return TranslationState::Unfinished;
    if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
        return TranslationState::Obsolete;
    // A missing type attribute reads as empty and ends here, as does any value not tested above.
    return TranslationState::Finished;
}

/// A character lupdate writes as <byte value="x1b"/> since XML cannot hold it.
QChar byteValue(const QXmlStreamAttributes& attributes) {
    const QString value = attributes.value(QLatin1String("value")).toString();
    bool ok = false;
    // "x1b" is read as hexadecimal and "27" as decimal, both giving 27; an unparsable value yields
    // the null character.
    const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
    return ok ? QChar(code) : QChar();
}

/// The text of the current element up to its end; the length variants of a form (<lengthvariant>) are
/// returned one each.
QStringList readForms(QXmlStreamReader& xml) {
    QStringList forms;
    QString text;
    bool variants = false;
    // `depth` counts the open elements, starting with the current one. For a<byte value="x1b"/>b
    // it goes 1, 2, 1, and the text gathers a, the escape character and b. The atEnd() test stops
    // the loop on broken XML, where the closing tag never comes.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("lengthvariant")) {
            variants = true;
            // The recursive call consumes the variant's end tag, so `depth` stays as it is.
            forms << readForms(xml).join(QString());
        } else if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("byte"))
                text += byteValue(xml.attributes());
            ++depth;
        }
    }
    // Without variants there is exactly one form, even if empty; with them, text lying between the
    // variants is dropped.
    if (!variants)
        forms << text;
    return forms;
}

void readTranslation(QXmlStreamReader& xml, TsMessage& message) {
    message.state = stateOf(xml.attributes());
    // Relies on readMessage having set numerus from the message's attributes before any child is
    // read.
    if (!message.key.numerus) {
        message.forms = readForms(xml);
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform"))
            message.forms << readForms(xml);
        else
            xml.skipCurrentElement();
    }
}

// A message with no translation element keeps its defaults: unfinished, without forms.
TsMessage readMessage(QXmlStreamReader& xml, const QString& context) {
    TsMessage message;
    message.key.context = context;
    message.key.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source"))
            message.key.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            message.key.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

void readContext(QXmlStreamReader& xml, TsFile& file) {
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name"))
            name = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            file.messages.append(readMessage(xml, name));
        else
            xml.skipCurrentElement();
    }
}

} // namespace

std::optional<TsFile> TsFile::read(const QString& path, QString* error) {
    auto fail = [error](const QString& why) -> std::optional<TsFile> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(path, device.errorString()));
    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        return fail(QStringLiteral("%1: not a translation source (no <TS> element)").arg(path));
    TsFile file;
    file.path = path;
    // Must be read before the loop moves the stream off the TS start tag.
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("context"))
            readContext(xml, file);
        else
            xml.skipCurrentElement();
    }
    // Whatever was gathered before an XML error is discarded, so callers never get a partial file.
    if (xml.hasError())
        return fail(QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    return file;
}
