#include "TextCoverageRun.h"

#include "TextFit.h"
#include "TsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct Allowed {
    const char* context;
    const char* source;
    const char* why;
};

// Texts of the sources that no visit can draw, and why that is right.
constexpr Allowed NEVER_DRAWN[] = {
    {"PlaceholderScreen", "Screen %1", "the placeholder of a screen not built; no screen id reaches it"},
    {"PlaceholderScreen", "This screen is coming soon.", "the placeholder of a screen not built"},
    {"Quellmark Gyro App", "Quellmark Gyro App", "the window's title: the panel shows no title bar"},
    // Not yet visited: each needs a shot or fit scene of its own.
    {"AlarmPopout", "SERVICE INFO: ", "not yet visited: the pop-up with the service tool present"},
    {"ScreenAlarmsV2", "Service Code: ", "not yet visited: the history with the service tool present"},
    {"ScreenServicesHidden", "This Quellmark will obtain its IP address\nfrom an external DHCP server",
     "not yet visited: the network screen of a display in the dynamic address mode"},
    {"ScreenServicesHidden", "Off", "not yet visited: the Modbus choice of an MFD with Modbus alarms"},
    {"ScreenServicesHidden", "On", "not yet visited: the Modbus choice of an MFD with Modbus alarms"},
    {"ScreenSettingsV2", "CONFIRMATION", "not yet visited: the reminder reset asked from the pop-up"},
    {"ScreenSettingsV2", "Are you sure you want to reset your 1000 Run Hour Service Reminder?",
     "not yet visited: the reminder reset asked from the pop-up or the service page"},
    {"ScreenSettingsV2", "N/A", "drawn on some runs only: the service page's values arrive by timing"},
    {"ScreenSettingsV2", "DRIVE CURRENT IN:", "not yet visited: the service page of a DC drive"},
    {"ScreenSettingsV2", "DRIVE VOLTAGE IN:", "not yet visited: the service page of a DC drive"},
    {"ScreenSettingsV2", "DRIVE AC CURRENT IN:", "not yet visited: the service page of an AC drive"},
    {"ScreenSettingsV2", "DRIVE AC VOLTAGE IN:", "not yet visited: the service page of an AC drive"},
};

bool allowed(const MessageKey& key) {
    return std::any_of(std::begin(NEVER_DRAWN), std::end(NEVER_DRAWN), [&key](const Allowed& a) {
        return key.context == QLatin1String(a.context) && key.source == QString::fromUtf8(a.source);
    });
}

/// Each text of the sources as "⟦<number>⟧<source>", the number its place in `keys`; other texts as the
/// code has them.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const QList<MessageKey>& keys) {
        for (int i = 0; i < keys.size(); ++i)
            m_numbers.insert(lookup(keys[i].context, keys[i].source, keys[i].comment), i);
    }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int) const override {
        const auto it = m_numbers.constFind(
            lookup(QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation)));
        return it == m_numbers.constEnd() ? QString()
                                          : QStringLiteral("{#%1}").arg(*it) + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }

private:
    static QString lookup(const QString& context, const QString& source, const QString& comment) {
        return context + QChar(0) + source + QChar(0) + comment;
    }
    QHash<QString, int> m_numbers;
};

} // namespace

int runTextCoverage(const QList<Visit>& visits, ScreenshotRig::Mode mode, const QString& translations) {
    const QStringList files =
        QDir(translations).entryList({QStringLiteral("QuellmarkGyroApp_*.ts")}, QDir::Files);
    QString error;
    const std::optional<TsFile> file =
        files.isEmpty() ? std::nullopt : TsFile::read(QDir(translations).filePath(files.first()), &error);
    if (!file) {
        std::fprintf(stderr, "no translation source in %s %s\n", qPrintable(translations), qPrintable(error));
        return 1;
    }
    const QList<MessageKey> keys = file->keys();
    MarkingTranslator marking(keys);
    QCoreApplication::installTranslator(&marking);
    static const QRegularExpression mark(QStringLiteral("\\{#([0-9]+)\\}"));
    QSet<int> drawn;
    const ScreenshotRig::Language english = ScreenshotRig::languages().first();
    for (const Visit& visit : visits) {
        ScreenshotRig rig(mode, english);
        rig.setInspector([&drawn](QWidget* widget) {
            // Joined: a text drawn a letter at a time (along the gauge's arc) keeps its mark whole.
            const QString texts = textfit::drawnTexts(widget).join(QString());
            for (auto it = mark.globalMatch(texts); it.hasNext();)
                drawn.insert(it.next().captured(1).toInt());
        });
        visit.run(rig);
    }
    QCoreApplication::removeTranslator(&marking);
    int listed = 0;
    for (int i = 0; i < keys.size(); ++i) {
        QString source = keys[i].source;
        source.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        if (drawn.contains(i) && allowed(keys[i])) // a hint only: some are drawn on some runs, by timing
            std::fprintf(stderr, "drawn, though allowed not to be: %s \"%s\"\n", qPrintable(keys[i].context),
                         qPrintable(source));
        if (drawn.contains(i) || allowed(keys[i]))
            continue;
        ++listed;
        std::printf("never drawn: %s \"%s\"\n", qPrintable(keys[i].context), qPrintable(source));
    }
    std::fflush(stdout);
    return listed;
}
