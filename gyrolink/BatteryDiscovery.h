#pragma once
// Battery state-of-charge discovery on NMEA 2000: keeps the list of batteries heard (PGN 127506), follows
// the selected one into the store, derives its indicator segments and low-charge state, raises the
// battery alerts, and drops batteries that fell silent.
//
// Reports arrive on the NMEA 2000 input thread, the purge runs in the GUI thread: the discovery's own
// lock spans each read-change-write of the list, and store items are written after it is released.

#include <QMutex>
#include <QtGlobal>

class AppDatabase;
class GyroClock;

class BatteryDiscovery {
public:
    static constexpr qint64 kSilenceMs = 15000;
    static constexpr int kLowChargeHysteresis = 9;

    BatteryDiscovery(AppDatabase* database, const GyroClock* clock);

    /// One DC Detailed Status: DC type (0 battery) and state of charge in percent from `source`.
    void onDcStatus(quint8 source, quint8 dcType, quint8 stateOfCharge);
    /// Removes every battery silent for more than 15 s.
    void purgeExpiredBatteries();
    /// Indicator segments lit for a state of charge (none when it is not available).
    static quint8 getBatterySegments(quint8 stateOfCharge);

private:
    /// Records one report in the list (updates its entry or appends one).
    void UpdateDiscoveredBatteries(quint8 source, quint8 stateOfCharge);

    AppDatabase* m_db;
    const GyroClock* m_clock;
    QMutex m_mutex;
};
