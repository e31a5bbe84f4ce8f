#include "LogCapture.h"

namespace testsupport {

namespace {
LogCapture* g_capture = nullptr;
}

LogCapture::LogCapture() {
    g_capture = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

QStringList LogCapture::linesContaining(const QString& text) const {
    QMutexLocker lock(&m_mutex);
    return m_lines.filter(text);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (LogCapture* capture = g_capture) {
        {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines.append(message);
        }
        if (capture->m_previous)
            capture->m_previous(type, context, message);
    }
}

} // namespace testsupport
