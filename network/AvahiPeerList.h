#pragma once
// The display's DNS-SD peer list, made from one browse after another (AvahiCommands).
//
// Each peer counts by its IPv4 address, whatever the browser resolved it to: a resolution to another
// kind of address (a link-local IPv6 one, as avahi gives whenever the host's AAAA record answers first)
// takes the IPv4 address that the resolver found for its host (or that the same browse gave the host
// elsewhere), and the display's own advert the display's address. A peer's last IPv4 record stays while its
// advert is listed and at most `rememberMs` after it last resolved: a resolution that comes late or to no
// usable address does not drop it, while a display that went away without a goodbye (its listing may stay in
// the caches for over an hour) leaves. A browse cut short before the browser listed anything (it stalls
// while the daemon is busy with many adverts coming or going) says nothing of the adverts: the peers of the
// list stay, on the same terms. Identical records (the same display found over IPv4 and IPv6) count once.
// The list holds at most MAX_ADVERTS peers. When more are advertised, the display's own entry is kept,
// then the entries listed in earlier browses, the longest listed first, then newcomers in the browse's
// order; an advert that leaves a browse is a newcomer when it comes back.
//
// While the display's own advert stands, its entry is in the list whatever the browse found: the browser
// resolves the adverts one after another, so behind many others the display's own is not resolved before
// a browse is cut short, and a browse that stalled would leave it out.

#include "AppDatabase.h"
#include "AvahiCommands.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

class AvahiPeerList {
public:
    /// What the display knows of itself.
    struct Own {
        quint16 instance = 0;
        QString address;                   ///< its IPv4 address
        QList<QHostAddress> hostAddresses; ///< every address of its links, of any kind
        /// Its gyro MQTT advert (of `instance`, on MQTT_ADVERT_PORT) stands: its entry is listed.
        bool advertised = false;
        /// Its host name, for its entry until a browse has resolved its advert.
        QString hostName;
    };

    struct Result {
        QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts;
        int withoutAddress = 0; ///< peers listed with no IPv4 address known, left out
        int leftOut = 0;        ///< peers beyond MAX_ADVERTS, left out
    };

    explicit AvahiPeerList(qint64 rememberMs) : m_rememberMs(rememberMs) {}

    /// The host names (as the browser gave them) whose IPv4 addresses the next update needs, at most
    /// MAX_ADVERTS, each one the resolver takes.
    static QStringList hostsToResolve(const AvahiCommands::BrowseResult& browse, const Own& own);

    /// The list after `browse`, with the IPv4 addresses found for hosts (lower-case name to address), at
    /// `nowMs` on a monotonic clock.
    Result update(const AvahiCommands::BrowseResult& browse, const QHash<QString, QString>& ipv4ByHost,
                  const Own& own, qint64 nowMs);

    /// Whether the display's host name is known for its entry: a browse, `browse` or an earlier one,
    /// resolved its own advert.
    bool knowsOwnHostName(const AvahiCommands::BrowseResult& browse, const Own& own) const;

private:
    struct Remembered {
        QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts;
        qint64 resolvedMs = 0;
        quint64 since = 0; ///< the update since which the advert has been listed with a record
    };

    const qint64 m_rememberMs;
    quint64 m_updates = 0;                   ///< updates made
    QHash<QString, Remembered> m_remembered; ///< by advert; only adverts in the last list
    QStringList m_services;                  ///< m_remembered's adverts in the last list's order
    QString m_ownHostName;
};
