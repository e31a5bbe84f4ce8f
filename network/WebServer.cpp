#include "WebServer.h"

#include "DeviceRoot.h"
#include "HttpListener.h"
#include "HttpSessionStore.h"
#include "RequestMapper.h"
#include "StaticFileController.h"

#include <QSettings>

namespace {

QSettings* openGroup(const QString& group, QObject* parent) {
    const QString file = QString::fromStdString(VUZO::host::devicePath("/etc/httpdconf.ini"));
    auto* settings = new QSettings(file, QSettings::IniFormat, parent);
    settings->beginGroup(group);
    return settings;
}

} // namespace

WebServer::WebServer(QObject* parent) : QObject(parent) {}

WebServer::~WebServer() {
    if (m_listener)
        m_listener->close();
}

bool WebServer::start() {
    // The session store serves handlers that keep sessions; no route does yet.
    new HttpSessionStore(openGroup(QStringLiteral("sessions"), this), this);
    auto* files = new StaticFileController(openGroup(QStringLiteral("files"), this), this);
    QSettings* listenerSettings = openGroup(QStringLiteral("listener"), this);
    auto* mapper = new RequestMapper(files, this);
    m_listener = new HttpListener(listenerSettings, mapper, this);
    return true;
}
