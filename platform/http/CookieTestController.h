#pragma once
// The cookie demonstration handler: the first visit sets the cookie "testcookie" (60 s) and says so, a
// visit that brings it back echoes its value. Answers are plain text, so an echoed value is never taken
// for markup.

#include "HttpRequestHandler.h"

class CookieTestController : public HttpRequestHandler {
    Q_OBJECT
public:
    using HttpRequestHandler::HttpRequestHandler;

    void service(HttpRequest& request, HttpResponse& response) override;
};
