#include "AlarmDatagram.h"

#include "JsonInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <cmath>

namespace AlarmDatagram {

namespace {

// The low 8 bits of a JSON number that holds an integer; 0 for anything else.
quint8 lowByte(const QJsonValue& value) {
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Beyond 2^53 a double no longer holds every integer; such a value is no identifier.
    if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 9007199254740992.0)
        return 0;
    return static_cast<quint8>(static_cast<qint64>(number) & 0xFF);
}

// "Count": decimal text, low 8 bits; 0 when absent, not a string or not a number.
quint8 countOf(const QJsonValue& value) {
    if (!value.isString())
        return 0;
    bool ok = false;
    const qlonglong count = value.toString().toLongLong(&ok, 10);
    return ok ? static_cast<quint8>(count & 0xFF) : 0;
}

struct AlarmCodes {
    QString text;    ///< the usable codes in decimal, joined by ","
    int dropped = 0; ///< parts that are no code 0..255, and codes beyond MAX_PEER_CODES
};

// One part of an alarm list: a decimal number within 0..255, spaces around it allowed; -1 for anything else.
int codeOf(QStringView part) {
    part = part.trimmed();
    if (part.isEmpty() || part.size() > 3)
        return -1;
    for (const QChar c : part)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    const int code = part.toInt();
    return code <= 255 ? code : -1;
}

// "12,40" as sent. Once MAX_PEER_CODES are taken, or as many parts were no code, the rest is only
// counted, so a long list costs little more than a full one.
AlarmCodes usableCodes(QStringView list) {
    AlarmCodes codes;
    if (list.isEmpty())
        return codes;
    int taken = 0;
    for (qsizetype start = 0; start <= list.size();) {
        if (taken == MAX_PEER_CODES || codes.dropped == MAX_PEER_CODES) {
            codes.dropped += int(list.mid(start).count(QLatin1Char(','))) + 1;
            break;
        }
        qsizetype end = list.indexOf(QLatin1Char(','), start);
        if (end < 0)
            end = list.size();
        const int code = codeOf(list.mid(start, end - start));
        if (code < 0) {
            ++codes.dropped;
        } else {
            if (taken++ > 0)
                codes.text += QLatin1Char(',');
            codes.text += QString::number(code);
        }
        start = end + 1;
    }
    return codes;
}

QHostAddress asIpv4(const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(v4) : address;
}

} // namespace

QByteArray encode(const Outgoing& message) {
    QStringList codes;
    for (quint16 code : message.alarms)
        codes << QString::number(code);
    QJsonObject alarms{{QStringLiteral("Count"), QString::number(message.alarms.size())},
                       {QStringLiteral("Type"), QStringLiteral("Standard")}};
    if (!codes.isEmpty())
        alarms.insert(QStringLiteral("AlarmList"), codes.join(QLatin1Char(',')));
    const QJsonObject document{
        {QStringLiteral("Alarms"), QJsonArray{alarms}},
        {QStringLiteral("Device"), QStringLiteral("display")},
        {QStringLiteral("IP"), message.ownAddress},
        {QStringLiteral("QuellmarkID"), static_cast<quint8>(message.gyroId + 1)},
        {QStringLiteral("QuellmarkType"), QStringLiteral("gyro")},
        {QStringLiteral("Source"), QStringLiteral("Quellmark")},
        {QStringLiteral("SpecVersion"), message.specVersion},
        {QStringLiteral("URL"), QStringLiteral("http://%1/index.html").arg(message.ownAddress)},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

bool isUrlOfSender(const QString& url, const QHostAddress& source) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || !parsed.userInfo().isEmpty())
        return false;
    const QString scheme = parsed.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QHostAddress host(parsed.host());
    return !host.isNull() && asIpv4(host).isEqual(asIpv4(source));
}

Decoded decode(const QByteArray& bytes, const QHostAddress& source) {
    Decoded result;
    const JsonInput::Parsed parsed = JsonInput::parseObject(bytes);
    if (!parsed.object) {
        result.problem = parsed.problem;
        return result;
    }
    const QJsonObject& object = *parsed.object;
    const QHostAddress sender = asIpv4(source);
    const QString claimed = object.value(QStringLiteral("IP")).toString();
    if (QHostAddress(claimed).isNull() || !asIpv4(QHostAddress(claimed)).isEqual(sender)) {
        result.problem = QStringLiteral("its \"IP\" (%1) is not its source address")
                             .arg(claimed.left(64).isEmpty() ? QStringLiteral("none") : claimed.left(64));
        return result;
    }

    Received message;
    QStringList problems;
    message.ip = sender.toString();
    message.id = lowByte(object.value(QStringLiteral("QuellmarkID")));
    const QJsonArray alarms = object.value(QStringLiteral("Alarms")).toArray();
    if (!alarms.isEmpty()) {
        const QJsonObject first = alarms.first().toObject();
        message.hasAlarms = true;
        const AlarmCodes codes = usableCodes(first.value(QStringLiteral("AlarmList")).toString());
        message.alarmList = codes.text;
        if (codes.dropped > 0)
            problems << QStringLiteral("%1 parts of its alarm list dropped (at most %2 codes, each 0 to 255)")
                            .arg(codes.dropped)
                            .arg(MAX_PEER_CODES);
        message.count = countOf(first.value(QStringLiteral("Count")));
    }
    const QString type = object.value(QStringLiteral("QuellmarkType")).toString();
    message.type = type.toStdString();
    message.device = object.value(QStringLiteral("Device")).toString().toStdString();
    message.specVersion = lowByte(object.value(QStringLiteral("SpecVersion")));
    message.isTavo = type.compare(QLatin1String("tavo"), Qt::CaseInsensitive) == 0;
    if (message.isTavo) {
        const QString url = object.value(QStringLiteral("URL")).toString();
        if (isUrlOfSender(url, sender))
            message.tavoUrl = url;
        else
            problems << QStringLiteral("its web-app URL (%1) is not http(s) on its own address")
                            .arg(url.left(128));
    }
    result.problem = problems.join(QStringLiteral("; "));
    result.message = std::move(message);
    return result;
}

} // namespace AlarmDatagram
