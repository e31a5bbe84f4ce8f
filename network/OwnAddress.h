#pragma once
// The display's own IPv4 address as the Modbus server binds to it: the last IPv4 address in the host's
// address list other than 127.0.0.1, as text; empty while there is none. Keeps no state; any thread.

#include <QString>

QString lastOwnIpv4Address();
