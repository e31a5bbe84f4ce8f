#include "DeviceCommand.h"

#include "DeviceCommandRunner.h"

#include <QDebug>

#include <string>
#include <vector>

namespace DeviceCommand {

bool run(const QString& program, const QStringList& args, int timeoutMs) {
    std::vector<std::string> argv;
    argv.reserve(static_cast<size_t>(args.size()));
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    const auto result = VUZO::host::DeviceCommandRunner::run(program.toStdString(), argv, timeoutMs);
    if (!result.ok()) {
        QString why = QStringLiteral("was not started");
        if (result.timedOut)
            why = QStringLiteral("timed out");
        else if (result.started)
            why = QStringLiteral("failed with exit code %1").arg(result.exitCode);
        qWarning().noquote() << "Device command" << program << args.join(QLatin1Char(' ')) << why;
    }
    return result.ok();
}

void routeRunnerLogToQt() {
    VUZO::host::DeviceCommandRunner::setLogSink(
        [](const std::string& line) { qInfo().noquote() << QString::fromStdString(line); });
}

} // namespace DeviceCommand
