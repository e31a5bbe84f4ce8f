#pragma once
// AppDatabase: the application's typed view of the central store. It owns the key set (one static
// QString per store item, AppDatabaseItems.h), creates every item with its default, offers one typed
// getter and setter per key, and re-emits the store's notification as onNotify in the GUI thread.
// It also keeps the list-valued state (active alarms and reminders, alarm history, peer displays,
// NMEA 2000 batteries and the selected battery's state of charge) and the derived power availability.
//
// Threads: scalar accessors may be called from any thread (they only take the store's lock). List
// operations take their list's own lock; change counters and derived items are written after that
// lock is released, so no listener ever runs inside it.

#include "AppDatabaseItems.h"
#include "DatabaseService.h"
#include "LogRateLimiter.h"
#include "StoreNotificationQueue.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <vector>

class AppDatabase : public QObject, private VUZO::DatabaseService::Observer {
    Q_OBJECT

public:
    /// "Gyro.dhcpMode" (held as unsigned char).
    enum class DHCP_MODE_T : unsigned char {
        DhcpServer = 0,    ///< the display runs the network's DHCP server on a fixed address
        DhcpClient = 1,    ///< the display is a DHCP client
        StaticAddress = 2, ///< static address and mask from the settings file
    };
    /// "App.UsbState", written by the USB data logger.
    enum class USBSTATE_T : unsigned int { NoStick = 0, StickPresent = 1, Logging = 2, LoggingError = 3 };
    /// "Gyro.OperationalMode" as the gyro reports it, and the mode to request.
    enum class GYROOPMODE_T : unsigned int { Stop = 0, Run = 1, StabiliseOn = 2, StabiliseOff = 3 };
    /// "Gyro.GyroSpeedMode".
    enum class GYROSPEEDMODE_T : unsigned int { MaximumSpeed = 0, QuietSpeed = 1 };
    /// "Gyro.GyroModel": the model number as the gyro reports it (any value); 9 has LEDs.
    enum class GYROMODEL_T : unsigned int { ModelWithLeds = 9 };
    /// Service overrides of the brake, the glycol pump and the seawater pump.
    enum class GYROBRAKESERVICE_T : unsigned int { Normal = 0, Override = 1 };
    enum class GYROGLYCOLPUMPSERVICE_T : unsigned int { Normal = 0, Override = 1 };
    enum class GYROSEAWATERPUMPSERVICE_T : unsigned int { Normal = 0, Override = 1 };
    /// Two-bit states the gyro reports for the motor direction and the heater relay; stored, not interpreted.
    enum class MOTORDIRECTION_T : unsigned int { State0 = 0, State1 = 1, State2 = 2, State3 = 3 };
    enum class GYROHEATER_T : unsigned int { State0 = 0, State1 = 1, State2 = 2, State3 = 3 };

    /// "Battery.SourceAddress": the NMEA 2000 address (0 to BATTERY_LAST_ADDRESS) of the battery whose state
    /// of charge is shown, or one of the choices above it, with which the display shows the voltage.
    static constexpr unsigned char BATTERY_LAST_ADDRESS = 251;
    static constexpr unsigned char BATTERY_NONE_CHOSEN = 252;        ///< "No Selection"
    static constexpr unsigned char BATTERY_VOLTAGE_MONITORING = 253; ///< "Use voltage monitoring"
    /// "Battery.CutOff": the state of charge (percent) at and below which the charge is low, until set.
    static constexpr unsigned char BATTERY_CUT_OFF_DEFAULT = 20;
    /// The cut-offs (percent) a crew or the web app may choose.
    static constexpr unsigned char BATTERY_CUT_OFF_MIN = 10;
    static constexpr unsigned char BATTERY_CUT_OFF_MAX = 30;
    /// "Battery.AlertStatus": what the battery status dialog tells the crew.
    static constexpr unsigned char BATTERY_ALERT_NONE = 0;
    static constexpr unsigned char BATTERY_ALERT_NEW_SOURCE = 1;  ///< a battery is heard while none is chosen
    static constexpr unsigned char BATTERY_ALERT_SOURCE_LOST = 2; ///< the chosen battery fell silent
    /// "Battery.SocLowStatus": bit flags.
    static constexpr unsigned char SOC_LOW = 1;              ///< the chosen battery's charge is low
    static constexpr unsigned char SOC_LOW_ACKNOWLEDGED = 2; ///< the crew has acknowledged the low charge

    static constexpr quint16 EMPTY_HISTORY_CODE = 255;
    static constexpr int HISTORY_SLOTS = 32;
    static constexpr int MAX_ACTIVE_ALARMS = 5;
    static constexpr quint8 SOC_NOT_AVAILABLE = 255;
    /// What the gyro reports, and the store holds, for a value it has not got.
    static constexpr quint16 VACUUM_NOT_AVAILABLE = 0xFFFF;                  ///< "Gyro.EnclosureVacuum"
    static constexpr unsigned short PVMO_NOT_AVAILABLE = 0xFFFF;             ///< "Gyro.PVMO"
    static constexpr unsigned char HCML_NOT_AVAILABLE = 0xFF;                ///< "Gyro.Version.ReducedHCML"
    static constexpr unsigned int CRC_NOT_AVAILABLE = 0xFFFFFFFF;            ///< both "Gyro.*SpaceCRC"
    static constexpr unsigned int LATCH_INCURSIONS_NOT_AVAILABLE = 0xFFFFFF; ///< both "Gyro.*LatchIncursions"
    /// A cached state of charge older than this is reported as not available.
    static constexpr qint64 SOC_FRESH_MS = 5000;

    /// One active alarm or reminder: a code of the alarm code table (ErrorText).
    struct ACTIVE_ALARMS_T {
        quint16 code = 0;
        bool operator==(const ACTIVE_ALARMS_T& other) const { return code == other.code; }
        bool operator!=(const ACTIVE_ALARMS_T& other) const { return code != other.code; }
    };
    /// One alarm history slot.
    struct OCCURED_ALARMS_T {
        quint16 code = EMPTY_HISTORY_CODE; ///< EMPTY_HISTORY_CODE for an unused slot
        quint16 runHours = 0;              ///< the gyro's run hours when the fault occurred
        bool operator==(const OCCURED_ALARMS_T& o) const { return code == o.code && runHours == o.runHours; }
        bool operator!=(const OCCURED_ALARMS_T& o) const { return !(*this == o); }
    };
    /// One NMEA 2000 battery heard on the bus.
    struct DISCOVERED_BATTERIES_T {
        quint8 sourceAddress = 0;       ///< the battery's NMEA 2000 source address
        quint8 soc = SOC_NOT_AVAILABLE; ///< percent
        qint64 lastSeen = 0;            ///< monotonic clock, milliseconds
    };
    /// The selected battery's state of charge.
    struct NMEA_BATTERY_SOC {
        quint8 soc = SOC_NOT_AVAILABLE; ///< percent
        qint64 time = 0;                ///< monotonic clock, milliseconds, when the value was stored
        quint8 valid = 0;               ///< 1 when soc is fresh
    };
    /// One peer display found by DNS-SD.
    struct QUELLMARK_ADVERTS_T {
        QString address; ///< IPv4 address as text
        quint16 port = 0;
        quint16 instance = 0;
        QString hostName;
    };

    /// Monotonic milliseconds; injectable so that tests control the state-of-charge age.
    using MonotonicClock = std::function<qint64()>;

    /// The program passes only the parent (the controller): the store is the process-wide one and the
    /// clock the monotonic clock. Tests may pass a private store (which must outlive the data model) and
    /// a clock of their own.
    explicit AppDatabase(QObject* parent = nullptr, VUZO::DatabaseService* store = nullptr,
                         MonotonicClock clock = {});
    ~AppDatabase() override;

    // ---- Key names -------------------------------------------------------------------------------
#define HELMPANEL_DECLARE_KEY(member, key, T, getter, setter, created, reset) static const QString member;
    HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_DECLARE_KEY, HELMPANEL_DECLARE_KEY)
#undef HELMPANEL_DECLARE_KEY
    /// "Gyro.activeAlarms": a name only; the active alarm list lives in memory, not in the store.
    static const QString activeAlarms;
    static const QString prefixApp;
    static const QString prefixGyro;

    // ---- Typed accessors, one pair per row of AppDatabaseItems.h -----------------------------------
    // Getter: true and `value` set when the item exists; else `value` untouched, a debug line, false.
    // Setter: false only when the item does not exist; notifies (reason 2) only when the value changes.
    // setAppIsGyroConnected and setBatterySourceAddress do more (below).
#define HELMPANEL_DECLARE_ACCESSORS(member, key, T, getter, setter, created, reset)                          \
    bool getter(T& value) const;                                                                             \
    bool setter(const T& value);
    HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_DECLARE_ACCESSORS, HELMPANEL_DECLARE_ACCESSORS)
#undef HELMPANEL_DECLARE_ACCESSORS

    /// A listener of the program's own. It hears every notification in the GUI thread, in the order and at
    /// the moment onNotify carries it, just before onNotify is emitted, for the cost of a virtual call
    /// rather than a slot's. Added and removed in the GUI thread, also during a notification (as with a
    /// connection: one added hears the next notification, one removed is not called again); its owner
    /// removes it before it goes.
    class Listener {
    public:
        virtual void databaseNotified(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) = 0;

    protected:
        ~Listener() = default;
    };
    void addListener(Listener* listener);
    void removeListener(Listener* listener);

    /// While one lives, the notifications this thread's writes queue for the GUI thread ask for no
    /// delivery event; its end asks for one, so the writes of one received frame travel together.
    /// (A delivery another thread asks for meanwhile takes them along.) Writes in the GUI thread itself
    /// still notify at once. Nests.
    class DeliveryBatch {
    public:
        explicit DeliveryBatch(AppDatabase& db);
        ~DeliveryBatch();
        DeliveryBatch(const DeliveryBatch&) = delete;
        DeliveryBatch& operator=(const DeliveryBatch&) = delete;

    private:
        AppDatabase* m_outerDb;
        bool m_outerOwed;
    };

    /// Any item by key, as stored; false (and a debug line) when there is no such item.
    bool getItemAsVariant(const QString& key, QVariant& value) const;
    /// As above for a key that outside input names and that is read again and again (a stick's
    /// logger.ini): the debug line about a missing item passes through `missingLog`.
    bool getItemAsVariant(const QString& key, QVariant& value, VUZO::host::LogRateLimiter& missingLog) const;
    /// Any item by key through its typed setter (whatever else that setter does happens too), the value
    /// converted to the item's type as a cast would (an 8-bit item takes the low byte); false when there
    /// is no such item.
    bool setItemFromVariant(const QString& key, const QVariant& value);

    // ---- Reminder dismissal (in memory, lost at restart) --------------------------------------------
    void setRinseDismissed(bool dismissed) {
        m_rinseDismissed = dismissed;
    }
    void setMaintenanceDismissed(bool dismissed) {
        m_maintenanceDismissed = dismissed;
    }
    void setRegistrationDismissed(bool dismissed) {
        m_registrationDismissed = dismissed;
    }
    void setAngleSensorCalibrateDismissed(bool dismissed) {
        m_angleSensorCalibrateDismissed = dismissed;
    }
    bool getRinseDismissed() const {
        return m_rinseDismissed;
    }
    bool getMaintenanceDismissed() const {
        return m_maintenanceDismissed;
    }
    bool getRegistrationDismissed() const {
        return m_registrationDismissed;
    }
    bool getAngleSensorCalibrateDismissed() const {
        return m_angleSensorCalibrateDismissed;
    }

    // ---- Active alarms and reminders ---------------------------------------------------------------
    /// Replaces the active alarms with the first `count` (at most 5) codes, each cut to 16 bits; flips
    /// "Gyro.activeFaultCode" when the list changed, then derives "Gyro.powerAvailable".
    void setActiveAlarms(unsigned int count, unsigned int code1, unsigned int code2, unsigned int code3,
                         unsigned int code4, unsigned int code5);
    /// The caller's list becomes a copy of the active alarms.
    void getActiveAlarms(QList<ACTIVE_ALARMS_T>& list) const;
    void getActiveAlarmCount(unsigned int& count) const;
    /// Replaces the reminders when the set of codes differs (duplicates dropped, order kept), then flips
    /// "Gyro.activeFaultCode". Power availability follows at the next setActiveAlarms.
    void setActiveReminders(const QList<ACTIVE_ALARMS_T>& list);
    void getActiveReminders(QList<ACTIVE_ALARMS_T>& list) const;
    void getActiveRemindersCount(unsigned int& count) const;
    /// Both lists from one moment, for publishers that need a consistent count.
    void getActiveAlarmsAndReminders(QList<ACTIVE_ALARMS_T>& alarms, QList<ACTIVE_ALARMS_T>& reminders) const;
    /// The power rule: the power command may be offered only while no reminder is active and every active
    /// alarm is of type 35 or 50; any other alarm, a code missing from the table included, blocks it.
    static bool isPowerAvailableFor(const QList<ACTIVE_ALARMS_T>& alarms,
                                    const QList<ACTIVE_ALARMS_T>& reminders);

    // ---- Alarm history (always 32 slots) ------------------------------------------------------------
    /// Stores one history record the gyro reported: count (clipped to 32), code, slot index, run hours.
    void addAlarmToHistory(unsigned int count, unsigned int code, unsigned int index, unsigned int runHours);
    /// Empties all slots and writes the count 0.
    void clearHistoryAlarms();
    bool getHistoryAlarms(QList<OCCURED_ALARMS_T>& list) const;

    // ---- NMEA 2000 batteries ----------------------------------------------------------------------
    bool setDiscoveredBatteries(QList<DISCOVERED_BATTERIES_T> list);
    bool getDiscoveredBatteries(QList<DISCOVERED_BATTERIES_T>& list) const;
    /// Caches soc.soc with the current monotonic time (soc.time and soc.valid are not used).
    void setNMEABatterySoc(NMEA_BATTERY_SOC soc);
    /// True with the cached value while it is at most 5000 ms old; else soc 255, valid 0, false
    /// (also before any value was set).
    bool getNMEABatterySoc(NMEA_BATTERY_SOC& soc) const;

    // ---- Peer displays -------------------------------------------------------------------------------
    bool setQuellmarkAdverts(QList<QUELLMARK_ADVERTS_T> list);
    bool getQuellmarkAdverts(QList<QUELLMARK_ADVERTS_T>& list) const;
    /// The adverts mutex (recursive): callers that must keep the list and the adverts file consistent
    /// hold it around both; the accessors above also take it.
    QRecursiveMutex* getAdvertsMutex() const {
        return &m_advertsMutex;
    }

    // ---- Gyro reset ------------------------------------------------------------------------------------
    /// Writes the reset value of every item that has one (AppDatabaseItems.h); lists are left alone.
    void resetGyroDbItems();

signals:
    /// The store's notification, re-emitted in the GUI thread (this object's thread) in the order the
    /// store made them: at once for writes in that thread, else queued, one delivery event per batch.
    void onNotify(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);

protected:
    bool event(QEvent* event) override;

private:
    /// The store's notification, in the writer's thread.
    void itemNotified(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) override;
    /// In the GUI thread: tells the listeners, then emits onNotify.
    void deliver(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void compactListeners();
    static QEvent::Type deliveryEvent();
    void postDelivery();
    void createDbItems();
    /// resetGyroDbItems, leaving `keptKey` (when not null) as it is.
    void resetGyroItems(const QString* keptKey);
    void fillEmptyHistory();
    /// Flips a change counter: 0 becomes 1, anything else 0.
    void flipCounter(const QString& key);
    /// With the alarm-list lock held: may the power command be offered?
    bool derivePowerAvailableLocked() const;
    /// Writes the derived power availability, re-deriving while other writers changed the alarms meanwhile.
    void publishPowerAvailable(bool available, quint64 generation);
    qint64 nowMs() const;

    VUZO::DatabaseService* m_store;
    MonotonicClock m_clock;
    std::vector<VUZO::DatabaseService::Handle> m_handles; ///< one per row of AppDatabaseItems.h
    StoreNotificationQueue m_pending;
    /// GUI thread only. A removed listener leaves a null entry while a delivery is under way, so that
    /// the walk in progress neither skips nor repeats one; the entries are compacted once it is over.
    std::vector<Listener*> m_listeners;
    int m_deliveries = 0; ///< deliver() calls under way (they nest when a listener writes or runs a loop)
    bool m_listenersRemoved = false; ///< null entries wait in m_listeners

    mutable QRecursiveMutex m_alarmMutex;   ///< active alarms, reminders, history
    mutable QRecursiveMutex m_advertsMutex; ///< peer adverts (exposed)
    mutable QRecursiveMutex m_batteryMutex; ///< discovered batteries, state-of-charge cache

    QList<ACTIVE_ALARMS_T> m_activeAlarms;
    QList<ACTIVE_ALARMS_T> m_activeReminders;
    QList<OCCURED_ALARMS_T> m_historyAlarms;
    quint64 m_alarmGeneration = 0; ///< bumped at every setActiveAlarms, under m_alarmMutex

    QList<QUELLMARK_ADVERTS_T> m_adverts;
    QList<DISCOVERED_BATTERIES_T> m_batteries;
    quint8 m_socValue = SOC_NOT_AVAILABLE;
    qint64 m_socTime = 0;
    bool m_socSet = false;

    std::atomic<bool> m_rinseDismissed{false};
    std::atomic<bool> m_maintenanceDismissed{false};
    std::atomic<bool> m_registrationDismissed{false};
    std::atomic<bool> m_angleSensorCalibrateDismissed{false};
};
