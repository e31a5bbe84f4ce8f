#include "RequestMapper.h"

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "StaticFileController.h"

#include <QDebug>

RequestMapper::RequestMapper(StaticFileController* staticFileController, QObject* parent)
    : HttpRequestHandler(parent), m_staticFileController(staticFileController) {}

void RequestMapper::service(HttpRequest& request, HttpResponse& response) {
    const QByteArray path = request.getPath();
    qDebug("RequestMapper: path=%s", path.left(200).constData());
    if (path == "/cookie") {
        m_cookieTestController.service(request, response);
    } else if (path.startsWith('/')) {
        m_staticFileController->service(request, response);
    } else {
        response.setStatus(404, "Not found");
        response.setHeader("Content-Type", "text/plain; charset=UTF-8");
        response.write("The URL is wrong, no such document.", false);
    }
    qDebug("RequestMapper: finished request");
}
