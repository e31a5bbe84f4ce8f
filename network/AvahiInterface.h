#pragma once
// DNS-SD: the display's two adverts and the list of peer displays, in a thread of its own (started with
// low priority). It sleeps until the host's links or addresses change (HostLinkWatch) and looks for the
// display's address then. Once it has one (FirstNetworkedIpAddress) it writes the adverts marker
// file, publishes the gyro MQTT advert and the display web advert, then browses for the gyro MQTT service
// every 2 s and replaces the data model's peer list with what it found (AvahiPeerList: each peer by its
// IPv4 address, asked of the resolver when the browser resolved it to another kind of address).
//
// The Avahi tools run through the device command runner: each publisher is kept as a running child
// (stopped, and its advert withdrawn, by stopQuellmarkAdvert, when the object goes and when the program
// ends however it ends; started again when it ended by itself, at most every 30 s, or at once under
// avahi's next name when its name was taken on this host); each browse and each resolve is a command
// waited for a few seconds at most, of whose output the first MAX_BROWSE_BYTES are read and the first
// MAX_ADVERTS peers kept, so adverts that never resolve, or a flood of them, cannot hold up the peer
// list's refresh. While the gyro MQTT advert stands the display's own entry is in the list whatever the
// browse found (AvahiPeerList). The marker file under the device root is created without following a
// symbolic link and written only when it is a plain file.
//
// Threads: run() is the DNS-SD thread. startQuellmarkAdvert and stopQuellmarkAdvert may be called from
// any thread. The destructor ends the thread (at once, also during a browse) and joins it.

#include "AvahiCommands.h"
#include "AvahiPeerList.h"
#include "DeviceCommandRunner.h"
#include "HostLinkWatch.h"
#include "LogRateLimiter.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

class AppDatabase;
class NetworkHost;

/// How often the DNS-SD thread looks for an address and browses, and how long a browse may take.
struct AvahiTiming {
    /// The look for an address when the host's changes cannot be watched (or the address comes from
    /// elsewhere), and the pause after the address is found.
    int addressPollMs = 500;
    /// Watching the host's address changes, the longest sleep before it looks anyway.
    int addressWatchMs = 60000;
    int browseIntervalMs = 2000;
    /// A browse waits for every service it found to resolve (up to avahi's own 5 s each): one that does
    /// not resolve would stretch every refresh. What resolved in this time counts.
    int browseTimeoutMs = 2500;
    /// The resolver gives up on a host after avahi's 5 s and writes what it found only when it ends:
    /// waited for a little longer, so that one host that never answers does not cost the others.
    int resolveTimeoutMs = 6000;
    /// How long a peer's last IPv4 record stands in for a resolution that failed, while its advert is
    /// listed.
    int rememberMs = 30000;
    /// A publisher that ended by itself is started again at most this often.
    int republishMs = 30000;
};

class AvahiInterface : public QThread {
public:
    /// The marker file, a device path ("NONE", never read by the display).
    static constexpr char ADVERTS_FILE[] = "/tmp/quellmark.adverts";
    /// What a browse reads of the browser's output (a peer's line is about 120 bytes).
    static constexpr std::size_t MAX_BROWSE_BYTES = 64 * 1024;
    /// What a log line quotes of the browser's error output.
    static constexpr int MAX_LOGGED_ERROR_CHARS = 200;

    /// The display's address, empty while it has none.
    using AddressSource = std::function<QString()>;

    /// Without `address`, the host's own (FirstNetworkedIpAddress), looked for at each of its changes;
    /// with one, it is looked for every `addressPollMs`.
    explicit AvahiInterface(NetworkHost* host, AvahiTiming timing = {}, AddressSource address = {});
    ~AvahiInterface() override;

    /// Publishes the gyro MQTT advert again (with the id and version stored now), replacing the running one.
    bool startQuellmarkAdvert();
    /// Withdraws the gyro MQTT advert; false when none was running.
    bool stopQuellmarkAdvert();

protected:
    void run() override;

private:
    bool publishQxAdvert();
    void publishQuellmarkDiscovery();
    /// How a browse or a resolve runs: bounded in time and output, quiet, ended with the thread.
    VUZO::host::RunOptions queryOptions(int timeoutMs) const;
    void readQuellmarkAdverts();
    /// The IPv4 addresses of `hosts` (lower-case name to address); false when the thread is to end.
    bool resolveIpv4(const QStringList& hosts, QHash<QString, QString>& addresses);
    /// The display's host name as its avahi-daemon gives it (empty when it gives none).
    QString lookUpHostName(const QString& address);
    /// What the display knows of itself now, its advert included.
    AvahiPeerList::Own own();
    void writeAdvertsFile();
    /// Restarts a publisher that ended by itself (the daemon went away, its name was taken, say).
    void keepPublishing();
    /// Sleeps `ms`; false when the thread is to end.
    bool pause(int ms);
    /// Sleeps until the address may have come; false when the thread is to end.
    bool waitForAddressChange();
    quint8 instance(quint8 fallback) const;

    AppDatabase* m_database;
    const AvahiTiming m_timing;
    AddressSource m_address;
    const bool m_hostAddress; ///< m_address is the host's own: its changes are watched
    HostLinkWatch m_hostChanges;

    std::atomic<bool> m_ending{false};
    QMutex m_pauseMutex;
    QWaitCondition m_wake;

    QMutex m_publishMutex; ///< the two publishers, their names and the instance advertised
    VUZO::host::BackgroundCommand m_mqttAdvert;
    VUZO::host::BackgroundCommand m_webAdvert;
    QElapsedTimer m_mqttAdvertStarted;
    QElapsedTimer m_webAdvertStarted;
    std::string m_mqttName = AvahiCommands::MQTT_SERVICE_NAME;
    std::string m_webName = AvahiCommands::WEB_SERVICE_NAME;
    quint8 m_mqttInstance = 0;

    AvahiPeerList m_peers;
    QString m_hostName; ///< looked up when no browse resolved the display's advert yet
    QElapsedTimer m_clock;

    VUZO::host::LogRateLimiter m_browseLog;
    VUZO::host::LogRateLimiter m_publishLog;
};
