#pragma once
// What one broken or hostile device on the boat network costs the display:
//   alarms   a host sends 20 alarm datagrams a second, each with an alarm list of 65,000 empty codes,
//            under 20 gyro ids: the GUI thread's worst lateness, the largest MQTT alarm message and the
//            time to build it (every 5 s, as the MQTT interface does), and the growth of the memory
//   slow     100 connections from one host that send a header line every 5 s and never end their
//            request, beside a normal client at another address: the normal client's answer and how long
//            the slow connections last; 5 hosts with 32 such connections each, opened again whenever
//            the server ends one: the answers of a normal client that sends its request 0, 20, 100 or
//            300 ms after it connects, and the display's CPU meanwhile; 100 connections from 4 hosts that
//            send a request line and then nothing: how long stopping the server takes
//   adverts  45 DNS-SD adverts that never resolve: how long a new peer's advert takes to show in a
//            display's peer list, with and without them (real avahi-daemons on a boat network)
// Every section runs against the interfaces of the build it is compiled with, so a build before a change
// and one after it give their figures side by side (run-network-bench.sh --before).

#include <QString>
#include <QStringList>

namespace testsupport {
class BoatNamespace;
}

namespace hostile {

/// The sender of the alarm flood, run in the boat namespace: `alarm-sender DEST SOURCE RATE SECONDS`.
int alarmSender(const QStringList& args);

void benchAlarmFlood(const QString& self, testsupport::BoatNamespace& boat);
void benchSlowClients(testsupport::BoatNamespace& boat);
void benchAdverts();

} // namespace hostile
