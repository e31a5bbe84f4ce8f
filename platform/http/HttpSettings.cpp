#include "HttpSettings.h"

#include "LogRateLimiter.h"

#include <QDebug>
#include <QSettings>

namespace {

VUZO::host::LogRateLimiter g_refused;

void refuse(const QSettings& settings, const char* key, const QString& value, const QString& taken) {
    if (uint64_t heldBack = 0; g_refused.allow(heldBack))
        qWarning().noquote() << QStringLiteral("HTTP settings: %1 [%2] %3=%4 %5%6")
                                    .arg(settings.fileName(), settings.group(), QLatin1String(key),
                                         value.left(100), taken,
                                         QString::fromStdString(VUZO::host::heldBackNote(heldBack)));
}

} // namespace

namespace HttpSettings {

qint64 number(const QSettings& settings, const char* key, qint64 fallback, qint64 min, qint64 max,
              Beyond beyond) {
    const QVariant stored = settings.value(QLatin1String(key));
    if (!stored.isValid())
        return fallback;
    const QString text = stored.toString();
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        refuse(settings, key, text, QStringLiteral("is not a whole number; %1 is used").arg(fallback));
        return fallback;
    }
    if (value >= min && value <= max)
        return value;
    const qint64 taken = beyond == Beyond::UseDefault ? fallback : qBound(min, value, max);
    refuse(settings, key, text, QStringLiteral("is outside %1..%2; %3 is used").arg(min).arg(max).arg(taken));
    return taken;
}

} // namespace HttpSettings
