#pragma once
// A second (and third) stack instance in its own process: tools/n2k-node on can1 of the test's virtual
// bus, driven by commands and read line by line.

#include <QProcess>
#include <QStringList>
#include <QtTest>

class N2KNode {
public:
    explicit N2KNode(uint32_t unique, int address = 19) {
        m_process.setProgram(QStringLiteral(N2K_NODE_PATH));
        m_process.setArguments({"--unique", QString::number(unique), "--address", QString::number(address)});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~N2KNode() {
        if (m_process.state() != QProcess::NotRunning) {
            command("quit");
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

    void command(const QString& line) { m_process.write((line + '\n').toLatin1()); }

    /// Waits for a line starting with `prefix` (lines read before are kept); empty on time-out.
    QString waitFor(const QString& prefix, int timeoutMs = 5000) {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            for (int i = 0; i < m_lines.size(); ++i) {
                if (m_lines[i].startsWith(prefix))
                    return m_lines.takeAt(i);
            }
            const int left = timeoutMs - int(timer.elapsed());
            if (left <= 0)
                return QString();
            if (m_process.canReadLine() || m_process.waitForReadyRead(qMin(left, 100)))
                while (m_process.canReadLine())
                    m_lines << QString::fromLatin1(m_process.readLine()).trimmed();
            if (m_process.state() == QProcess::NotRunning && !m_process.canReadLine())
                return QString();
        }
    }

    /// The words of the answer line to `line` starting with `prefix`.
    QStringList ask(const QString& line, const QString& prefix, int timeoutMs = 5000) {
        command(line);
        return waitFor(prefix, timeoutMs).split(' ');
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QStringList m_lines;
};
