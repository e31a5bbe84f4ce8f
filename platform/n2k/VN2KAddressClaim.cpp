#include "VN2KAddressClaim.h"

#include "VN2KDispatch.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KLib.h"

#include <cstring>

namespace {

constexpr uint32_t kSettleMs = 500;
constexpr uint32_t kReclaimBackOffMs = 100;

NETDEVICE m_NetDevices[N2K_MAX_PORTS];
uint32_t m_lastAddrRvcClbTime[N2K_MAX_PORTS] = {}; // claim time
bool m_claimStarted[N2K_MAX_PORTS] = {};
bool m_reclaimPending[N2K_MAX_PORTS] = {};
uint32_t m_reclaimAt[N2K_MAX_PORTS] = {};
VN2KAddrClaimCallback s_AddrClaimCB = nullptr;

uint8_t s_pProdInfo[N2K_MAX_PORTS][PRODUCT_INFO_SIZE];
bool m_isProdInfoSet[N2K_MAX_PORTS] = {};
uint8_t s_pConfigInfo[N2K_MAX_PORTS][CONFIG_INFO_MAX_SIZE];
uint16_t s_configInfoLength[N2K_MAX_PORTS] = {};
VN2KProdInfoCallback s_ProdInfoCB[N2K_MAX_PORTS] = {};

void sendClaim(uint32_t port) {
    NETDEVICE& device = m_NetDevices[port];
    // The claim goes out from the address it claims (254 announces that none could be claimed).
    if (VN2KLibSendPGNInternal(port, device.address, N2K_GLOBAL_ADDRESS, N2K_PGN_ADDRESS_CLAIM,
                               device.name.bytes, 8, nullptr) == VNCR_OK)
        device.claimed = 1;
}

void registerClaimHandlers(uint32_t port) {
    PGNRSetPGNRcvrCallback(port, N2K_PGN_ADDRESS_CLAIM, AddrClaimRecvCB, port);
    VN2KSetPGNRequestReceivedCallabackInternal(port, N2K_PGN_ADDRESS_CLAIM, port,
                                               AddressClaimRequestedFromOtherNodeCB);
}

void putText(uint8_t* out, const char* text) {
    std::memcpy(out, text, 32);
}

// One variable-length ASCII field of 126998; gives the bytes written.
uint16_t putField(uint8_t* out, const char* text) {
    const size_t length = strnlen(text, CONFIG_INFO_TEXT_MAX);
    out[0] = static_cast<uint8_t>(length + 2);
    out[1] = 1; // ASCII
    std::memcpy(out + 2, text, length);
    return static_cast<uint16_t>(length + 2);
}

} // namespace

uint64_t NETNameValue(const DEVNAME& name) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | name.bytes[i];
    return value;
}

void NETConstruct() {
    for (uint32_t port = 0; port < N2K_MAX_PORTS; ++port) {
        m_claimStarted[port] = false;
        m_reclaimPending[port] = false;
        PGNREGAttachPort(port);
    }
}

void NETDestruct() {}

int VN2KLibSetAddress(uint32_t port, const DEVNAME* name, uint8_t address) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    VN2KLock lock(VN2KLibGetMutexHandle());
    NETDEVICE& device = m_NetDevices[port];
    device.claimed = 0;
    device.address = device.startAddress = address;
    device.name = *name;
    if (VN2KLibGetDoAddressClaim(port) && VN2KLibIsRunning() && VN2KLibGetState(port) != VNSTATE_OFFLINE) {
        VN2KLibSetState(port, VNSTATE_CONFIGURING);
        AddressClaimRestart(port);
    }
    return VNCR_OK;
}

int VN2KLibDoAddressClaim(uint32_t port) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    VN2KLock lock(VN2KLibGetMutexHandle());
    registerClaimHandlers(port);
    sendClaim(port);
    if (!VN2KLibWasPreviouslyOnline(port)) {
        m_lastAddrRvcClbTime[port] = get_uptime_milliseconds();
        m_claimStarted[port] = true;
    }
    return VNCR_OK;
}

void AddressClaimRestart(uint32_t port) {
    m_reclaimPending[port] = false;
    VN2KLibBumpPreviouslyOnline(port);
    VN2KLibDoAddressClaim(port);
}

int VN2KLibAddrClaimReceiveCallback(VN2KAddrClaimCallback callback) {
    VN2KLock lock(VN2KLibGetMutexHandle());
    s_AddrClaimCB = callback;
    return VNCR_OK;
}

int VN2KLibSnoopNetwork(uint32_t port) {
    return PGNApplRequestPGN(port, N2K_GLOBAL_ADDRESS, N2K_PGN_ADDRESS_CLAIM);
}

uint8_t NETMyAddress(uint32_t port) {
    return port < N2K_MAX_PORTS ? m_NetDevices[port].address : N2K_NULL_ADDRESS;
}

bool NETIsFrameForMe(uint32_t port, const CANFRAME* frame) {
    const uint8_t destination = CANFrameGetDestinationDeviceAddress(frame);
    return destination == N2K_GLOBAL_ADDRESS || !m_NetDevices[port].claimed ||
           destination == m_NetDevices[port].address;
}

int GetNetDevice(uint32_t port, NETDEVICE* out) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    *out = m_NetDevices[port];
    return VNCR_OK;
}

void AddressClaimCheck(uint32_t port) {
    if (port >= N2K_MAX_PORTS || !VN2KLibIsConfiguring(port))
        return;
    const uint32_t now = get_uptime_milliseconds();
    if (m_reclaimPending[port]) {
        if (!VN2KReached(now, m_reclaimAt[port]))
            return;
        m_reclaimPending[port] = false;
        m_claimStarted[port] = false; // the renewed claim takes a fresh claim time
        VN2KLibBumpPreviouslyOnline(port);
        VN2KLibDoAddressClaim(port);
        return;
    }
    if (!m_claimStarted[port] || VN2KElapsedMs(now, m_lastAddrRvcClbTime[port]) < kSettleMs)
        return;
    NETDEVICE& device = m_NetDevices[port];
    if (device.address == N2K_NULL_ADDRESS) {
        VN2KTrace(
            "Library Cannot go Online On CANPort %u All Source Addresses are taken!!!\n------------\n\n",
            port);
        return;
    }
    VN2KLibSetState(port, VNSTATE_ONLINE);
    VN2KTrace("Library Online On CANPort %u !!!\n------------\n\n", port);
    device.startAddress = device.address;
    if (s_AddrClaimCB) {
        NETDEVICE copy = device;
        s_AddrClaimCB(port, &copy);
    }
}

int AddressClaimRequestedFromOtherNodeCB(uint32_t port, unsigned int) {
    if (!m_NetDevices[port].claimed)
        return -1;
    sendClaim(port);
    return 0;
}

int AddrClaimRecvCB(_PUBLICDOB* object, unsigned int port) {
    if (object->length < 8 || port >= N2K_MAX_PORTS)
        return 1;
    NETDEVICE& device = m_NetDevices[port];
    DEVNAME theirs;
    std::memcpy(theirs.bytes, object->data, 8);
    if (std::memcmp(theirs.bytes, device.name.bytes, 8) == 0)
        return 1;
    if (object->sourceAddress != device.address) {
        if (s_AddrClaimCB) {
            NETDEVICE other;
            other.claimed = 1;
            other.address = other.startAddress = object->sourceAddress;
            other.name = theirs;
            s_AddrClaimCB(port, &other);
        }
        return 1;
    }
    // A stopped port keeps quiet: the contention is settled when it claims again at its next start.
    if (VN2KLibGetState(port) == VNSTATE_OFFLINE || device.address == N2K_NULL_ADDRESS)
        return 1;
    VN2KTrace("VN2K: Our address %d claimed by another device!\n", device.address);
    if (NETNameValue(device.name) < NETNameValue(theirs)) {
        VN2KLibSetState(port, VNSTATE_CONFIGURING);
        VN2KLibBumpPreviouslyOnline(port);
        VN2KTrace("VN2K: We have a higher bus priority, reclaim address %d\n", device.address);
        RerunAddressClaim(port);
        return 1;
    }
    uint8_t next = static_cast<uint8_t>(device.address + 1);
    if (next > N2K_MAX_CLAIMABLE_ADDRESS)
        next = 0;
    if (next == device.startAddress)
        next = N2K_NULL_ADDRESS;
    device.address = next;
    VN2KLibSetState(port, VNSTATE_CONFIGURING);
    VN2KLibBumpPreviouslyOnline(port);
    VN2KTrace("VN2K: We have a lower bus priority, claim new address %d\n", device.address);
    RerunAddressClaim(port);
    return 1;
}

void RerunAddressClaim(uint32_t port) {
    m_claimStarted[port] = false;
    m_reclaimPending[port] = true;
    m_reclaimAt[port] = get_uptime_milliseconds() + kReclaimBackOffMs;
}

void PGNApplEncodeProductInfo(const VNLIB_PROD_INFO& info, uint8_t* out) {
    out[0] = static_cast<uint8_t>(info.nmea2000Version);
    out[1] = static_cast<uint8_t>(info.nmea2000Version >> 8);
    out[2] = static_cast<uint8_t>(info.productCode);
    out[3] = static_cast<uint8_t>(info.productCode >> 8);
    putText(out + 4, info.modelId);
    putText(out + 36, info.softwareVersion);
    putText(out + 68, info.modelVersion);
    putText(out + 100, info.modelSerialCode);
    out[132] = info.certificationLevel;
    out[133] = info.loadEquivalency;
}

void PGNApplConstruct() {
    for (auto& callback : s_ProdInfoCB)
        callback = nullptr;
    // Until the application sets them, every text of the configuration information is empty.
    const VNLIB_CONFIG_INFO empty{};
    for (uint32_t port = 0; port < N2K_MAX_PORTS; ++port)
        PGNApplEncodeConfigInfo(empty, s_pConfigInfo[port], &s_configInfoLength[port]);
}

int VN2KLibSetAppProductInfo(uint32_t port, const VNLIB_PROD_INFO* info) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    VN2KLock lock(VN2KLibGetMutexHandle());
    VN2KTrace("------------\nProduct Information Setup:\n");
    PGNApplEncodeProductInfo(*info, s_pProdInfo[port]);
    m_isProdInfoSet[port] = true;
    const int request =
        VN2KSetPGNRequestReceivedCallabackInternal(port, N2K_PGN_PRODUCT_INFO, port, PGNAppl_PRODINFO_CB);
    VN2KTrace("Setting up PGN Request Callback on CANPort %u. Result: %s\n", port,
              request ? "VNCR_FAILED" : "VNCR_OK");
    const int receive = PGNRSetPGNRcvrCallback(port, N2K_PGN_PRODUCT_INFO, PGNRcvdCB_PRODINFO, port);
    VN2KTrace("Setting up PGN Receive Callback on CANPort %u. Result: %s\n", port,
              receive ? "VNCR_FAILED" : "VNCR_OK");
    return VNCR_OK;
}

int VN2KLibSetAppConfigInfo(uint32_t port, const VNLIB_CONFIG_INFO* info) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    VN2KLock lock(VN2KLibGetMutexHandle());
    VN2KTrace("------------\nConfig Information Setup:\n");
    PGNApplEncodeConfigInfo(*info, s_pConfigInfo[port], &s_configInfoLength[port]);
    const int request =
        VN2KSetPGNRequestReceivedCallabackInternal(port, N2K_PGN_CONFIG_INFO, port, PGNAppl_CONFIGINFO_CB);
    VN2KTrace("Setting up PGN Request Callback on CANPort %u. Result: %s\n", port,
              request ? "VNCR_FAILED" : "VNCR_OK");
    return VNCR_OK;
}

void PGNApplEncodeConfigInfo(const VNLIB_CONFIG_INFO& info, uint8_t* out, uint16_t* length) {
    uint16_t n = putField(out, info.installationDescription1);
    n = static_cast<uint16_t>(n + putField(out + n, info.installationDescription2));
    *length = static_cast<uint16_t>(n + putField(out + n, info.manufacturerInformation));
}

const uint8_t* PGNApplGetProductInformation(uint32_t port) {
    return port < N2K_MAX_PORTS ? s_pProdInfo[port] : nullptr;
}
bool PGNApplIsProdInfoSet(uint32_t port) {
    return port < N2K_MAX_PORTS && m_isProdInfoSet[port];
}

int PGNApplSendProductInfo(uint32_t port) {
    return VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, N2K_GLOBAL_ADDRESS, N2K_PGN_PRODUCT_INFO,
                                  s_pProdInfo[port], PRODUCT_INFO_SIZE, nullptr);
}

int PGNApplSendConfigInfo(uint32_t port) {
    return VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, N2K_GLOBAL_ADDRESS, N2K_PGN_CONFIG_INFO,
                                  s_pConfigInfo[port], s_configInfoLength[port], nullptr);
}

int PGNAppl_PRODINFO_CB(uint32_t port, unsigned int) {
    PGNApplSendProductInfo(port);
    return 0;
}

int PGNAppl_CONFIGINFO_CB(uint32_t port, unsigned int) {
    PGNApplSendConfigInfo(port);
    return 0;
}

int PGNRcvdCB_PRODINFO(_PUBLICDOB* object, unsigned int port) {
    if (port < N2K_MAX_PORTS && s_ProdInfoCB[port] && object->length >= PRODUCT_INFO_SIZE)
        s_ProdInfoCB[port](port, object->sourceAddress, object->data, object);
    return 1;
}

int PGNApplRequestPGN(uint32_t port, uint8_t destination, uint32_t pgn) {
    uint8_t request[3];
    PGNDATAMemcpyPGN(request, pgn);
    VN2KLock lock(VN2KLibGetMutexHandle());
    return VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, destination, N2K_PGN_ISO_REQUEST, request, 3,
                                  nullptr);
}

int PGNApplRequestProductInfo(uint32_t port, uint8_t destination, VN2KProdInfoCallback callback) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    {
        VN2KLock lock(VN2KLibGetMutexHandle());
        s_ProdInfoCB[port] = callback;
    }
    return PGNApplRequestPGN(port, destination, N2K_PGN_PRODUCT_INFO);
}
