#pragma once
// The web server's request handler: routes every request by its path.
//   exactly "/cookie"      the cookie demonstration handler
//   anything else from "/"  the static file controller (the web app's files)
//   the rest ("*", "http://host/...")  404 "The URL is wrong, no such document."
// Keeps no state between requests; service() runs in the listener's threads. Its debug lines for each
// request pass at a limited rate.

#include "CookieTestController.h"
#include "HttpRequestHandler.h"
#include "LogRateLimiter.h"

class StaticFileController;

class RequestMapper : public HttpRequestHandler {
    Q_OBJECT
public:
    RequestMapper(StaticFileController* staticFileController, QObject* parent = nullptr);

    void service(HttpRequest& request, HttpResponse& response) override;

private:
    StaticFileController* m_staticFileController;
    CookieTestController m_cookieTestController;
    VUZO::host::LogRateLimiter m_traceLog{10};
};
