#pragma once
// The MFD multicast announcer: while the MFD chosen in the settings is "SIMRAD" and the display is the
// network's DHCP server, it announces the gyro to the chart plotter every 5 s (NavicoDatagrams): the
// feature announcement, then the alarm report with the display's own alarms plus its peers'. Whether a
// cycle sends is decided anew each time, so a change of either setting counts from the next cycle.
//
// Threads: GUI thread only.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

class AlarmMulticast;
class AppDatabase;
class NetworkHost;

class NavicoInterface : public QObject {
    Q_OBJECT

public:
    static constexpr int ANNOUNCE_INTERVAL_MS = 5000;

    /// Nothing is sent before start(). `alarmMulticast` gives the peers' alarms.
    NavicoInterface(NetworkHost* host, AlarmMulticast* alarmMulticast, QObject* parent = nullptr);

    /// Starts the clock of the tick count and the 5 s cycle.
    bool start();

public slots:
    /// One cycle: sends both datagrams when there is an address and the settings ask for it.
    void onTimer();

private:
    void sendNavicoDiscovery();
    void sendNavicoAlarms();

    AlarmMulticast* m_alarmMulticast;
    AppDatabase* m_database;
    QTimer m_timer;
    QString m_ownAddress;
    QUdpSocket m_socket;
    const QHostAddress m_groupAddress;
    QElapsedTimer m_elapsed;
};
