#pragma once
// What a flood of MQTT requests costs the display ("requests"): the HelmPanel program of this build runs
// on a fresh sandbox device (its own broker, the virtual CAN bus) while one client publishes a burst of
// requests as fast as it can. Per burst: how long the client took to send it, the largest gap between
// the display's alive frames (SD1, every 100 ms) on the CAN bus, the largest gap between its status
// messages (every 250 ms), both from the start of the burst until the display is regular again, and the
// program's peak resident memory. Each burst runs in a fresh program.
//
// Bursts: a network request that changes nothing, an unchanged language and a toggled temperature unit
// (requests that save the settings), mixed hostile payloads under 70 KB on the four request topics, and
// large requests of about 60 KB.

#include <QString>

namespace requestflood {

/// Runs the bursts with the program at `helmPanel`; prints one table.
void benchRequestFloods(const QString& helmPanel);

} // namespace requestflood
