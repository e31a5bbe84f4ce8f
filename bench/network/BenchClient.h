#pragma once
// What the benches that drive the HelmPanel program share: its start, an MQTT client on its broker and a
// bounded wait.

#include "MQTTService.h"

#include <QProcess>
#include <QString>
#include <QThread>

#include <chrono>
#include <functional>

namespace benchclient {

constexpr int kBrokerPort = 1883; // the sandbox's broker script's, as the program expects it

/// Polls `done` every 20 ms until it holds; false when `seconds` passed first.
inline bool waitFor(const std::function<bool()>& done, double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QThread::msleep(20);
    }
    return true;
}

/// Starts the program on the offscreen platform, its output dropped (the device root is the caller's).
inline void startOffscreen(QProcess& program, const QString& helmPanel) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(helmPanel, QStringList());
}

// An MQTT client of the bench on the program's broker; it keeps trying until the broker is up.
class Client {
public:
    explicit Client(const char* id, const QString& subscription = {}) : m_service(nullptr, id, true) {
        m_service.setReconnectDelay(std::chrono::milliseconds(200));
        QObject::connect(
            &m_service, &VUZO::MQTTService::onConnectStateChanged, &m_service,
            [this, subscription](bool connected) {
                if (connected && !subscription.isEmpty())
                    m_service.subscribe(nullptr, subscription, 0);
            },
            Qt::DirectConnection);
        m_service.start();
        m_service.connect(QStringLiteral("127.0.0.1"), kBrokerPort, 60);
    }
    ~Client() { m_service.stop(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    VUZO::MQTTService& service() { return m_service; }

private:
    VUZO::MQTTService m_service;
};

} // namespace benchclient
