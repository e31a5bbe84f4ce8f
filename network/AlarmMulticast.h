#pragma once
// The alarm multicast between displays: once a second this display tells the others on 239.2.1.1 port
// 2154 which alarms its gyro has (AlarmDatagram), and it keeps what it hears: the peer displays of the
// last 5 s with their alarms (read by the MQTT publications, the Modbus registers and the MFD announcer),
// the web-app URL a Tavo unit announces, and the devices whose interface version differs
// from the display's own.
//
// A sender is known by its datagram's source address; datagrams whose "IP" is not that address are
// dropped, and so are datagrams that are not JSON objects (each with a rate-limited log line). The peer
// and device lists hold at most MAX_PEERS and MAX_DEVICES entries: a flood cannot make them grow.
//
// Threads: it lives in the GUI thread (timers, socket, slots). A datagram heard on the socket is read
// (parsed and checked) in a thread of its own, so that a flood of large datagrams costs the GUI thread no
// more than taking them off the socket; at most MAX_DATAGRAMS_IN_READING wait there, others are dropped.
// The list getters take the recursive mutex and hand out copies, so the Modbus thread may call them too;
// getTavoUrl is for the GUI thread.

#include "AlarmDatagram.h"
#include "LogRateLimiter.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <string>
#include <vector>

class AppDatabase;
class NetworkHost;

/// One device whose interface version differs from the display's own.
struct DeviceInstance {
    int specVersion = 0;  ///< 0 to 255
    std::string device;   ///< its "Device"
    std::string type;     ///< its "QuellmarkType"
    std::string ip;       ///< its source address
    qint64 lastHeard = 0; ///< monotonic milliseconds
    /// Records are the same device when their addresses are.
    bool operator==(const DeviceInstance& other) const { return ip == other.ip; }
};

class AlarmMulticast : public QObject {
    Q_OBJECT

public:
    /// One peer display heard in the last 5 s (with or without alarms).
    struct ALARMING_QUELLMARK_T {
        quint8 id = 0;       ///< its "QuellmarkID": its gyro id plus one
        QString ip;          ///< its source address
        QString alarmList;   ///< its alarm codes in decimal, separated by ","; empty without alarms
        quint8 count = 0;    ///< its alarm count; 0 for a peer without alarms
        qint64 lastSeen = 0; ///< clock milliseconds of its last datagram
    };

    using Clock = std::function<qint64()>; ///< monotonic milliseconds

    static constexpr int SEND_INTERVAL_MS = 1000;
    static constexpr int JOIN_RETRY_MS = 2000;
    static constexpr int CHECK_INTERVAL_MS = 5000;
    static constexpr int TAVO_URL_LIFETIME_MS = 5000;
    static constexpr qint64 PEER_LIFETIME_MS = 5000;   ///< a peer older than this goes at the next check
    static constexpr qint64 DEVICE_LIFETIME_MS = 6000; ///< a device this old or older goes at the next check
    /// Ten gyro ids, each possibly heard at a second address while its old entry ages out.
    static constexpr int MAX_PEERS = 20;
    static constexpr int MAX_DEVICES = 20;
    /// Datagrams heard and not yet read (64 KiB each at most).
    static constexpr int MAX_DATAGRAMS_IN_READING = 64;

    /// Binds port 2154, tries to join the group at once and every 2 s until it succeeds, and sends every
    /// second. `clock` (tests) replaces the monotonic clock of the last-seen times.
    explicit AlarmMulticast(NetworkHost* host, QObject* parent = nullptr, Clock clock = {});
    ~AlarmMulticast() override;

    bool getTavoUrl(QString& url) const;
    /// The peers' alarms added up (peers with a count of 0 left out); 255 at most.
    quint8 getTotalQuellmarkAlarms() const;
    /// Appends a copy of every peer entry to `list`.
    void getAlarmingQuellmarks(QList<ALARMING_QUELLMARK_T>& list) const;
    /// Appends a copy of every device record to `devices`.
    void getIncompatibleDevices(std::vector<DeviceInstance>& devices) const;

    /// Refreshes the own address (the last IPv4 address but 127.0.0.1); false when there is none.
    bool gotAnIP();
    /// Builds and sends one datagram.
    void sendMulticastAlarm();
    /// Takes one datagram heard from `source`, read in the calling thread (the socket's datagrams are read
    /// in the reading thread, then taken the same way).
    void receive(const QByteArray& bytes, const QHostAddress& source);
    bool isJoined() const { return m_joined; }

public slots:
    void processPendingDatagrams();
    void onSendingTimer();
    void onCheckTimer();
    void tavoUrlTimerExpired();
    void attemptJoinMulticastGroup();

private:
    bool isOwnAddress(const QHostAddress& source) const;
    void take(const AlarmDatagram::Decoded& decoded, const QHostAddress& source);
    void updatePeer(const AlarmDatagram::Received& message);
    void updateDevice(const AlarmDatagram::Received& message);
    void takeTavoUrl(const AlarmDatagram::Received& message);
    qint64 now() const;

    AppDatabase* m_database;
    Clock m_clock;
    QElapsedTimer m_elapsed;

    mutable QRecursiveMutex m_mutex; ///< the peer and device lists
    QList<ALARMING_QUELLMARK_T> m_peers;
    std::vector<DeviceInstance> m_devices;

    QTimer m_sendTimer;
    QTimer m_checkTimer;
    QTimer m_joinTimer;
    QTimer m_tavoUrlTimer;

    QString m_ownAddress;
    QList<QHostAddress> m_ownAddresses; ///< every address of the host, refreshed with the own address
    QUdpSocket m_socket;
    const QHostAddress m_groupAddress;
    const quint16 m_port = AlarmDatagram::PORT;
    bool m_joined = false;

    QString m_tavoUrl;
    bool m_tavoUrlValid = false;

    QThread m_readingThread;
    QObject m_reader;    ///< lives in m_readingThread: what is queued to it runs there
    int m_inReading = 0; ///< datagrams handed to the reading thread and not yet taken back

    VUZO::host::LogRateLimiter m_droppedLog;
    VUZO::host::LogRateLimiter m_refusedLog;
};
