// libFuzzer target over the web server's request mapping and path resolution: the input is a request
// path as libmicrohttpd hands it over (percent-decoded). The document root holds files, a folder, a link
// inside and links out of it. Whatever the path, the mapper's answer must follow its route, and a file is
// served only from inside the root and never for a path with a "." or ".." segment.

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "RequestMapper.h"
#include "StaticFileController.h"
#include "StaticFilePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void fail(const char* what, const QByteArray& path) {
    std::fprintf(stderr, "ERROR: %s for the path %s\n", what, path.toHex().constData());
    std::abort();
}

struct Harness {
    QTemporaryDir dir;
    QString root;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<StaticFileController> files;
    std::unique_ptr<RequestMapper> mapper;

    Harness() {
        const QString www = dir.filePath("www");
        QDir().mkpath(www + "/sub");
        QDir().mkpath(dir.filePath("secret"));
        const auto write = [](const QString& file, const QByteArray& content) {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly))
                std::abort();
            f.write(content);
        };
        write(www + "/index.html", "index");
        write(www + "/sub/index.html", "sub");
        write(www + "/a.js", "js");
        write(dir.filePath("secret/key"), "SECRET");
        QFile::link("index.html", www + "/in");
        QFile::link("../secret/key", www + "/out");
        QFile::link("../secret", www + "/outdir");
        root = QFileInfo(www).canonicalFilePath();
        write(dir.filePath("httpdconf.ini"), "[files]\npath=www\n");
        settings = std::make_unique<QSettings>(dir.filePath("httpdconf.ini"), QSettings::IniFormat);
        settings->beginGroup("files");
        files = std::make_unique<StaticFileController>(settings.get());
        mapper = std::make_unique<RequestMapper>(files.get());
        if (files->documentRoot() != root)
            std::abort();
    }
};

bool hasDotSegment(const QByteArray& path) {
    for (const QByteArray& segment : path.split('/'))
        if (segment == "." || segment == "..")
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_HttpPaths";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Harness h;
    const QByteArray path(reinterpret_cast<const char*>(data), int(size));

    const StaticFilePath::Resolution resolution = StaticFilePath::resolve(h.root, path);
    if (resolution.outcome == StaticFilePath::Outcome::File) {
        if (!resolution.file.startsWith(h.root + '/') || !QFileInfo(resolution.file).isFile())
            fail("a file outside the root", path);
        if (hasDotSegment(path))
            fail("a file for a path with a dot segment", path);
    }

    HttpRequest request(path);
    HttpResponse response;
    h.mapper->service(request, response);
    const int status = response.getStatusCode();
    if (path == "/cookie") {
        if (status != 200 || !response.getBody().startsWith("A new cookie"))
            fail("/cookie not answered by the cookie handler", path);
    } else if (!path.startsWith('/')) {
        if (status != 404 || response.getBody() != "The URL is wrong, no such document.")
            fail("a path without a leading slash not answered with 404", path);
    } else if (status == 200) {
        if (resolution.outcome != StaticFilePath::Outcome::File || response.getBody().contains("SECRET"))
            fail("a file served that the path does not resolve to", path);
    } else if (status != 403 && status != 404) {
        fail("an unexpected status", path);
    }
    return 0;
}
