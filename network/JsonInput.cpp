#include "JsonInput.h"

#include "JsonKeys.h"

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

} // namespace JsonInput
