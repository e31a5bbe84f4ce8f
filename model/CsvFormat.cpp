#include "CsvFormat.h"

namespace {

bool isPlainNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.trimmed().isEmpty() && text == text.trimmed();
}

bool startsLikeFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}

} // namespace

QString CsvFormat::valueText(const QVariant& value) {
    if (!value.isValid())
        return QString();
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::UChar:
        return QString::number(value.value<uchar>());
    case QMetaType::SChar:
        return QString::number(value.value<signed char>());
    case QMetaType::Char:
        return QString::number(static_cast<int>(value.value<char>()));
    default:
        return value.toString();
    }
}

QString CsvFormat::cell(const QString& text) {
    QString out = text;
    if (startsLikeFormula(out) && !isPlainNumber(out))
        out.prepend(QLatin1Char('\''));
    if (out.contains(QLatin1Char(',')) || out.contains(QLatin1Char('"')) || out.contains(QLatin1Char('\n')) ||
        out.contains(QLatin1Char('\r'))) {
        out.replace(QLatin1String("\""), QLatin1String("\"\""));
        out = QLatin1Char('"') + out + QLatin1Char('"');
    }
    return out;
}

QString CsvFormat::line(const QStringList& cells) {
    QStringList quoted;
    quoted.reserve(cells.size());
    for (const QString& c : cells)
        quoted.append(cell(c));
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}
