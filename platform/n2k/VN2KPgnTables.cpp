#include "VN2KPgnTables.h"

#include "VN2KEnv.h"

namespace {

struct InstalledTable {
    const PGNDesc* rows;
    uint16_t count;
};

InstalledTable* PGNDescTable[N2K_MAX_PORTS] = {};
uint8_t PGNDescTableEntries[N2K_MAX_PORTS] = {};
uint32_t PGNDescTableSize = 0;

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
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p)
        PGNDescTableEntries[p] = 0;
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
    return find(port, [pgn](const PGNDesc& row) { return row.pgn == pgn && !isMulti(row); });
}

const PGNDesc* PGNDMGetDescriptorMultiPkt(uint32_t port, uint32_t pgn) {
    return find(port, [pgn](const PGNDesc& row) { return row.pgn == pgn && isMulti(row); });
}

bool PGNDMHasAnyDescriptor(uint32_t port, uint32_t pgn) {
    return find(port, [pgn](const PGNDesc& row) { return row.pgn == pgn; }) != nullptr;
}

bool PGNDMIsFastPacket(const PGNDesc* row) {
    return row && row->protocol == PGN_FAST_PACKET;
}

bool PGNDMIsProprietary(uint32_t pgn) {
    return (pgn & 0xEF00u) == 0xEF00u;
}
