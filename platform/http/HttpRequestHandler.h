#pragma once
// What the HTTP listener calls for every complete request. service() runs in the listener's threads,
// several requests at a time, so a handler keeps no state between requests or guards what it keeps.

#include <QObject>

class HttpRequest;
class HttpResponse;

class HttpRequestHandler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void service(HttpRequest& request, HttpResponse& response) = 0;
};
