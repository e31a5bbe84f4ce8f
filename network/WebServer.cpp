#include "WebServer.h"

#include "DeviceRoot.h"
#include "HttpListener.h"
#include "HttpSessionStore.h"
#include "PlainIni.h"
#include "RequestMapper.h"
#include "StaticFileController.h"

#include <QSettings>

QSettings* WebServer::openSettings(const QString& group, QObject* parent) {
    const QString file = QString::fromStdString(VUZO::host::devicePath(SETTINGS_FILE));
    // QSettings opens the file itself, and an open of a FIFO waits for a writer: a file that is not read
    // is named by a path inside it, which cannot be there, so that every key keeps its default.
    const QString read = PlainIni::readable(file) ? file : file + QStringLiteral("/unread");
    // Read as plain text: a typed value ("@Variant(…)") in the file must not reach QSettings' decoder.
    auto* settings = new QSettings(read, PlainIni::readOnlyFormat(), parent);
    settings->beginGroup(group);
    return settings;
}

WebServer::WebServer(QObject* parent) : QObject(parent) {}

WebServer::~WebServer() {
    if (m_listener)
        m_listener->close();
}

bool WebServer::start() {
    // The session store serves handlers that keep sessions; no route does yet.
    new HttpSessionStore(openSettings(QStringLiteral("sessions"), this), this);
    auto* files = new StaticFileController(openSettings(QStringLiteral("files"), this), this);
    QSettings* listenerSettings = openSettings(QStringLiteral("listener"), this);
    auto* mapper = new RequestMapper(files, this);
    m_listener = new HttpListener(listenerSettings, mapper, this);
    return true;
}
