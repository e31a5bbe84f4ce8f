#pragma once
// CANProcessor: the display's link to the gyro controller on CAN port 0 and its NMEA 2000 application
// on port 1.
//
// Threads: frames of port 0 are decoded on the CAN driver's receive thread; NMEA 2000 callbacks run on
// the stack's input thread; timers, onDatabaseNotify and the controller's requests run in the GUI
// thread. Everything the link reports to the controller from the other threads is a signal of GyroLink,
// which the controller connects queued. The node itself is started and stopped only in the GUI thread.
//
// Files: CANProcessor.cpp (life cycle, timers, supervision), CANProcessorSend.cpp (port 0 requests),
// CANProcessorReceive.cpp (port 0 decoders), CANProcessorNmea2k.cpp (the NMEA 2000 node),
// CANProcessorPlatform.cpp (the program's wiring).

#include "AppDatabase.h"
#include "BatteryDiscovery.h"
#include "CanTypes.h"
#include "GyroClock.h"
#include "GyroFrames.h"
#include "GyroLink.h"
#include "GyroN2kStack.h"
#include "LogRateLimiter.h"
#include "RollGraphHistory.h"

#include <QBasicTimer>
#include <QByteArray>
#include <QMutex>

#include <array>
#include <atomic>
#include <limits>
#include <memory>

class GyroLinkHost;

namespace VUZO {
class CanDriver;
}

class CANProcessor : public GyroLink, private GyroN2kHandler, private AppDatabase::Listener {
    Q_OBJECT

public:
    /// What the link runs on.
    struct Wiring {
        VUZO::CanDriver* port0 = nullptr;      ///< not owned
        std::unique_ptr<GyroN2kStack> stack;   ///< the NMEA 2000 stack on port 1
        const GyroClock* clock = nullptr;      ///< not owned; the steady clock when null
        quint32 productSerial = 0;             ///< the display's serial: NAME and product information
        int remoteStartCheckMs = 10000;        ///< how often the two-hour remote-start limit is checked
    };

    /// The program's link: port 0 of the platform service and the process-wide NMEA 2000 stack.
    /// Both constructors: built in the GUI thread; the host's data model outlives the link.
    CANProcessor(GyroLinkHost* host, QObject* parent);
    CANProcessor(GyroLinkHost* host, Wiring wiring, QObject* parent);
    ~CANProcessor() override;

    void setSourceAddress(quint8 address) override;
    /// The display's firmware digest (16 raw MD5 bytes) that answers the gyro's version request.
    void setFirmwareHash(const QByteArray& md5Digest) override;

    // ---- Connection and presence -------------------------------------------------------------------
    void isGyroConnected(bool connected);
    void isRemoteStart(bool on);
    bool isRemoteStartActive() const;
    bool hasServiceToolTimedout() const;
    bool hasFerroboxDisappeared() const;
    void resetServiceToolParameters();
    void resetFerroboxParameters();

    // ---- Requests to the gyro (0 sent, -1 not sent or refused by the driver) ------------------------
    int requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) override;
    int requestGyroSpeedUpdate(int value) override;
    int requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) override;
    int requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) override;
    int requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) override;
    int requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T dir) override;
    int requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state) override;
    int requestClearLatchWarning() override;
    int requestResetIncursionCounts() override;
    int requestSuperUser(quint8 level) override;
    int requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) override;
    int requestGyroModelString() override;
    int requestGyroFaultHistory(quint8 index) override;
    int requestGyroFaultHistoryClear() override;
    int requestGyroInfo() override;
    int requestAllHistoryAlarms();
    int requestGyroLedUpdate(quint8 level) override;
    int requestSynchronizeNightMode(bool on) override;
    int requestSynchronizeBrightnessChange(bool on) override;
    int requestGyroEngageLatch(bool on) override;
    int confirmAngleSensorCalibrated(bool calibrated) override;
    int sendConfirmAngleSensorCalibrated(bool calibrated);
    int resetMaintenanceHours() override;
    int resetIntegratorTerminals() override;
    int triggerFerroboxLogging(quint8 mode) override;

    // ---- Frames sent from inside the link -----------------------------------------------------------
    int sendGyroSD1();
    int SendGyroDC1();
    int sendDisplayVersionPGN();
    int sendGyroSD2(const gyro::Sd2Command& command);
    int sendGyroSD3(quint8 target, quint16 pgn, quint8 record, quint8 flag);
    int sendGyroSD3_SA0(quint8 target, quint16 pgn, quint8 record, quint8 flag);
    int sendGyroSD4(quint8 level, quint8 sync, quint8 night);
    int sendGyroSD5(quint8 value);

    // ---- NMEA 2000 node -----------------------------------------------------------------------------
    /// (Re)starts the node from the store; false when "Gyro.ModelString" is empty or the start failed.
    /// Must be called in the GUI thread.
    bool configureAndStartNMEA2K() override;
    bool isNMEA2KStarted() const { return m_nmea2kStarted; }
    void NMEA2K_send_GyroStatus1();
    void NMEA2K_send_GyroStatus2();
    void NMEA2K_send_GyroStatus3();
    void NMEA2K_send_GyroStatus4();
    void NMEA2K_send_GyroStatus13();
    void NMEA2K_send_GyroStatus14();
    void NMEA2K_send_Status10_ActiveFaults();
    void NMEA2K_SendHeartbeat();
    /// Logs (at the command log's rate) and emits NMEA2K_gyro_command(id): 0 power on, 1 power off,
    /// 2 remote start.
    void onNMEA2KCommand(int id);
    BatteryDiscovery& batteryDiscovery() { return m_batteries; }

    /// The roll-graph history that the roll decoder feeds (the host's).
    RollGraphHistory& rollGraphHistory() { return m_rollHistory; }

    /// Receive callback of port 0 (registered with the link as user pointer); the receive thread.
    static void onReceiveFrameGyroPort(VUZO::CANMSG_T* frame, void* user);

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void onDatabaseNotify(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    /// Starts the node after the gyro's identity arrived (queued from the receive thread).
    void startNodeFromGyro();

private:
    /// The data model's call in the GUI thread; passes on to onDatabaseNotify.
    void databaseNotified(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) override;
    // Life cycle and supervision (CANProcessor.cpp).
    void onWatchdogTick();
    void on100msTick();
    void on1000msTick();
    void onRemoteStartTick();
    /// SG3 arrived: connected now; returns whether the link was connected before.
    bool markGyroSeen();
    void publishConnection(bool connected);
    bool isCompatible() const;

    // Port 0 transmission (CANProcessorSend.cpp).
    int transmit(gyro::Pgn pgn, const gyro::Payload& data);
    int transmitFrom(quint8 source, gyro::Pgn pgn, const gyro::Payload& data);
    bool gateOrLog(const char* tag) const;

    // Port 0 decoders (CANProcessorReceive.cpp).
    void dispatch(const VUZO::CANMSG_T& frame);
    void decodeIMU2(const VUZO::CANMSG_T& frame);
    void decodeQuellmarkDisplay1(const VUZO::CANMSG_T& frame);
    void decodeSD3(const VUZO::CANMSG_T& frame);
    void decodeGyroSG1(const VUZO::CANMSG_T& frame);
    void decodeGyroSG2(const VUZO::CANMSG_T& frame);
    void decodeGyroSG3(const VUZO::CANMSG_T& frame);
    void decodeGyroSG4(const VUZO::CANMSG_T& frame);
    void decodeGyroSG5(const VUZO::CANMSG_T& frame);
    void decodeGyroSG6(const VUZO::CANMSG_T& frame);
    void decodeGyroSG7(const VUZO::CANMSG_T& frame);
    void decodeGyroSG8(const VUZO::CANMSG_T& frame);
    void decodeGyroSG9(const VUZO::CANMSG_T& frame);
    void decodeGyroSG10(const VUZO::CANMSG_T& frame);
    void decodeGyroSG11(const VUZO::CANMSG_T& frame);
    void decodeGyroSG13(const VUZO::CANMSG_T& frame);
    void decodeGyroSG13New(const VUZO::CANMSG_T& frame);
    void decodeGyroSG19(const VUZO::CANMSG_T& frame);
    void decodeGyroSG20(const VUZO::CANMSG_T& frame);
    void decodeGyroSG21(const VUZO::CANMSG_T& frame);
    void decodePgnRequest(const VUZO::CANMSG_T& frame);
    void decodePFCInverter3(const VUZO::CANMSG_T& frame);
    void decodePFCInverter4(const VUZO::CANMSG_T& frame);
    void decodeInverter8(const VUZO::CANMSG_T& frame);
    void decodePGNQuellmarkDisplayNMEALog1(const VUZO::CANMSG_T& frame);
    void decodeGyroSG28(const VUZO::CANMSG_T& frame);
    void applyLatchIncursions(const VUZO::CANMSG_T& frame);
    bool fromControlBox(const VUZO::CANMSG_T& frame) const;
    void confirmSyncState(bool on);

    // NMEA 2000 node (CANProcessorNmea2k.cpp).
    void initNMEA2KCanPort();
    bool startNode(const QString& modelId);
    void sendN2k(gyro::n2k::Pgn pgn, const QByteArray& payload);
    quint16 proprietaryHeader() const;
    void onGyroCommand(quint8 source, const quint8* data, int length) override;
    void onDcDetailedStatus(quint8 source, const quint8* data, int length) override;
    void onStatusRequested(gyro::n2k::Pgn pgn) override;
    void executePowerCommand(quint8 value);
    /// A line about a gyro command received, when this frame's lines pass the command log's limit.
    void logCommand(const QString& line);

    GyroLinkHost* m_host;
    AppDatabase* m_db;
    GyroClock m_steadyClock;
    const GyroClock* m_clock;
    std::atomic<quint8> m_sourceAddress{gyro::kDefaultSourceAddress};

    // Connection state and remote start, under m_mutex. m_publishMutex keeps the store's view of the
    // connection in the order the decisions were taken; it is taken before m_mutex, never inside it.
    mutable QMutex m_mutex;
    QMutex m_publishMutex;
    bool m_connected = false;
    std::atomic<quint32> m_lastConnectedMs{0};
    bool m_remoteStart = false;
    quint32 m_remoteStartMs = 0;

    VUZO::CanDriver* m_port0;
    std::unique_ptr<GyroN2kStack> m_stack;
    gyro::n2k::NodeIdentity m_identity;
    quint32 m_productSerial;
    int m_remoteStartCheckMs;
    bool m_nmea2kStarted = false;    ///< GUI thread only
    std::atomic<bool> m_nodeWanted{false};  ///< a start failed or is pending: retried by the 1000 ms timer
    quint16 m_heartbeatInterval = 2000;
    std::atomic<quint8> m_heartbeatSequence{0};

    QBasicTimer m_watchdogTimer;
    QBasicTimer m_timer100ms;
    QBasicTimer m_timer1000ms;
    QBasicTimer m_historyClearTimer;
    QBasicTimer m_heartbeatTimer;
    QBasicTimer m_remoteStartTimer;
    std::atomic<bool> m_historyClearActive{false};

    static constexpr qint64 kNeverSeen = std::numeric_limits<qint64>::min();
    std::atomic<qint64> m_serviceToolLastSeen{kNeverSeen};
    std::atomic<bool> m_controlBoxPresent{false};
    std::atomic<quint8> m_controlBoxAddress{0};
    std::atomic<qint64> m_controlBoxLastSeen{kNeverSeen};

    // The last synchronisation state sent to the controller (-1: none yet), so that only changes are sent.
    std::atomic<int> m_lastSyncState{-1};

    QMutex m_digestMutex;
    std::array<quint8, 16> m_firmwareDigest{};

    RollGraphHistory& m_rollHistory; ///< the host's
    BatteryDiscovery m_batteries;

    // Any node on the NMEA 2000 network may send as many commands and reports as it likes, and requests
    // come from the network too, as often as a client likes: the lines they give pass at a limited rate
    // (the lines of one command frame together).
    VUZO::host::LogRateLimiter m_n2kDroppedLog;
    mutable VUZO::host::LogRateLimiter m_skippedLog; ///< requests the compatibility gate stops
    VUZO::host::LogRateLimiter m_sentLog;            ///< requests sent that say so
    VUZO::host::LogRateLimiter m_n2kCommandLog;
    bool m_commandLogged = true;     ///< the current command frame's lines pass (NMEA 2000 input thread)
    uint64_t m_commandsHeldBack = 0; ///< frames whose lines were held back before this one
    /// DC1 goes out every second, also while can0 refuses every frame.
    VUZO::host::LogRateLimiter m_dc1FailedLog;
};
