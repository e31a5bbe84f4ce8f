#pragma once
// The answer a handler builds for one request: status, headers, cookies and a body of bytes or of an
// open file. The listener sends it once the handler's service() has returned.

#include "HttpCookie.h"
#include "UniqueFd.h"

#include <QByteArray>
#include <QList>
#include <QPair>

class HttpResponse {
public:
    using Header = QPair<QByteArray, QByteArray>;

    /// `code` goes out with libmicrohttpd's standard reason phrase; `description` is not sent.
    void setStatus(int code, const QByteArray& description = {});
    /// Replaces an earlier header of the same name (names compare without regard to case).
    void setHeader(const QByteArray& name, const QByteArray& value);
    void setCookie(const HttpCookie& cookie);
    /// Appends to the body; after a write with `lastPart` the response is complete and further writes
    /// are ignored.
    void write(const QByteArray& data, bool lastPart = false);
    /// The body is the open regular file `file` of `size` bytes, sent straight from the descriptor.
    void writeFile(VUZO::host::UniqueFd file, quint64 size);

    int getStatusCode() const { return m_status; }
    const QList<Header>& getHeaders() const { return m_headers; }
    const QList<QByteArray>& getCookies() const { return m_cookies; }
    const QByteArray& getBody() const { return m_body; }
    bool hasFile() const { return m_file.isValid(); }
    quint64 fileSize() const { return m_fileSize; }
    /// Hands the body's file over to the sender.
    VUZO::host::UniqueFd takeFile() { return std::move(m_file); }

private:
    int m_status = 200;
    QList<Header> m_headers;
    QList<QByteArray> m_cookies;
    QByteArray m_body;
    VUZO::host::UniqueFd m_file;
    quint64 m_fileSize = 0;
    bool m_complete = false;
};
