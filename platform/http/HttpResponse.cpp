#include "HttpResponse.h"

void HttpResponse::setStatus(int code, const QByteArray&) {
    m_status = code;
}

void HttpResponse::setHeader(const QByteArray& name, const QByteArray& value) {
    for (Header& header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    m_headers.append({name, value});
}

void HttpResponse::setCookie(const HttpCookie& cookie) {
    m_cookies.append(cookie.toByteArray());
}

void HttpResponse::write(const QByteArray& data, bool lastPart) {
    if (m_complete)
        return;
    m_body += data;
    m_complete = lastPart;
}

void HttpResponse::writeFile(VUZO::host::UniqueFd file, quint64 size) {
    if (m_complete)
        return;
    m_file = std::move(file);
    m_fileSize = size;
    m_complete = true;
}
