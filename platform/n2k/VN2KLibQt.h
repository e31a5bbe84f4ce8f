#pragma once
// The facade through which the application uses the NMEA 2000 stack: one method per stack entry, ports
// as `CAN_PORTS_T`. The application owns one instance for the life of the process; the stack behind it
// is process-wide.
//
// Callbacks run on the stack's input (or output) thread with the stack's mutex held. They may call the
// facade again but must not wait for another thread that needs the stack.

#include "CanTypes.h"
#include "VN2KTypes.h"

#include <QString>

namespace VUZO {

class VN2KLibQt {
public:
    using ReceiveCallback = int (*)(_PUBLICDOB* message, unsigned int userWord);
    using RequestCallback = int (*)(CAN_PORTS_T port, unsigned int userWord); // -1: not answered
    using AddrClaimCallback = int (*)(CAN_PORTS_T port, NETDEVICE* device);
    using GroupFunctionCallback = void (*)(_PUBLICDOB* message, unsigned int userWord);
    using MultiPacketDoneCallback = void (*)(unsigned int userWord);

    VN2KLibQt();
    ~VN2KLibQt();
    VN2KLibQt(const VN2KLibQt&) = delete;
    VN2KLibQt& operator=(const VN2KLibQt&) = delete;

    /// Sizes and initialises the stack with up to two port configurations; a second call changes nothing.
    int VN2KLib_Init(_INPUT_PARAMS_T& params, _PORTS_CONFIG_T* configs, unsigned int count);
    _PORTS_CONFIG_T VN2KLib_GetCanPortConfig(CAN_PORTS_T port) const;
    void VN2KLib_EnableDebug(bool on);
    void VN2KLib_DebugLevel(DBG_LVL_T level);
    void VN2KLib_DebugOutputLoc(DBG_OUTPUT_T where);

    /// Installs tables, opens the ports, starts the claim and the threads; the last controller result.
    int VN2KLib_Start();
    /// Takes every port offline and joins the stack's threads.
    int VN2KLib_Stop();
    bool VN2KLib_IsRunning() const;
    /// 0 online, 1 offline, 2 claiming an address.
    int VN2KLib_GetState(CAN_PORTS_T port) const;
    int VN2KLib_Deinit();

    int VN2KLib_InstallPGNTable(CAN_PORTS_T port, const PGNDesc* rows, unsigned short count);
    int VN2KLib_SetAppProductInfo(CAN_PORTS_T port, VNLIB_PROD_INFO* info);
    int VN2KLib_SetAppConfigInfo(CAN_PORTS_T port, VNLIB_CONFIG_INFO* info);
    /// The NAME and the preferred address; with a running stack the port claims again at once.
    int VN2KLib_SetAddress(CAN_PORTS_T port, DEVNAME* name, unsigned char address);
    /// Requests every node's address claim.
    int VN2KLib_SnoopNetwork(CAN_PORTS_T port);
    unsigned char VN2KLib_GetMyAddress(CAN_PORTS_T port) const;
    /// Claims of other nodes, and the display's own when a port goes online.
    int VN2KLib_AddrClaimReceiveCallback(AddrClaimCallback callback);
    VNLIB_N2K_VERSION VN2KLib_GetNMEA2KLibVersion() const;
    QString VN2KLib_GetLibVersion() const;

    int VN2KLib_SetPGNReceiveCallback(CAN_PORTS_T port, int pgn, ReceiveCallback callback,
                                      unsigned int userWord);
    int VN2KLib_SetPGNRequestReceivedCallaback(CAN_PORTS_T port, int pgn, RequestCallback callback,
                                               unsigned int userWord);
    /// Sends from the port's own address (single frame at once, fast packet queued). 6 refused (port not
    /// online, PGN without row), 4 no memory, 12 held, 15 not transmitted. `out` (may be null) receives
    /// the queued fast-packet object, valid only under the stack's mutex; null for a released one.
    int VN2KLib_SendPGN(CAN_PORTS_T port, unsigned char destination, int pgn, void* data,
                        unsigned short length, _PUBLICDOB** out);
    /// Queues an ISO transport transfer (bam != 0: broadcast); `callback(userWord)` once it completed.
    int VN2KLib_SendPGNMultiPkt(CAN_PORTS_T port, unsigned char destination, int pgn, void* data,
                                unsigned short length, MultiPacketDoneCallback callback,
                                unsigned int userWord, int bam);
    _INPUT_PARAMS_T VN2KLib_GetPGNTableRequiredMemorySize(const PGNDesc* rows, unsigned int count,
                                                          unsigned short factor) const;

    int VN2KLib_SetNMEA2KRequestCallback(CAN_PORTS_T port, int pgn, GroupFunctionCallback callback,
                                         unsigned int userWord);
    int VN2KLib_SetNMEA2KCommandCallback(CAN_PORTS_T port, int pgn, GroupFunctionCallback callback,
                                         unsigned int userWord);
    int VN2KLib_NMEA2KSendAcknowledge(CAN_PORTS_T port, int pgn, unsigned char destination,
                                      NMEA_ACKNOWLEDGE_T pgnError, NMEA_ACKNOWLEDGE_T intervalError,
                                      unsigned char parameterCount, NMEA_REQUEST_FAILED_FIELDS_T* errors,
                                      unsigned char errorCount);

    /// Tells the stack about the heartbeat (126993) the application has just sent: its update rate in
    /// milliseconds (bytes 0-1) and the sequence counter it carried, so that group-function requests that
    /// compare heartbeat fields compare with them. An application with its own heartbeat also registers
    /// a request callback for 126993 (`VN2KLib_SetNMEA2KRequestCallback`): a heartbeat request then makes
    /// it send its next heartbeat, so the node shows one heartbeat with one counter.
    void VN2KLib_SetApplicationHeartbeat(CAN_PORTS_T port, unsigned short interval, unsigned char sequence);

private:
    unsigned int m_portCount = 0;
    _PORTS_CONFIG_T m_configs[CAN_MAX_PORTS] = {};
    _INPUT_PARAMS_T m_params{};
    bool m_initialised = false;
};

} // namespace VUZO
