#include "AvahiPeerList.h"

#include <QSet>
#include <QVector>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

using Advert = AppDatabase::QUELLMARK_ADVERTS_T;
using AvahiCommands::isIpv4;

// What makes two records the same peer record.
QString identity(const Advert& advert) {
    return QStringLiteral("%1;%2;%3;%4")
        .arg(advert.address, QString::number(advert.port), QString::number(advert.instance), advert.hostName);
}

// The display's own advert: its instance, resolved to one of its own addresses (the browser gives a
// link-local IPv6 address without its scope).
bool isOwn(const Advert& advert, const AvahiPeerList::Own& own) {
    if (own.address.isEmpty() || advert.instance != own.instance)
        return false;
    if (advert.address == own.address)
        return true;
    const QHostAddress address(advert.address);
    if (address.isNull())
        return false;
    for (QHostAddress mine : own.hostAddresses) {
        mine.setScopeId(QString());
        if (mine == address)
            return true;
    }
    return false;
}

// The IPv4 addresses the browse itself gave for hosts (lower-case name to address): another resolution of
// the same host (found on another protocol, say) needs no resolver.
QHash<QString, QString> browsedIpv4(const AvahiCommands::BrowseResult& browse) {
    QHash<QString, QString> addresses;
    for (const auto& resolution : browse.resolutions) {
        const QString host = resolution.advert.hostName.toLower();
        if (isIpv4(resolution.advert.address) && !addresses.contains(host))
            addresses.insert(host, resolution.advert.address);
    }
    return addresses;
}

} // namespace

QStringList AvahiPeerList::hostsToResolve(const AvahiCommands::BrowseResult& browse, const Own& own) {
    QStringList hosts;
    const QHash<QString, QString> browsed = browsedIpv4(browse);
    QSet<QString> seen;
    for (const auto& resolution : browse.resolutions) {
        const Advert& advert = resolution.advert;
        if (isIpv4(advert.address) || isOwn(advert, own) ||
            !AvahiCommands::isResolvableHostName(advert.hostName))
            continue;
        const QString key = advert.hostName.toLower();
        if (seen.contains(key) || browsed.contains(key))
            continue;
        if (hosts.size() == AvahiCommands::MAX_ADVERTS)
            break;
        seen.insert(key);
        hosts.append(advert.hostName);
    }
    return hosts;
}

bool AvahiPeerList::knowsOwnHostName(const AvahiCommands::BrowseResult& browse, const Own& own) const {
    return !m_ownHostName.isEmpty() ||
           std::any_of(browse.resolutions.cbegin(), browse.resolutions.cend(),
                       [&own](const AvahiCommands::Resolution& r) { return isOwn(r.advert, own); });
}

AvahiPeerList::Result AvahiPeerList::update(const AvahiCommands::BrowseResult& browse,
                                            const QHash<QString, QString>& ipv4ByHost, const Own& own,
                                            qint64 nowMs) {
    const QHash<QString, QString> browsed = browsedIpv4(browse);
    QHash<QString, QList<Advert>> resolved;
    QSet<QString> tried;
    for (const auto& resolution : browse.resolutions) {
        tried.insert(resolution.service);
        Advert advert = resolution.advert;
        if (isOwn(advert, own)) {
            advert.address = own.address;
            m_ownHostName = advert.hostName;
        } else if (!isIpv4(advert.address)) {
            const QString host = advert.hostName.toLower();
            advert.address = ipv4ByHost.value(host, browsed.value(host));
        }
        if (!advert.address.isEmpty())
            resolved[resolution.service].append(advert);
    }

    // A browse cut short before the browser listed anything (it stalled) says nothing of the adverts.
    const QStringList& services =
        browse.cutShort && browse.services.isEmpty() ? std::as_const(m_services) : browse.services;

    Result result;
    QList<Advert> listed;
    QList<quint64> listedSince; ///< the update since which each advert's service has been listed
    QSet<QString> identities;
    QHash<QString, Remembered> remembered;
    QStringList rememberedServices;
    for (const QString& service : services) {
        const Remembered before = m_remembered.value(service);
        Remembered entry;
        if (resolved.contains(service)) {
            entry = {resolved.value(service), nowMs, before.adverts.isEmpty() ? m_updates : before.since};
        } else {
            entry = before;
            if (entry.adverts.isEmpty() || nowMs - entry.resolvedMs > m_rememberMs) {
                if (tried.contains(service))
                    ++result.withoutAddress;
                continue;
            }
        }
        remembered.insert(service, entry);
        rememberedServices.append(service);
        for (const Advert& advert : entry.adverts) {
            const QString id = identity(advert);
            if (!identities.contains(id)) {
                identities.insert(id);
                listed.append(advert);
                listedSince.append(entry.since);
            }
        }
    }
    m_remembered = remembered;
    m_services = rememberedServices;
    ++m_updates;

    const auto isOwnEntry = [&own](const Advert& advert) {
        return advert.instance == own.instance && advert.address == own.address;
    };
    if (own.advertised && !own.address.isEmpty() &&
        std::none_of(listed.cbegin(), listed.cend(), isOwnEntry)) {
        listed.prepend({own.address, AvahiCommands::MQTT_ADVERT_PORT, own.instance,
                        m_ownHostName.isEmpty() ? own.hostName : m_ownHostName});
        listedSince.prepend(0);
    }

    // Anyone on the boat may advertise. When there are more entries than places, the display's own (its
    // first, when the browse lists it) takes a place first, then the entries listed in earlier browses,
    // the longest listed first, then the newcomers in the browse's order: new adverts cannot push out the
    // displays already listed. The list keeps the browse's order.
    const int ownIndex = int(std::find_if(listed.cbegin(), listed.cend(), isOwnEntry) - listed.cbegin());
    QVector<int> byRank(listed.size());
    std::iota(byRank.begin(), byRank.end(), 0);
    std::stable_sort(byRank.begin(), byRank.end(), [&](int a, int b) {
        return std::make_pair(a != ownIndex, listedSince[a]) < std::make_pair(b != ownIndex, listedSince[b]);
    });
    QVector<bool> kept(listed.size(), false);
    for (int rank = 0; rank < byRank.size() && rank < AvahiCommands::MAX_ADVERTS; ++rank)
        kept[byRank[rank]] = true;
    for (int i = 0; i < listed.size(); ++i) {
        if (kept[i])
            result.adverts.append(listed[i]);
        else
            ++result.leftOut;
    }
    return result;
}
