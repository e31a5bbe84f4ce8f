#pragma once
// What the gyro link needs synchronously from the object that owns it (the application controller).
//
// The gyro link runs code on the CAN port 0 receive thread and on the NMEA 2000 input thread. Anything
// it has to tell the controller from there goes out as a queued Qt signal of CANProcessor; this
// interface holds only the calls that must answer at once and are safe from any thread.

class AppDatabase;
class RollGraphHistory;

class GyroLinkHost {
public:
    virtual ~GyroLinkHost() = default;

    /// The data model the link reads and writes; lives as long as the host.
    virtual AppDatabase* getDatabase() = 0;

    /// True when the connected gyro model has LEDs (the store's "Gyro.GyroModel" is 9).
    /// Called from the CAN receive thread and the GUI thread.
    virtual bool doesGyroHaveLEDs() = 0;

    /// The roll graph's history, which the roll decoder feeds from the CAN receive thread (it has its
    /// own lock); lives as long as the host.
    virtual RollGraphHistory& rollGraphHistory() = 0;
};
