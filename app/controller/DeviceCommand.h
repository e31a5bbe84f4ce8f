#pragma once
// Runs one device command through the host's command runner (no shell) and logs how it went.

#include <QString>
#include <QStringList>

namespace DeviceCommand {

/// Runs `program` with `args` and waits for it; true when it exited with 0.
bool run(const QString& program, const QStringList& args = {}, int timeoutMs = 30000);

/// Sends the command runner's own log lines to Qt's log.
void routeRunnerLogToQt();

} // namespace DeviceCommand
