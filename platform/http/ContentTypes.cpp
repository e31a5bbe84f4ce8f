#include "ContentTypes.h"

#include <QFileInfo>

namespace {

struct ContentType {
    const char* suffix;
    const char* type;
    bool text; ///< gets "; charset=<encoding>"
};

constexpr ContentType kTypes[] = {
    {"html", "text/html", true},         {"htm", "text/html", true},
    {"css", "text/css", true},           {"js", "text/javascript", true},
    {"mjs", "text/javascript", true},    {"json", "application/json", false},
    {"map", "application/json", false},  {"webmanifest", "application/manifest+json", false},
    {"txt", "text/plain", true},         {"xml", "application/xml", false},
    {"csv", "text/csv", true},           {"svg", "image/svg+xml", false},
    {"png", "image/png", false},         {"jpg", "image/jpeg", false},
    {"jpeg", "image/jpeg", false},       {"gif", "image/gif", false},
    {"webp", "image/webp", false},       {"ico", "image/vnd.microsoft.icon", false},
    {"bmp", "image/bmp", false},         {"woff", "font/woff", false},
    {"woff2", "font/woff2", false},      {"ttf", "font/ttf", false},
    {"otf", "font/otf", false},          {"eot", "application/vnd.ms-fontobject", false},
    {"wasm", "application/wasm", false}, {"pdf", "application/pdf", false},
    {"mp4", "video/mp4", false},         {"webm", "video/webm", false},
    {"mp3", "audio/mpeg", false},        {"wav", "audio/wav", false},
    {"zip", "application/zip", false},
};

} // namespace

QByteArray contentTypeFor(const QString& fileName, const QByteArray& encoding) {
    const QString suffix = QFileInfo(fileName).suffix();
    for (const ContentType& entry : kTypes) {
        if (suffix.compare(QLatin1String(entry.suffix), Qt::CaseInsensitive) != 0)
            continue;
        QByteArray type(entry.type);
        if (entry.text && !encoding.isEmpty())
            type += "; charset=" + encoding;
        return type;
    }
    return QByteArrayLiteral("application/octet-stream");
}
