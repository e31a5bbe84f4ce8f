#include "JsonInput.h"

#include "JsonKeys.h"
#include "LimitedLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <string_view>

namespace JsonInput {

Parsed parseObject(const QByteArray& bytes) {
    Parsed result;
    if (VUZO::host::jsonHasDuplicateKeys(std::string_view(bytes.constData(), size_t(bytes.size())))) {
        result.problem = QStringLiteral("a key given twice in one object");
        return result;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        result.problem =
            QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    else if (!document.isObject())
        result.problem = QStringLiteral("not a JSON object");
    else
        result.object = document.object();
    return result;
}

QString shortText(const QJsonValue& value, int maxChars) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return loggedText(QString::fromUtf8(array.mid(1, array.size() - 2)), maxChars);
}

} // namespace JsonInput
