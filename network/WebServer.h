#pragma once
// The web server for the web app's files: start() reads "/etc/httpdconf.ini" (under the device root)
// and builds the HTTP kit from its groups, in this order: the session store ("sessions"), the static
// file controller ("files"), the request mapper and the listener ("listener"), which serves from then on
// in threads of its own. A missing file leaves every key at its default, and so do a typed value (the
// file is read as plain text, PlainIni.h) and a file that is not read (a FIFO, a device, a file beyond
// PlainIni::MAX_FILE_BYTES). The server runs until the WebServer goes.

#include <QObject>

class HttpListener;
class QSettings;

class WebServer : public QObject {
    Q_OBJECT
public:
    static constexpr const char* SETTINGS_FILE = "/etc/httpdconf.ini";

    /// The settings of one group of SETTINGS_FILE (under the device root), as start() hands them to the
    /// kit (the kit's classes read their group: HttpListener::Settings and the like).
    static QSettings* openSettings(const QString& group, QObject* parent);

    explicit WebServer(QObject* parent = nullptr);
    /// Stops the listener (waiting for requests in progress) before the handlers go.
    ~WebServer() override;

    /// Builds and starts the server; true even when the listener could not listen (it logs why).
    bool start();

private:
    HttpListener* m_listener = nullptr;
};
