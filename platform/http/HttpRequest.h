#pragma once
// One complete HTTP request as a handler sees it. libmicrohttpd has parsed it; the listener copies
// what handlers read.

#include <QByteArray>
#include <QMap>

class HttpRequest {
public:
    explicit HttpRequest(QByteArray path, QMap<QByteArray, QByteArray> cookies = {})
        : m_path(std::move(path)), m_cookies(std::move(cookies)) {}

    /// The request target's path, percent-decoded, without the query ("/quellmark/config.json"). A target
    /// that is not a path ("*", "http://host/") comes as it stands.
    QByteArray getPath() const { return m_path; }
    /// The value of the cookie `name`; empty when the request has none.
    QByteArray getCookie(const QByteArray& name) const { return m_cookies.value(name); }

private:
    QByteArray m_path;
    QMap<QByteArray, QByteArray> m_cookies;
};
