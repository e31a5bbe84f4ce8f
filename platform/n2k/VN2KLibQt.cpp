#include "VN2KLibQt.h"

#include "VN2KAddressClaim.h"
#include "VN2KCanDriverQt.h"
#include "VN2KDispatch.h"
#include "VN2KEnv.h"
#include "VN2KGroupFunction.h"
#include "VN2KLib.h"
#include "VN2KLibMultiThreadQt.h"
#include "VN2KMultiPacket.h"

#include <QtGlobal>

#include <mutex>
#include <vector>

namespace VUZO {

namespace {

// The application's port-typed callbacks, reached from the core through small trampolines.
struct RequestEntry {
    CAN_PORTS_T port;
    int pgn;
    VN2KLibQt::RequestCallback callback;
    unsigned int userWord;
};

struct FacadeCallbacks {
    std::mutex lock;
    std::vector<RequestEntry> requests;
    std::atomic<VN2KLibQt::AddrClaimCallback> addrClaim{nullptr};
};

FacadeCallbacks& callbacks() {
    // Never destroyed: the facade may be a static itself and clears these when it goes at exit.
    static auto* instance = new FacadeCallbacks;
    return *instance;
}

int requestTrampoline(uint32_t port, unsigned int index) {
    RequestEntry entry{};
    {
        FacadeCallbacks& c = callbacks();
        std::lock_guard<std::mutex> lock(c.lock);
        if (index >= c.requests.size())
            return -1;
        entry = c.requests[index];
    }
    return entry.callback ? entry.callback(static_cast<CAN_PORTS_T>(port), entry.userWord) : -1;
}

void warningToQt(const char* line) {
    qWarning("%s", line);
}

int addrClaimTrampoline(uint32_t port, NETDEVICE* device) {
    const auto callback = callbacks().addrClaim.load();
    return callback ? callback(static_cast<CAN_PORTS_T>(port), device) : 0;
}

} // namespace

VN2KLibQt::VN2KLibQt() = default;

VN2KLibQt::~VN2KLibQt() {
    if (m_initialised)
        VN2KLib_Deinit();
}

int VN2KLibQt::VN2KLib_Init(_INPUT_PARAMS_T& params, _PORTS_CONFIG_T* configs, unsigned int count) {
    if (m_initialised || VN2KLibIsInitialised())
        return VNCR_OK;
    m_params = params;
    m_portCount = 0;
    for (unsigned int i = 0; i < count && i < CAN_MAX_PORTS; ++i) {
        if (configs[i].port >= CAN_MAX_PORTS)
            continue;
        m_configs[configs[i].port] = configs[i];
        ++m_portCount;
    }
    VNDRV_SetBackend(VN2KCanDriverQt::instance());
    VN2KThreadInstallHooks();
    VN2KEnvSetWarningSink(warningToQt);
    const int result = VN2KLibInit(&m_params, configs, count);
    m_initialised = true;
    return result;
}

_PORTS_CONFIG_T VN2KLibQt::VN2KLib_GetCanPortConfig(CAN_PORTS_T port) const {
    return port < CAN_MAX_PORTS ? m_configs[port] : _PORTS_CONFIG_T();
}

void VN2KLibQt::VN2KLib_EnableDebug(bool on) {
    VN2KLibEnableDebug(on);
}
void VN2KLibQt::VN2KLib_DebugLevel(DBG_LVL_T level) {
    VN2KLibDebugLevel(level);
}
void VN2KLibQt::VN2KLib_DebugOutputLoc(DBG_OUTPUT_T where) {
    VN2KLibDebugOutputLoc(where);
}
int VN2KLibQt::VN2KLib_Start() {
    return VN2KLibStart();
}
int VN2KLibQt::VN2KLib_Stop() {
    return VN2KLibStop();
}
bool VN2KLibQt::VN2KLib_IsRunning() const {
    return VN2KLibIsRunning();
}
int VN2KLibQt::VN2KLib_GetState(CAN_PORTS_T port) const {
    return static_cast<int>(VN2KLibGetState(port));
}

int VN2KLibQt::VN2KLib_Deinit() {
    if (VN2KLibIsRunning())
        VN2KLibStop();
    m_portCount = 0;
    for (auto& config : m_configs)
        config = _PORTS_CONFIG_T();
    m_params = _INPUT_PARAMS_T();
    {
        FacadeCallbacks& c = callbacks();
        std::lock_guard<std::mutex> lock(c.lock);
        c.requests.clear();
    }
    const int result = VN2KLibDeinit();
    m_initialised = false;
    return result;
}

int VN2KLibQt::VN2KLib_InstallPGNTable(CAN_PORTS_T port, const PGNDesc* rows, unsigned short count) {
    return VN2KLibInstallPGNTable(port, rows, count);
}

int VN2KLibQt::VN2KLib_SetAppProductInfo(CAN_PORTS_T port, VNLIB_PROD_INFO* info) {
    return VN2KLibSetAppProductInfo(port, info);
}

int VN2KLibQt::VN2KLib_SetAppConfigInfo(CAN_PORTS_T port, VNLIB_CONFIG_INFO* info) {
    return VN2KLibSetAppConfigInfo(port, info);
}

int VN2KLibQt::VN2KLib_SetAddress(CAN_PORTS_T port, DEVNAME* name, unsigned char address) {
    return VN2KLibSetAddress(port, name, address);
}

int VN2KLibQt::VN2KLib_SnoopNetwork(CAN_PORTS_T port) {
    return VN2KLibSnoopNetwork(port);
}
unsigned char VN2KLibQt::VN2KLib_GetMyAddress(CAN_PORTS_T port) const {
    return VN2KLibGetMyAddress(port);
}

int VN2KLibQt::VN2KLib_AddrClaimReceiveCallback(AddrClaimCallback callback) {
    callbacks().addrClaim = callback;
    return VN2KLibAddrClaimReceiveCallback(callback ? addrClaimTrampoline : nullptr);
}

VNLIB_N2K_VERSION VN2KLibQt::VN2KLib_GetNMEA2KLibVersion() const {
    return VNLIBGetNMEA2KLibVersion();
}
QString VN2KLibQt::VN2KLib_GetLibVersion() const {
    return QString::fromLatin1(VN2KGetLibVersion());
}

int VN2KLibQt::VN2KLib_SetPGNReceiveCallback(CAN_PORTS_T port, int pgn, ReceiveCallback callback,
                                             unsigned int userWord) {
    return VN2KSetPGNReceiveCallback(port, static_cast<uint32_t>(pgn), callback, userWord);
}

int VN2KLibQt::VN2KLib_SetPGNRequestReceivedCallaback(CAN_PORTS_T port, int pgn, RequestCallback callback,
                                                      unsigned int userWord) {
    unsigned int index;
    {
        FacadeCallbacks& c = callbacks();
        std::lock_guard<std::mutex> lock(c.lock);
        // A registration for the same port and PGN replaces the earlier one, as in the stack's table.
        index = 0;
        while (index < c.requests.size() && !(c.requests[index].port == port && c.requests[index].pgn == pgn))
            ++index;
        if (index == c.requests.size())
            c.requests.push_back({port, pgn, callback, userWord});
        else
            c.requests[index] = {port, pgn, callback, userWord};
    }
    return VN2KSetPGNRequestReceivedCallaback(port, static_cast<uint32_t>(pgn), requestTrampoline, index);
}

int VN2KLibQt::VN2KLib_SendPGN(CAN_PORTS_T port, unsigned char destination, int pgn, void* data,
                               unsigned short length, _PUBLICDOB** out) {
    return VN2KLibSendPGN(port, destination, static_cast<uint32_t>(pgn), data, length, out);
}

int VN2KLibQt::VN2KLib_SendPGNMultiPkt(CAN_PORTS_T port, unsigned char destination, int pgn, void* data,
                                       unsigned short length, MultiPacketDoneCallback callback,
                                       unsigned int userWord, int bam) {
    return VN2KLibSendPGNMultiPkt(port, destination, static_cast<uint32_t>(pgn), data, length, callback,
                                  userWord, bam);
}

_INPUT_PARAMS_T VN2KLibQt::VN2KLib_GetPGNTableRequiredMemorySize(const PGNDesc* rows, unsigned int count,
                                                                 unsigned short factor) const {
    _INPUT_PARAMS_T params;
    VN2KLibGetPGNTableRequiredMemorySize(&params, rows, count, factor);
    return params;
}

int VN2KLibQt::VN2KLib_SetNMEA2KRequestCallback(CAN_PORTS_T port, int pgn, GroupFunctionCallback callback,
                                                unsigned int userWord) {
    return VN2KSetNMEA2KRequestCallback(port, static_cast<uint32_t>(pgn), callback, userWord);
}

int VN2KLibQt::VN2KLib_SetNMEA2KCommandCallback(CAN_PORTS_T port, int pgn, GroupFunctionCallback callback,
                                                unsigned int userWord) {
    return VN2KSetNMEA2KCommandCallback(port, static_cast<uint32_t>(pgn), callback, userWord);
}

int VN2KLibQt::VN2KLib_NMEA2KSendAcknowledge(CAN_PORTS_T port, int pgn, unsigned char destination,
                                             NMEA_ACKNOWLEDGE_T pgnError, NMEA_ACKNOWLEDGE_T intervalError,
                                             unsigned char parameterCount,
                                             NMEA_REQUEST_FAILED_FIELDS_T* errors, unsigned char errorCount) {
    return VN2KNMEA2KSendAcknowledge(port, static_cast<uint32_t>(pgn), destination, pgnError, intervalError,
                                     parameterCount, errors, errorCount);
}

void VN2KLibQt::VN2KLib_SetApplicationHeartbeat(CAN_PORTS_T port, unsigned short interval,
                                                unsigned char sequence) {
    NMEA2KSetApplicationHeartbeat(port, interval, sequence);
}

} // namespace VUZO
