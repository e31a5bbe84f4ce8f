#include "RequestMapper.h"

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "StaticFileController.h"

#include <QDebug>

RequestMapper::RequestMapper(StaticFileController* staticFileController, QObject* parent)
    : HttpRequestHandler(parent), m_staticFileController(staticFileController) {}

void RequestMapper::service(HttpRequest& request, HttpResponse& response) {
    const QByteArray path = request.getPath();
    // Any client may send requests as fast as it can: a request's two lines pass or are held back together.
    uint64_t heldBack = 0;
    const bool traced = m_traceLog.allow(heldBack);
    if (traced)
        qDebug("RequestMapper: path=%s%s", path.left(200).constData(),
               VUZO::host::heldBackNote(heldBack).c_str());
    if (path == "/cookie") {
        m_cookieTestController.service(request, response);
    } else if (path.startsWith('/')) {
        m_staticFileController->service(request, response);
    } else {
        response.setStatus(404, "Not found");
        response.setHeader("Content-Type", "text/plain; charset=UTF-8");
        response.write("The URL is wrong, no such document.", false);
    }
    if (traced)
        qDebug("RequestMapper: finished request");
}
