#pragma once
// One cookie a response sets ("Set-Cookie"). Cookies are HttpOnly and SameSite=Lax, so page scripts
// cannot read them and other sites cannot send them along.

#include <QByteArray>

class HttpCookie {
public:
    /// `maxAge` in seconds.
    HttpCookie(QByteArray name, QByteArray value, int maxAge, QByteArray path = "/");

    void setDomain(const QByteArray& domain) { m_domain = domain; }

    /// The "Set-Cookie" header value. Characters that a cookie may not carry (controls, ";", ",", white
    /// space, and in the name "=") are left out.
    QByteArray toByteArray() const;

private:
    QByteArray m_name;
    QByteArray m_value;
    int m_maxAge;
    QByteArray m_path;
    QByteArray m_domain;
};
