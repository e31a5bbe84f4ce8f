#pragma once
// A second (and third) stack instance in its own process: tools/n2k-node on can1 of the test's virtual
// bus, driven by commands and read line by line.

#include "PeerProcess.h"
#include "Waits.h"

#include <QStringList>

class N2KNode : public testsupport::PeerProcess {
public:
    explicit N2KNode(uint32_t unique, int address = 19)
        : PeerProcess(QStringLiteral(N2K_NODE_PATH),
                      {"--unique", QString::number(unique), "--address", QString::number(address)}) {}

    void command(const QString& line) { send(line.toLatin1()); }

    /// Waits for a line starting with `prefix` (lines read before are kept); empty on time-out.
    QString waitFor(const QString& prefix, int timeoutMs = testsupport::ANSWER_WAIT_MS) {
        return take([&](const QString& line) { return line.startsWith(prefix); }, timeoutMs)
            .value_or(QString());
    }

    /// The words of the answer line to `line` starting with `prefix`.
    QStringList ask(const QString& line, const QString& prefix, int timeoutMs = testsupport::ANSWER_WAIT_MS) {
        command(line);
        return waitFor(prefix, timeoutMs).split(' ');
    }
};
