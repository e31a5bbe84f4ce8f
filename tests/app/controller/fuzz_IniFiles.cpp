// libFuzzer target over the program's INI readers. The input is written as each INI file the program
// reads, in a private device root, and each reader takes it:
//   - the USB stick's "logger.ini", taken up by the log writer as it takes up a stick (refused whole
//     beyond UsbStick::MAX_FILE_BYTES);
//   - the MFD preferences, every group and the addresses derived from it;
//   - the display's settings file, read and then saved again;
//   - the web server's "/etc/httpdconf.ini", its three groups as the kit reads them (no server runs).
// Whatever the bytes: numbers stay within their ranges, a file with no group at all gives the defaults,
// reading changes no file, a save keeps every key it does not write and what it does write reads back as
// it was read, and the web server's document root never lies outside the device root. No value in
// QSettings' typed form ("@Variant(…)") of the MFD preferences or the settings file reaches its decoder.

#include "DeviceRoot.h"
#include "HttpListener.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "HttpSessionStore.h"
#include "Ipv4Address.h"
#include "LogFileWriter.h"
#include "MfdPreferences.h"
#include "PlainIni.h"
#include "SettingsFile.h"
#include "StaticFileController.h"
#include "UsbStick.h"
#include "WebServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString kStick = QStringLiteral("/media/usb0");

[[noreturn]] void fail(const char* reader, const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "ERROR: %s: %s %s\n", reader, what, qPrintable(detail));
    std::abort();
}

void expect(bool holds, const char* reader, const char* what, const QString& detail = QString()) {
    if (!holds)
        fail(reader, what, detail);
}

// The folder holds the device root and, beside it, a web app that a document root must never reach.
struct Sandbox {
    // The settings save flushes to the disk; a folder in memory keeps that from slowing every run.
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/fuzz_IniFiles-XXXXXX")
                          : QDir::tempPath() + "/fuzz_IniFiles-XXXXXX"};
    QString root = dir.filePath(QStringLiteral("root"));
    qint64 runs = 0;

    Sandbox() {
        if (!dir.isValid())
            fail("sandbox", "no temporary folder");
        qputenv("HELMPANEL_ROOT", QFile::encodeName(root));
        for (const QString& folder :
             {kStick, QStringLiteral("/app/data/config"), QStringLiteral("/etc"), QStringLiteral("/app/www")})
            QDir().mkpath(root + folder);
        QDir().mkpath(dir.filePath(QStringLiteral("host")));
        write(root + "/" + VUZO::host::kSandboxRootMarker, "a sandbox root");
        write(root + "/app/www/index.html", "web app");
        write(dir.filePath(QStringLiteral("host/index.html")), "HOST");
    }

    static void write(const QString& path, const QByteArray& content) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
            fail("sandbox", "cannot write a file");
    }

    // QSettings keeps what it parsed while a file's size and time stay the same: every input gets a
    // time of its own, so that no reader is answered from an earlier input.
    void writeInput(const QString& path, const QByteArray& content) {
        write(path, content);
        const timespec when{static_cast<time_t>(1000000 + runs), 0};
        const timespec times[2] = {when, when};
        if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
            fail("sandbox", "cannot set a file's time");
    }
};

Sandbox* s_sandbox = nullptr;

QByteArray fileContent(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// ---- logger.ini --------------------------------------------------------------------------------------

void checkLoggerIni(const QByteArray& input, bool noGroups) {
    static LogFileWriter writer;
    LogFileWriter::StickCheck check = LogFileWriter::StickCheck::NotReady;
    LoggerConfig config;
    const QMetaObject::Connection connection =
        QObject::connect(&writer, &LogFileWriter::stickOpened,
                         [&](const QString&, LogFileWriter::StickCheck c, const LoggerConfig& read) {
                             check = c;
                             config = read;
                         });
    s_sandbox->writeInput(s_sandbox->root + kStick + "/logger.ini", input);
    writer.openStick(s_sandbox->root + kStick, false);
    QObject::disconnect(connection);

    const char* r = "logger.ini";
    const LoggerConfig defaults;
    if (input.size() > UsbStick::MAX_FILE_BYTES) {
        expect(check == LogFileWriter::StickCheck::NoConfig, r, "a file beyond the limit was read");
        expect(config.keys.isEmpty() && config.intervalMs == defaults.intervalMs, r,
               "a refused file did not leave the defaults");
        return;
    }
    expect(check == LogFileWriter::StickCheck::Ready, r, "a regular file within the limit was not taken");
    expect(config.intervalMs >= LoggerConfig::MIN_INTERVAL_MS &&
               config.intervalMs <= quint32(std::numeric_limits<int>::max()),
           r, "interval outside what the timer takes");
    expect(config.extraEntriesAfterStop < std::numeric_limits<quint32>::max(), r,
           "extra rows would wrap round");
    expect(config.minimumFreeSpace >= LoggerConfig::MIB && config.minimumFreeSpace % LoggerConfig::MIB == 0,
           r, "free space not a whole number of MiB, at least one");
    expect(config.maxFileSize % LoggerConfig::MIB == 0, r, "file size not a whole number of MiB");
    expect(std::is_sorted(config.keys.begin(), config.keys.end()) &&
               std::adjacent_find(config.keys.begin(), config.keys.end()) == config.keys.end(),
           r, "keys not sorted or not unique");
    if (noGroups)
        expect(config.maxFileSize == defaults.maxFileSize && config.intervalMs == defaults.intervalMs &&
                   config.extraEntriesAfterStop == defaults.extraEntriesAfterStop &&
                   config.minimumFreeSpace == defaults.minimumFreeSpace && config.keys.isEmpty(),
               r, "a file without groups did not give the defaults");
}

// ---- MFD preferences ---------------------------------------------------------------------------------

bool isAddressOrEmpty(const QString& text) {
    return text.isEmpty() || Ipv4Address::isValid(text);
}

void checkMfdPreferences(const QByteArray& input, bool noGroups) {
    const char* r = "MFD preferences";
    const QString path = QString::fromStdString(VUZO::host::devicePath(MfdPreferences::DEVICE_PATH));
    s_sandbox->writeInput(path, input);
    const MfdPreferences preferences;
    const QStringList names = preferences.groupNames();
    expect(!noGroups || names.isEmpty(), r, "groups in a file without any");
    for (const QString& name : names.mid(0, 8)) {
        const std::optional<MfdGroup> group = preferences.group(name);
        expect(group.has_value(), r, "a listed group cannot be read");
        for (const quint8 id : {0, 1, 2, 255}) {
            expect(isAddressOrEmpty(MfdPreferences::defaultIpAddress(group, id)), r,
                   "default address neither IPv4 nor empty");
            expect(isAddressOrEmpty(MfdPreferences::staticIpAddress(*group, id)), r,
                   "static address neither IPv4 nor empty");
            const std::optional<int> mode = MfdPreferences::modeByServerId(*group, id);
            expect(!mode || *mode == 0 || *mode == 1, r, "addressing mode neither 0 nor 1");
        }
    }
    expect(fileContent(path) == input, r, "reading changed the file");
}

// ---- the display's settings file ---------------------------------------------------------------------

bool fitsRow(const SettingRow& row, const QVariant& value) {
    switch (row.type) {
    case SettingType::Bool:
        return value.type() == QVariant::Bool;
    case SettingType::Text:
        return value.type() == QVariant::String;
    case SettingType::UInt:
    case SettingType::Int: {
        const auto wanted = row.type == SettingType::UInt ? QVariant::UInt : QVariant::Int;
        const qint64 number = value.toLongLong();
        return value.type() == wanted && ((number >= row.min && number <= row.max) || number == row.outside);
    }
    }
    return false;
}

/// Every key of the file and its value, as the display's reader sees them. Keys as QSettings looks them
/// up: a section "[/]" or a name "a//b" lists keys with empty parts, which a lookup drops.
std::map<QString, QVariant> allValues(const QString& path) {
    const QMap<QString, QVariant> plain = PlainIni::fromFile(path).values();
    std::map<QString, QVariant> values;
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        values[it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'))] = it.value();
    return values;
}

void checkSettingsFile(const QByteArray& input, bool noGroups) {
    const char* r = "settings file";
    const SettingsFile file;
    s_sandbox->writeInput(file.path(), input);
    const QDir folder = QFileInfo(file.path()).dir();
    const QStringList files = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    const SettingValues read = file.read();
    expect(fileContent(file.path()) == input, r, "reading changed the file");
    expect(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System) == files, r,
           "reading left a file beside it");
    for (const SettingRow& row : settings::kRows) {
        const QVariant& value = read[row.setting];
        expect(!value.isValid() || fitsRow(row, value), r, "a value read outside its row's type or range");
        expect(!noGroups || !value.isValid(), r, "a value read from a file without groups");
    }

    // A save writes the display's rows and keeps every other key of the file as it was.
    const std::map<QString, QVariant> before = allValues(file.path());
    expect(file.write(read), r, "a save of what was read failed");
    const SettingValues again = file.read();
    const std::map<QString, QVariant> after = allValues(file.path());
    QSet<QString> written;
    for (const SettingRow& row : settings::kRows) {
        if (row.save != SettingSave::Display)
            continue;
        written.insert(QStringLiteral("Settings/") + QLatin1String(row.iniName));
        expect(!read[row.setting].isValid() || again[row.setting] == read[row.setting], r,
               "a value read did not read back the same after a save:", QLatin1String(row.iniName));
    }
    for (const auto& [key, value] : before) {
        if (written.contains(key))
            continue;
        const auto kept = after.find(key);
        expect(kept != after.end(), r, "a save lost a key it does not write:", key);
        expect(kept->second == value, r, "a save changed a key it does not write:",
               key + QStringLiteral(" ") + value.toString() + QStringLiteral(" -> ") +
                   kept->second.toString());
    }
}

// ---- the web server's settings -----------------------------------------------------------------------

std::unique_ptr<QSettings> webSettings(const char* group) {
    return std::unique_ptr<QSettings>(WebServer::openSettings(QLatin1String(group), nullptr));
}

void checkWebServerSettings(const QByteArray& input, bool noGroups) {
    const char* r = "httpdconf.ini";
    const QString path = QString::fromStdString(VUZO::host::devicePath(WebServer::SETTINGS_FILE));
    s_sandbox->writeInput(path, input);

    const auto listenerGroup = webSettings("listener");
    const HttpListener::Settings listener = HttpListener::Settings::read(*listenerGroup);
    const HttpListener::Settings listenerDefaults;
    expect(listener.minThreads >= 1 && listener.minThreads <= listener.maxThreads, r, "threads out of range");
    expect(listener.readTimeoutSeconds >= 1, r, "read time-out below a second");
    expect(listener.maxRequestSize >= 1 && listener.maxRequestSize <= std::numeric_limits<int>::max(), r,
           "request size limit out of range");
    if (noGroups)
        expect(listener.host.isEmpty() && listener.port == listenerDefaults.port &&
                   listener.minThreads == listenerDefaults.minThreads &&
                   listener.maxThreads == listenerDefaults.maxThreads &&
                   listener.readTimeoutSeconds == listenerDefaults.readTimeoutSeconds &&
                   listener.maxRequestSize == listenerDefaults.maxRequestSize,
               r, "listener: a file without groups did not give the defaults");

    const auto filesGroup = webSettings("files");
    const StaticFileController::Settings files = StaticFileController::Settings::read(*filesGroup);
    const StaticFileController::Settings filesDefaults;
    expect(files.documentRoot.isEmpty() || (QFileInfo(files.documentRoot).isDir() &&
                                            VUZO::host::isInsideRoot(files.documentRoot.toStdString())),
           r, "a document root that is not a folder inside the device root");
    expect(files.maxAgeSeconds >= 0 && files.cacheTimeMs >= 0 && files.cacheSize >= 0 &&
               files.maxCachedFileSize >= 0,
           r, "file cache numbers out of range");
    if (noGroups)
        expect(files.documentRoot.isEmpty() && files.encoding == filesDefaults.encoding &&
                   files.maxAgeSeconds == filesDefaults.maxAgeSeconds &&
                   files.cacheTimeMs == filesDefaults.cacheTimeMs &&
                   files.cacheSize == filesDefaults.cacheSize &&
                   files.maxCachedFileSize == filesDefaults.maxCachedFileSize,
               r, "files: a file without groups did not give the defaults");
    StaticFileController controller(filesGroup.get());
    HttpRequest request("/index.html");
    HttpResponse response;
    controller.service(request, response);
    expect(!response.getBody().contains("HOST"), r, "a file from outside the device root was served");

    const auto sessionsGroup = webSettings("sessions");
    const HttpSessionStore::Settings sessions = HttpSessionStore::Settings::read(*sessionsGroup);
    expect(sessions.expirationMs >= 1 && sessions.expirationMs / 1000 <= std::numeric_limits<int>::max(), r,
           "session expiry out of range");
    expect(!sessions.cookieName.isEmpty(), r, "no cookie name");
    if (noGroups)
        expect(sessions.expirationMs == HttpSessionStore::Settings().expirationMs &&
                   sessions.cookieName == HttpSessionStore::Settings().cookieName &&
                   sessions.cookiePath == HttpSessionStore::Settings().cookiePath &&
                   sessions.cookieDomain.isEmpty(),
               r, "sessions: a file without groups did not give the defaults");
    HttpSessionStore store(sessionsGroup.get());
    HttpRequest visitor("/");
    HttpResponse answer;
    store.getSession(visitor, answer);
    expect(answer.getCookies().size() == 1 &&
               answer.getCookies().first().contains(
                   "; Max-Age=" + QByteArray::number(sessions.expirationMs / 1000) + ';'),
           r, "the session cookie's lifetime is not the configured one");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // Junk input makes the readers warn on every run; the lines would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static Sandbox sandbox; // removed when the run ends
    s_sandbox = &sandbox;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    ++s_sandbox->runs;
    // Without a section header, a "/" (or "\", which the INI reader takes as one) or a "%" escape in a
    // key, every key is outside any group.
    const bool noGroups = std::none_of(input.begin(), input.end(),
                                       [](char c) { return c == '[' || c == '/' || c == '\\' || c == '%'; });
    checkLoggerIni(input, noGroups);
    if (input.size() > UsbStick::MAX_FILE_BYTES)
        return 0; // the other files are the device's own and of a few lines: no need to read large ones
    checkMfdPreferences(input, noGroups);
    checkSettingsFile(input, noGroups);
    checkWebServerSettings(input, noGroups);
    return 0;
}
