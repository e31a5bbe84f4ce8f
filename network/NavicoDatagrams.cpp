#include "NavicoDatagrams.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace NavicoDatagrams {

namespace {

const QString kFeatureName = QStringLiteral("Gyroscope Controller");
const QString kSource = QStringLiteral("Quellmark");
const QString kVersion = QStringLiteral("1");

} // namespace

QString webAppUrl(const QString& ownAddress) {
    return QStringLiteral("http://%1:80/index.html").arg(ownAddress);
}

QString iconUrl(const QString& ownAddress) {
    return QStringLiteral("http://%1:80/assets/images/logos/quellmarkicon.png").arg(ownAddress);
}

QByteArray discovery(const QString& ownAddress) {
    const QJsonObject text{
        {QStringLiteral("Description"), QStringLiteral("Used for controlling Quellmark gyroscope")},
        {QStringLiteral("Language"), QStringLiteral("en")},
        {QStringLiteral("Name"), QStringLiteral("Quellmark")}};
    const QJsonObject document{
        {QStringLiteral("BrowserPanel"), QJsonObject{{QStringLiteral("MenuEnabled"), false}}},
        {QStringLiteral("FeatureName"), kFeatureName},
        {QStringLiteral("IP"), ownAddress},
        {QStringLiteral("Icon"), iconUrl(ownAddress)},
        {QStringLiteral("Source"), kSource},
        {QStringLiteral("Text"), QJsonArray{text}},
        {QStringLiteral("URL"), webAppUrl(ownAddress)},
        {QStringLiteral("Version"), kVersion},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QByteArray alarms(const QString& ownAddress, unsigned total, qint64 tickCount) {
    QJsonObject document{
        {QStringLiteral("FeatureName"), kFeatureName},
        {QStringLiteral("IP"), ownAddress},
        {QStringLiteral("Source"), kSource},
        {QStringLiteral("TickCount"), QString::number(tickCount)},
        {QStringLiteral("Version"), kVersion},
        {QStringLiteral("WatchdogInterval"), WATCHDOG_INTERVAL_S},
    };
    if (total != 0) {
        const QJsonObject alarm{{QStringLiteral("Count"), QString::number(total)},
                                {QStringLiteral("Icon"), iconUrl(ownAddress)},
                                {QStringLiteral("Type"), QStringLiteral("Standard")}};
        document.insert(QStringLiteral("Alarms"), QJsonArray{alarm});
    }
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace NavicoDatagrams
