#include "HttpCookie.h"

namespace {

QByteArray cookieSafe(const QByteArray& text, bool isName) {
    QByteArray safe;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == ';' || c == ',' || c == '"' || c == '\\' || (isName && c == '='))
            continue;
        safe.append(c);
    }
    return safe;
}

} // namespace

HttpCookie::HttpCookie(QByteArray name, QByteArray value, int maxAge, QByteArray path)
    : m_name(std::move(name)), m_value(std::move(value)), m_maxAge(maxAge), m_path(std::move(path)) {}

QByteArray HttpCookie::toByteArray() const {
    QByteArray header = cookieSafe(m_name, true) + '=' + cookieSafe(m_value, false);
    header += "; Max-Age=" + QByteArray::number(m_maxAge);
    if (!m_path.isEmpty())
        header += "; Path=" + cookieSafe(m_path, false);
    if (!m_domain.isEmpty())
        header += "; Domain=" + cookieSafe(m_domain, false);
    header += "; HttpOnly; SameSite=Lax";
    return header;
}
