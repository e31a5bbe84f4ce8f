#pragma once
// Address claim (PGN 60928, ISO 11783-5) and product/configuration information (126996, 126998) per
// port: the display's NAME and address, contention, the settle check that takes a port online.

#include "VN2KTypes.h"

void NETConstruct();
void NETDestruct();
int VN2KLibSetAddress(uint32_t port, const DEVNAME* name, uint8_t address);
/// Registers the claim handlers and sends the claim; a port that has not been online (re)starts its
/// settle time.
int VN2KLibDoAddressClaim(uint32_t port);
int VN2KLibAddrClaimReceiveCallback(VN2KAddrClaimCallback callback);
int VN2KLibSnoopNetwork(uint32_t port);
uint8_t NETMyAddress(uint32_t port);
bool NETIsFrameForMe(uint32_t port, const CANFRAME* frame);
int GetNetDevice(uint32_t port, NETDEVICE* out);
/// Settle check and scheduled re-claims, once per output tick.
void AddressClaimCheck(uint32_t port);
int AddressClaimRequestedFromOtherNodeCB(uint32_t port, unsigned int userWord);
int AddrClaimRecvCB(_PUBLICDOB* object, unsigned int port);
/// Claims again after the 100 ms back-off (scheduled, never waited for).
void RerunAddressClaim(uint32_t port);
/// A start: the claim begins afresh (state 2 set by the caller).
void AddressClaimRestart(uint32_t port);
/// NAME as a 64-bit value (byte 0 least significant).
uint64_t NETNameValue(const DEVNAME& name);

int VN2KLibSetAppProductInfo(uint32_t port, const VNLIB_PROD_INFO* info);
/// Stores the port's configuration information (126998) and answers requests for it.
int VN2KLibSetAppConfigInfo(uint32_t port, const VNLIB_CONFIG_INFO* info);
void PGNApplConstruct();
/// The stored 134-byte 126996 payload of the port.
const uint8_t* PGNApplGetProductInformation(uint32_t port);
bool PGNApplIsProdInfoSet(uint32_t port);
int PGNApplSendProductInfo(uint32_t port);
int PGNApplSendConfigInfo(uint32_t port);
int PGNAppl_PRODINFO_CB(uint32_t port, unsigned int userWord);
int PGNAppl_CONFIGINFO_CB(uint32_t port, unsigned int userWord);
int PGNRcvdCB_PRODINFO(_PUBLICDOB* object, unsigned int port);
int PGNApplRequestPGN(uint32_t port, uint8_t destination, uint32_t pgn);
int PGNApplRequestProductInfo(uint32_t port, uint8_t destination, VN2KProdInfoCallback callback);
/// Serialises configuration information to its wire form (three variable-length ASCII fields).
void PGNApplEncodeConfigInfo(const VNLIB_CONFIG_INFO& info, uint8_t* out, uint16_t* length);
/// Serialises product information to the 134-byte wire form (little-endian numbers).
void PGNApplEncodeProductInfo(const VNLIB_PROD_INFO& info, uint8_t* out);
