#include "CookieTestController.h"

#include "HttpCookie.h"
#include "HttpRequest.h"
#include "HttpResponse.h"

void CookieTestController::service(HttpRequest& request, HttpResponse& response) {
    response.setHeader("Content-Type", "text/plain; charset=UTF-8");
    const QByteArray value = request.getCookie("testcookie");
    if (!value.isEmpty()) {
        response.write("Found cookie with value: " + value, true);
        return;
    }
    response.setCookie(HttpCookie("testcookie", "123456789", 60));
    response.write("A new cookie has been set", true);
}
