#include "NetworkInterfaces.h"

#include "AlarmMulticast.h"
#include "AvahiInterface.h"
#include "NavicoInterface.h"

namespace {

// The program's interfaces, in the order they are built; they go in the reverse order, the DNS-SD
// thread (joined by its destructor) first.
class ProgramNetworkInterfaces : public NetworkInterfaces {
public:
    explicit ProgramNetworkInterfaces(NetworkHost* host)
        : m_alarmMulticast(host), m_navico(host, &m_alarmMulticast), m_avahi(host) {
        m_navico.start();
        m_avahi.start(QThread::LowPriority);
    }

    AlarmMulticast* alarmMulticast() override { return &m_alarmMulticast; }
    void startAvahiAdverts() override { m_avahi.startQuellmarkAdvert(); }
    void stopAvahiAdverts() override { m_avahi.stopQuellmarkAdvert(); }

private:
    AlarmMulticast m_alarmMulticast;
    NavicoInterface m_navico;
    AvahiInterface m_avahi;
};

} // namespace

std::unique_ptr<NetworkInterfaces> NetworkInterfaces::create(NetworkHost* host) {
    return std::make_unique<ProgramNetworkInterfaces>(host);
}
