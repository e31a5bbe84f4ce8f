#pragma once
// What the network benchmarks measure the "GUI" thread with: the worst lateness of a 5 ms timer in the
// thread that runs the display's interfaces, and a way to wait for a command while that thread's event
// loop keeps running.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>

// The worst lateness of a 5 ms timer in this (the "GUI") thread while it lives.
class GuiProbe {
public:
    GuiProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_worstMs = std::max(m_worstMs, (now - m_last) / 1e6 - 5.0);
            m_last = now;
        });
        m_clock.start();
        m_last = 0;
        m_timer.start(5);
    }
    double worstLatenessMs() const { return std::max(0.0, m_worstMs); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last;
    double m_worstMs = 0;
};

// Runs `command` to its end while this thread's event loop (and a probe) keeps running.
inline QByteArray runWithLoop(const QStringList& command, double* worstGuiMs) {
    GuiProbe probe;
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    process.start(command.first(), command.mid(1));
    loop.exec();
    *worstGuiMs = probe.worstLatenessMs();
    const QByteArray errors = process.readAllStandardError();
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(command.join(' ')), errors.constData());
    return process.readAllStandardOutput();
}
