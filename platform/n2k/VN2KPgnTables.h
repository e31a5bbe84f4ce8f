#pragma once
// PGN descriptor tables per port (`PGNDM...`) and the stack's own tables. Every PGN the stack sends or
// accepts is described by a row of a table installed on its port; lookups take the first matching row
// in installation order.

#include "VN2KTypes.h"

// The stack's own tables.
extern const PGNDesc PGNMultiPacketMessages[2];
extern const PGNDesc StandardPGNs[3];
extern const PGNDesc NMEA2000PGNs[7];

void PGNDMConstruct();
/// Per-port table lists of `limit` entries.
void AllocatePGNTableBuilderMemory(uint32_t limit);
void DeallocatePGNTableBuilderMemory();
/// Duplicate rule inside one table: same PGN twice only as one multi-packet plus one other row.
int PGNDMValidateTable(const PGNDesc* rows, uint16_t count);
/// The same rule against the tables installed on the port.
int PGNDMValidDuplicates(uint32_t port, const PGNDesc* rows, uint16_t count);
/// Validates and appends; 3 when the port's list is full.
int PGNDMInstallPGNTable(uint32_t port, const PGNDesc* rows, uint16_t count);
uint8_t PGNDMGetInstalledPGNTableNumber(uint32_t port);
const PGNDesc* PGNDMGetInstalledPGNTable(uint32_t port, uint32_t index, uint16_t* count);
/// Everything the receive path needs about one PGN on a port, found with one lookup.
struct PGNRoute {
    uint32_t pgn;
    const PGNDesc* descriptor;      // first single-frame or fast-packet row (null: none)
    const PGNDesc* multiDescriptor; // first multi-packet row (null: none)
    VN2KReceiveCallback callback;   // receive callback (null: none)
    unsigned int userWord;
};
/// The route of `pgn` on `port`, or null: one probe of the port's hash index, rarely more.
const PGNRoute* PGNDMFindRoute(uint32_t port, uint32_t pgn);
/// Rebuilds the port's index from its tables and its receive callbacks; run whenever either changes.
void PGNDMRebuildRoutes(uint32_t port);

const PGNDesc* PGNDMGetDescriptor(uint32_t port, uint32_t pgn);
const PGNDesc* PGNDMGetDescriptorMultiPkt(uint32_t port, uint32_t pgn);
/// Any row (single, fast or multi-packet) for the PGN.
bool PGNDMHasAnyDescriptor(uint32_t port, uint32_t pgn);
inline bool PGNDMIsFastPacket(const PGNDesc* row) {
    return row && row->protocol == PGN_FAST_PACKET;
}
bool PGNDMIsProprietary(uint32_t pgn);
