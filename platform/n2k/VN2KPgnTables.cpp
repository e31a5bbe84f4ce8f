#include "VN2KPgnTables.h"

#include "VN2KDispatch.h"
#include "VN2KEnv.h"

#include <algorithm>

namespace {

struct InstalledTable {
    const PGNDesc* rows;
    uint16_t count;
};

InstalledTable* PGNDescTable[N2K_MAX_PORTS] = {};
uint8_t PGNDescTableEntries[N2K_MAX_PORTS] = {};
uint32_t PGNDescTableSize = 0;

// Per port, every PGN with a row or a receive callback (sorted by PGN), and an open-addressing hash
// of them: slots hold a route's index, kNoRoute when empty; at most half the slots are used.
constexpr uint16_t kNoRoute = 0xFFFF;
PGNRoute* s_routes[N2K_MAX_PORTS] = {};
uint32_t s_routeCount[N2K_MAX_PORTS] = {};
uint16_t* s_routeSlots[N2K_MAX_PORTS] = {};
uint32_t s_routeSlotMask[N2K_MAX_PORTS] = {};
uint32_t s_routeShift[N2K_MAX_PORTS] = {};

uint32_t slotOf(uint32_t pgn, uint32_t shift) {
    return (pgn * 0x9E3779B1u) >> shift;
}

void clearRoutes(uint32_t port) {
    LibEnvFree(s_routes[port]);
    LibEnvFree(s_routeSlots[port]);
    s_routes[port] = nullptr;
    s_routeSlots[port] = nullptr;
    s_routeCount[port] = 0;
    s_routeSlotMask[port] = 0;
}

void hashRoutes(uint32_t port) {
    uint32_t bits = 1;
    while ((1u << bits) < 2 * s_routeCount[port])
        ++bits;
    const uint32_t size = 1u << bits;
    auto* slots = static_cast<uint16_t*>(LibEnvMalloc(sizeof(uint16_t) * size));
    VN2K_ASSERT(slots, "CANNOT Allocate memory for PGN Table");
    std::fill(slots, slots + size, kNoRoute);
    for (uint32_t i = 0; i < s_routeCount[port]; ++i) {
        uint32_t slot = slotOf(s_routes[port][i].pgn, 32 - bits);
        while (slots[slot] != kNoRoute)
            slot = (slot + 1) & (size - 1);
        slots[slot] = static_cast<uint16_t>(i);
    }
    s_routeSlots[port] = slots;
    s_routeSlotMask[port] = size - 1;
    s_routeShift[port] = 32 - bits;
}

// The route of `pgn` in a sorted list being built, added when missing.
PGNRoute& routeOf(PGNRoute* routes, uint32_t& count, uint32_t pgn) {
    PGNRoute* end = routes + count;
    PGNRoute* at =
        std::lower_bound(routes, end, pgn, [](const PGNRoute& r, uint32_t p) { return r.pgn < p; });
    if (at == end || at->pgn != pgn) {
        std::move_backward(at, end, end + 1);
        *at = PGNRoute{pgn, nullptr, nullptr, nullptr, 0};
        ++count;
    }
    return *at;
}

bool isMulti(const PGNDesc& row) {
    return row.protocol == PGN_MULTI_PACKET;
}

bool endsTable(const PGNDesc& row) {
    return (row.pgn & 0x80000000u) != 0;
}

// Two rows of one PGN may coexist only as one multi-packet row and one single or fast row.
void checkPair(const PGNDesc& a, const PGNDesc& b) {
    if (a.pgn == b.pgn && isMulti(a) == isMulti(b))
        VN2KFatal("Cannot Install PGN Table as NON VALID Duplicates Found. Check Configuration");
}

template <typename Match> const PGNDesc* find(uint32_t port, Match match) {
    if (port >= N2K_MAX_PORTS || !PGNDescTable[port])
        return nullptr;
    for (uint32_t t = 0; t < PGNDescTableEntries[port]; ++t) {
        const InstalledTable& table = PGNDescTable[port][t];
        for (uint16_t r = 0; r < table.count && !endsTable(table.rows[r]); ++r)
            if (match(table.rows[r]))
                return &table.rows[r];
    }
    return nullptr;
}

} // namespace

const PGNDesc PGNMultiPacketMessages[2] = {
    {N2K_PGN_TP_CM, 6, PGN_SINGLE_FRAME, PGN_TX_RX, N2K_MODE_NMEA2000},
    {N2K_PGN_TP_DT, 6, PGN_SINGLE_FRAME, PGN_TX_RX, N2K_MODE_NMEA2000},
};

const PGNDesc StandardPGNs[3] = {
    {N2K_PGN_ISO_ACK, 6, PGN_SINGLE_FRAME, PGN_TX_RX, N2K_MODE_NMEA2000},
    {N2K_PGN_ISO_REQUEST, 6, PGN_SINGLE_FRAME, PGN_TX_RX, N2K_MODE_NMEA2000},
    {N2K_PGN_ADDRESS_CLAIM, 6, PGN_SINGLE_FRAME, PGN_TX_RX, N2K_MODE_NMEA2000},
};

const PGNDesc NMEA2000PGNs[7] = {
    {N2K_PGN_PRODUCT_INFO, 6, PGN_FAST_PACKET, PGN_TX, N2K_MODE_NMEA2000},
    {N2K_PGN_CONFIG_INFO, 6, PGN_FAST_PACKET, PGN_TX, N2K_MODE_NMEA2000},
    {N2K_PGN_HEARTBEAT, 7, PGN_SINGLE_FRAME, PGN_TX, N2K_MODE_NMEA2000},
    {N2K_PGN_PGN_LIST, 6, PGN_FAST_PACKET, PGN_TX, N2K_MODE_NMEA2000},
    {N2K_PGN_PGN_LIST, 6, PGN_MULTI_PACKET, PGN_TX, N2K_MODE_NMEA2000},
    {N2K_PGN_GROUP_FUNCTION, 3, PGN_MULTI_PACKET, PGN_TX_RX, N2K_MODE_NMEA2000},
    {N2K_PGN_GROUP_FUNCTION, 3, PGN_FAST_PACKET, PGN_TX_RX, N2K_MODE_NMEA2000},
};

void PGNDMConstruct() {
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        PGNDescTableEntries[p] = 0;
        PGNDMRebuildRoutes(p);
    }
}

void PGNDMRebuildRoutes(uint32_t port) {
    if (port >= N2K_MAX_PORTS)
        return;
    clearRoutes(port);
    int callbacks = 0;
    const PGN_RECEIVE_ENTRY* entries = PGNRReceiveEntries(&callbacks);
    uint32_t capacity = static_cast<uint32_t>(callbacks);
    for (uint32_t t = 0; PGNDescTable[port] && t < PGNDescTableEntries[port]; ++t)
        capacity += PGNDescTable[port][t].count;
    if (capacity == 0)
        return;
    auto* routes = static_cast<PGNRoute*>(LibEnvMalloc(sizeof(PGNRoute) * capacity));
    VN2K_ASSERT(routes, "CANNOT Allocate memory for PGN Table");
    uint32_t count = 0;
    // Rows in installation order: the first row of a kind wins, as a linear search would find it.
    for (uint32_t t = 0; PGNDescTable[port] && t < PGNDescTableEntries[port]; ++t) {
        const InstalledTable& table = PGNDescTable[port][t];
        for (uint16_t r = 0; r < table.count && !endsTable(table.rows[r]); ++r) {
            PGNRoute& route = routeOf(routes, count, table.rows[r].pgn);
            const PGNDesc*& slot = isMulti(table.rows[r]) ? route.multiDescriptor : route.descriptor;
            if (!slot)
                slot = &table.rows[r];
        }
    }
    for (int i = 0; i < callbacks; ++i) {
        if (entries[i].port != port)
            continue;
        PGNRoute& route = routeOf(routes, count, entries[i].pgn);
        route.callback = entries[i].callback;
        route.userWord = entries[i].userWord;
    }
    VN2K_ASSERT(count < kNoRoute, "Too many PGNs on one CAN port");
    s_routes[port] = routes;
    s_routeCount[port] = count;
    hashRoutes(port);
}

const PGNRoute* PGNDMFindRoute(uint32_t port, uint32_t pgn) {
    if (port >= N2K_MAX_PORTS || !s_routeSlots[port])
        return nullptr;
    const uint16_t* slots = s_routeSlots[port];
    for (uint32_t slot = slotOf(pgn, s_routeShift[port]);; slot = (slot + 1) & s_routeSlotMask[port]) {
        const uint16_t index = slots[slot];
        if (index == kNoRoute)
            return nullptr;
        if (s_routes[port][index].pgn == pgn)
            return &s_routes[port][index];
    }
}

void AllocatePGNTableBuilderMemory(uint32_t limit) {
    DeallocatePGNTableBuilderMemory();
    PGNDescTableSize = limit;
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        PGNDescTable[p] =
            static_cast<InstalledTable*>(LibEnvMalloc(sizeof(InstalledTable) * (limit ? limit : 1)));
        VN2K_ASSERT(PGNDescTable[p], "CANNOT Allocate memory for PGN Table");
        LibMemset(PGNDescTable[p], 0, sizeof(InstalledTable) * (limit ? limit : 1));
        PGNDescTableEntries[p] = 0;
    }
}

void DeallocatePGNTableBuilderMemory() {
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        LibEnvFree(PGNDescTable[p]);
        PGNDescTable[p] = nullptr;
        PGNDescTableEntries[p] = 0;
        clearRoutes(p);
    }
    PGNDescTableSize = 0;
}

int PGNDMValidateTable(const PGNDesc* rows, uint16_t count) {
    for (uint16_t i = 0; i < count && !endsTable(rows[i]); ++i)
        for (uint16_t j = i + 1; j < count && !endsTable(rows[j]); ++j)
            checkPair(rows[i], rows[j]);
    return VNCR_OK;
}

int PGNDMValidDuplicates(uint32_t port, const PGNDesc* rows, uint16_t count) {
    if (port >= N2K_MAX_PORTS || !PGNDescTable[port])
        return VNCR_OK;
    for (uint16_t i = 0; i < count && !endsTable(rows[i]); ++i)
        find(port, [&](const PGNDesc& installed) {
            checkPair(rows[i], installed);
            return false;
        });
    return VNCR_OK;
}

int PGNDMInstallPGNTable(uint32_t port, const PGNDesc* rows, uint16_t count) {
    if (port >= N2K_MAX_PORTS || !PGNDescTable[port])
        return VNCR_REFUSED;
    VN2KTrace("------------\nPGN Table Setup:\n");
    PGNDMValidateTable(rows, count);
    VN2KTrace("Validating input PGN Table for Duplicates on CANPort %u. Result: VNCR_OK\n", port);
    if (PGNDescTableEntries[port] >= PGNDescTableSize || PGNDescTableEntries[port] == 0xFF) {
        VN2KTrace("Cannot Install PGN Table, out of space ! Increase MAX_PGN_TABLE_NUMBER !\n");
        return VNCR_TABLE_FULL;
    }
    PGNDMValidDuplicates(port, rows, count);
    PGNDescTable[port][PGNDescTableEntries[port]++] = {rows, count};
    PGNDMRebuildRoutes(port);
    VN2KTrace("Installing input PGN Table on CANPort %u. Result: VNCR_OK\n", port);
    return VNCR_OK;
}

uint8_t PGNDMGetInstalledPGNTableNumber(uint32_t port) {
    return port < N2K_MAX_PORTS ? PGNDescTableEntries[port] : 0;
}

const PGNDesc* PGNDMGetInstalledPGNTable(uint32_t port, uint32_t index, uint16_t* count) {
    if (port >= N2K_MAX_PORTS || !PGNDescTable[port] || index >= PGNDescTableEntries[port])
        return nullptr;
    if (count)
        *count = PGNDescTable[port][index].count;
    return PGNDescTable[port][index].rows;
}

const PGNDesc* PGNDMGetDescriptor(uint32_t port, uint32_t pgn) {
    const PGNRoute* route = PGNDMFindRoute(port, pgn);
    return route ? route->descriptor : nullptr;
}

const PGNDesc* PGNDMGetDescriptorMultiPkt(uint32_t port, uint32_t pgn) {
    const PGNRoute* route = PGNDMFindRoute(port, pgn);
    return route ? route->multiDescriptor : nullptr;
}

bool PGNDMHasAnyDescriptor(uint32_t port, uint32_t pgn) {
    const PGNRoute* route = PGNDMFindRoute(port, pgn);
    return route && (route->descriptor || route->multiDescriptor);
}

bool PGNDMIsProprietary(uint32_t pgn) {
    return (pgn & 0xEF00u) == 0xEF00u;
}
