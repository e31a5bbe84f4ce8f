#include "AvahiInterface.h"

#include "AppDatabase.h"
#include "AvahiCommands.h"
#include "DeviceRoot.h"
#include "HostAddresses.h"
#include "LimitedLog.h"
#include "NetworkHost.h"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using VUZO::host::DeviceCommandRunner;

AvahiInterface::AvahiInterface(NetworkHost* host, AvahiTiming timing, AddressSource address)
    : m_database(host->getDatabase()), m_timing(timing),
      m_address(address ? std::move(address) : AddressSource(&FirstNetworkedIpAddress)),
      m_hostAddress(!address), m_peers(timing.rememberMs) {
    m_clock.start();
}

AvahiInterface::~AvahiInterface() {
    {
        QMutexLocker lock(&m_pauseMutex);
        m_ending = true;
        m_wake.wakeAll();
    }
    m_hostChanges.interrupt();
    wait();
    QMutexLocker lock(&m_publishMutex);
    m_mqttAdvert.stop();
    m_webAdvert.stop();
}

bool AvahiInterface::pause(int ms) {
    QMutexLocker lock(&m_pauseMutex);
    if (!m_ending)
        m_wake.wait(&m_pauseMutex, static_cast<unsigned long>(ms));
    return !m_ending;
}

bool AvahiInterface::waitForAddressChange() {
    if (!m_hostAddress || !m_hostChanges.isWatching())
        return pause(m_timing.addressPollMs);
    m_hostChanges.wait(m_timing.addressWatchMs);
    return !m_ending;
}

void AvahiInterface::run() {
    // Announcements from now on count: one that comes between the look and the wait ends the wait.
    m_hostChanges.takeChanges();
    QString address = m_address();
    while (address.isEmpty()) {
        if (!waitForAddressChange())
            return;
        address = m_address();
    }
    if (!pause(m_timing.addressPollMs))
        return;
    writeAdvertsFile();
    publishQxAdvert();
    publishQuellmarkDiscovery();
    while (pause(m_timing.browseIntervalMs)) {
        readQuellmarkAdverts();
        keepPublishing();
    }
}

quint8 AvahiInterface::instance(quint8 fallback) const {
    unsigned char id = 0;
    if (!m_database->getGyroscopeId(id))
        return fallback;
    return static_cast<quint8>(id + 1);
}

// ---- Adverts ------------------------------------------------------------------------------------------

bool AvahiInterface::publishQxAdvert() {
    const quint8 number = instance(0);
    unsigned char specVersion = 0;
    m_database->getSpecVersion(specVersion);
    qDebug() << "Starting avahi-publish service to generate Quellmark Advert with Quellmark ID" << number;
    QMutexLocker lock(&m_publishMutex);
    // The advert it replaces goes first: until then its name is taken.
    m_mqttAdvert.stop();
    m_mqttAdvert = DeviceCommandRunner::start(
        AvahiCommands::PUBLISH_PROGRAM, AvahiCommands::mqttAdvertArguments(number, specVersion, m_mqttName));
    m_mqttAdvertStarted.start();
    m_mqttInstance = number;
    const bool started = m_mqttAdvert.started();
    lock.unlock();
    if (started)
        qDebug() << "Started Avahi advert";
    else
        qWarning() << "Failed to start process avahi-publish-service";
    return started;
}

void AvahiInterface::publishQuellmarkDiscovery() {
    const quint8 number = instance(1);
    qDebug() << "Starting Quellmark discovery advert using Instance " << number;
    QMutexLocker lock(&m_publishMutex);
    m_webAdvert.stop();
    m_webAdvert = DeviceCommandRunner::start(AvahiCommands::PUBLISH_PROGRAM,
                                             AvahiCommands::webAdvertArguments(number, m_webName));
    m_webAdvertStarted.start();
    const bool started = m_webAdvert.started();
    lock.unlock();
    if (!started)
        qWarning() << "Failed to start the Quellmark discovery advert";
}

bool AvahiInterface::startQuellmarkAdvert() {
    return publishQxAdvert();
}

bool AvahiInterface::stopQuellmarkAdvert() {
    qDebug() << "Kill the Avahi QX publish process";
    QMutexLocker lock(&m_publishMutex);
    const bool running = m_mqttAdvert.isRunning();
    m_mqttAdvert.stop();
    if (running)
        qDebug() << "Stopped avahi publish service";
    else
        qDebug() << "Failed to stop Avahi publish service: none was running";
    // Stopped on purpose: not to be started again by keepPublishing.
    m_mqttAdvert = {};
    return running;
}

void AvahiInterface::keepPublishing() {
    bool mqttAgain = false;
    bool webAgain = false;
    {
        QMutexLocker lock(&m_publishMutex);
        // A name taken on this host stays taken (by an advert of another process, left by an earlier run,
        // say): under avahi's next name at once. Any other end (the daemon went away) is waited out.
        const auto again = [this](VUZO::host::BackgroundCommand& advert, const QElapsedTimer& since,
                                  std::string& name) {
            if (!advert.started() || advert.isRunning())
                return false;
            const std::string& words = advert.errorOutput();
            if (AvahiCommands::isLocalNameCollision(words)) {
                const std::string taken = std::exchange(name, AvahiCommands::alternativeServiceName(name));
                warnLimited(
                    m_publishLog,
                    QStringLiteral("The DNS-SD name \"%1\" is taken on this host: published as \"%2\"")
                        .arg(QString::fromStdString(taken), QString::fromStdString(name)));
                return true;
            }
            if (!since.hasExpired(m_timing.republishMs))
                return false;
            const QString lastWords = QString::fromLocal8Bit(words.data(), int(words.size())).trimmed();
            warnLimited(m_publishLog,
                        QStringLiteral("An Avahi advert ended by itself (%1): published again")
                            .arg(lastWords.section(QLatin1Char('\n'), -1).right(MAX_LOGGED_ERROR_CHARS)));
            return true;
        };
        mqttAgain = again(m_mqttAdvert, m_mqttAdvertStarted, m_mqttName);
        webAgain = again(m_webAdvert, m_webAdvertStarted, m_webName);
    }
    if (mqttAgain)
        publishQxAdvert();
    if (webAgain)
        publishQuellmarkDiscovery();
}

void AvahiInterface::writeAdvertsFile() {
    QMutexLocker lock(m_database->getAdvertsMutex());
    const std::string path = VUZO::host::devicePath(ADVERTS_FILE);
    // In a folder anyone may write to: never through a link, never into anything but a plain file of our
    // own making (a planted FIFO would block, a hard link would let us empty another file).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        qWarning().noquote() << "Adverts file" << QString::fromStdString(path)
                             << "not written:" << std::strerror(errno);
        return;
    }
    struct stat st {};
    static constexpr char content[] = "NONE\n";
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
    const bool written = plain && ::ftruncate(fd, 0) == 0 &&
                         ::write(fd, content, sizeof content - 1) == static_cast<ssize_t>(sizeof content - 1);
    if (!written)
        qWarning().noquote() << "Adverts file" << QString::fromStdString(path)
                             << (plain ? "not written" : "is not a plain file: left alone");
    ::close(fd);
}

// ---- Peers --------------------------------------------------------------------------------------------

VUZO::host::RunOptions AvahiInterface::queryOptions(int timeoutMs) const {
    VUZO::host::RunOptions options;
    options.timeoutMs = timeoutMs;
    options.maxOutputBytes = MAX_BROWSE_BYTES;
    options.captureErrorOutput = true;
    options.quiet = true;
    options.cancel = &m_ending;
    return options;
}

void AvahiInterface::readQuellmarkAdverts() {
    const auto options = queryOptions(m_timing.browseTimeoutMs);
    const auto result =
        DeviceCommandRunner::run(AvahiCommands::BROWSE_PROGRAM, AvahiCommands::browseArguments(), options);
    if (result.cancelled)
        return;
    AvahiCommands::BrowseResult found;
    AvahiPeerList::Own own = this->own();
    if (!result.started) {
        warnLimited(m_browseLog, QStringLiteral("avahi-browse could not be started: no peer displays"));
        own.advertised = false; // a failed browse empties the list
    } else if (!result.timedOut && result.exitCode != 0) {
        const QString errors = QString::fromLatin1(result.errorOutput.data(), int(result.errorOutput.size()));
        warnLimited(m_browseLog, QStringLiteral("avahi-browse failed (exit code %1): %2")
                                     .arg(result.exitCode)
                                     .arg(errors.trimmed().left(MAX_LOGGED_ERROR_CHARS)));
        own.advertised = false;
    } else {
        // A browse that ran out of time or output counts with what it had found.
        found = AvahiCommands::parseBrowseOutput(
            QString::fromLatin1(result.output.data(), static_cast<int>(result.output.size())));
        found.cutShort = result.timedOut || result.outputCut;
        if (found.withoutNumber > 0)
            warnLimited(
                m_browseLog,
                QStringLiteral("No Quellmark Instance in this entry (%1 entries)").arg(found.withoutNumber));
        if (found.otherInstances > 0)
            warnLimited(m_browseLog,
                        QStringLiteral("DNS-SD adverts of no gyro instance (%1 to %2) left out: %3")
                            .arg(AvahiCommands::FIRST_GYRO_INSTANCE)
                            .arg(AvahiCommands::LAST_GYRO_INSTANCE)
                            .arg(found.otherInstances));
    }
    QHash<QString, QString> ipv4;
    if (!resolveIpv4(AvahiPeerList::hostsToResolve(found, own), ipv4))
        return;
    if (own.advertised && m_hostName.isEmpty() && !m_peers.knowsOwnHostName(found, own))
        m_hostName = lookUpHostName(own.address);
    if (m_ending)
        return;
    own.hostName = m_hostName;
    const AvahiPeerList::Result peers = m_peers.update(found, ipv4, own, m_clock.elapsed());
    if (peers.withoutAddress > 0)
        warnLimited(
            m_browseLog,
            QStringLiteral("DNS-SD peers without an IPv4 address left out: %1").arg(peers.withoutAddress));
    QString cut;
    if (result.timedOut)
        cut = QStringLiteral("time-out after %1 ms").arg(m_timing.browseTimeoutMs);
    else if (result.outputCut)
        cut = QStringLiteral("output beyond %1 bytes").arg(MAX_BROWSE_BYTES);
    else if (peers.leftOut > 0)
        cut = QStringLiteral("more than %1 peers").arg(AvahiCommands::MAX_ADVERTS);
    if (!cut.isEmpty())
        warnLimited(m_browseLog, QStringLiteral("DNS-SD browse cut short (%1): %2 peers kept, %3 left out")
                                     .arg(cut)
                                     .arg(peers.adverts.size())
                                     .arg(peers.leftOut));
    QMutexLocker lock(m_database->getAdvertsMutex());
    m_database->setQuellmarkAdverts(peers.adverts);
}

AvahiPeerList::Own AvahiInterface::own() {
    AvahiPeerList::Own own;
    own.instance = instance(0);
    own.address = m_address();
    own.hostAddresses = HostAddresses::hostAddresses();
    QMutexLocker lock(&m_publishMutex);
    if (m_mqttAdvert.isRunning()) {
        own.instance = m_mqttInstance;
        own.advertised = true;
    }
    return own;
}

QString AvahiInterface::lookUpHostName(const QString& address) {
    // The daemon answers for its own address at once.
    const auto options = queryOptions(m_timing.browseTimeoutMs);
    const auto result = DeviceCommandRunner::run(AvahiCommands::RESOLVE_PROGRAM,
                                                 AvahiCommands::hostNameArguments(address), options);
    return AvahiCommands::parseHostNameOutput(
        QString::fromLatin1(result.output.data(), static_cast<int>(result.output.size())), address);
}

bool AvahiInterface::resolveIpv4(const QStringList& hosts, QHash<QString, QString>& addresses) {
    if (hosts.isEmpty())
        return true;
    // Its error output has a line for each host that did not answer.
    const auto options = queryOptions(m_timing.resolveTimeoutMs);
    const auto result = DeviceCommandRunner::run(AvahiCommands::RESOLVE_PROGRAM,
                                                 AvahiCommands::resolveArguments(hosts), options);
    if (result.cancelled)
        return false;
    if (!result.started)
        warnLimited(m_browseLog, QStringLiteral("avahi-resolve could not be started: peers resolved to no "
                                                "IPv4 address are left out"));
    addresses = AvahiCommands::parseResolveOutput(
        QString::fromLatin1(result.output.data(), static_cast<int>(result.output.size())));
    return true;
}
