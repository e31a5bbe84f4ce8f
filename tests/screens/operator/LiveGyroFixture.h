#pragma once
// The simulated gyro (tools/gyro_peer.py) on a private virtual CAN bus, and a controller with the real CAN
// gyro link on a sandbox root: what the end-to-end tests of the screens run on.

#include "ControllerFixture.h"
#include "PeerProcess.h"

struct LiveGyroFixture {
    testsupport::TempCanBus bus; // before the platform's CAN ports are first made
    testsupport::PythonPeer gyro{QStringLiteral("gyro_peer.py"), {}, "quit"};
    ControllerFixture f;

    /// Waits for the peer, then starts the controller; false when the peer did not come up.
    bool start() {
        if (!gyro.skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0"))))
            return false;
        f.startOnCanBus();
        return true;
    }
};
