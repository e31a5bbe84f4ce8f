#pragma once
// What a burst of network requests that change the settings back and forth does to the display
// ("netburst"): the HelmPanel program of this build runs on a fresh sandbox device (its own broker, the
// virtual CAN bus) with the SIMRAD preferences of the device template (gyro id 0 is the DHCP server).
// A client sends alternating {"mfd":"SIMRAD","quellmark_instance":1} and {…2} requests, then a
// temperature-unit change; 3 s after its last message the program gets SIGTERM.
//
// Per burst: the network starts and reboots the program ran (the sandbox's device-command log, the
// start-up's left out), how long the unit change took to reach the settings file, how long the program
// took to end after SIGTERM, whether the stored mode is the one SIMRAD's rule gives the stored id, and
// whether the network file that a new start on the same device writes describes that mode.

#include <QString>

namespace networkburst {

/// Runs the bursts with the program at `helmPanel`; prints one table.
void benchNetworkBursts(const QString& helmPanel);

} // namespace networkburst
