#pragma once
// Public interface of libFirmLoader.so.1: moves a software-update package from one device to another
// over CAN. The calling program creates a FirmLoader, registers callbacks and calls one start operation.
//
// Status byte passed to the callbacks and returned by FirmLoader::startProgramming:
//   0  success
//   1  the package file does not exist
//   2  the package could not be prepared or stored (copy or zip failed, empty package, more than
//      65535 blocks, save path not writable)
//   3  the CAN interface could not be opened
//   4  the receiver's MD5 check failed (or one MD5 half did not arrive)
//   5  the receiver did not answer START
//   6  no block CRC answer
//   7  a block's CRC failed three times in a row
//   8  a frame could not be sent
//   9  the package could not be unpacked or its update script failed
//  10  the other side stopped answering (MD5 receipt, next block or frame), or the receiver went silent
//      while it was to install the package: nothing heard from it for 30 s, so whether it installed the
//      package is not known (a receiver that installs says so every 5 s, however long its script runs)
//
// Only the integrity of a package is checked (MD5 of the whole file, CRC-16 per block), not who made it.

#include <functional>
#include <string>

#if defined(FIRMLOADER_BUILDING_LIBRARY)
#define FIRMLOADER_EXPORT __attribute__((visibility("default")))
#else
#define FIRMLOADER_EXPORT
#endif

class FIRMLOADER_EXPORT FirmLoaderInterface {
public:
    virtual ~FirmLoaderInterface();
    /// Sends the package `file` on CAN interface `interface`; returns the status byte.
    virtual int startProgramming(std::string file, std::string interface) = 0;
    /// Receives a package into `savePath` (a symbolic link there is refused), checks it and installs it
    /// from the folder "/tmp/usbupdate". True once the interface was opened and the transfer ran, however
    /// it ended: the outcome is the status byte of the last callback. False when it could not start: the
    /// interface could not be opened, an argument is empty, this engine already runs a transfer, or a
    /// desktop build of the library has no sandbox device root (HELMPANEL_ROOT; only a build for the panel
    /// installs on the machine it runs on).
    virtual bool startListening(std::string savePath, std::string interface) = 0;
    /// Adds a progress callback (progress text, status byte); callbacks run in the thread of the start call.
    virtual void registerCallback(const std::function<void(std::string, unsigned char)>& callback) = 0;
    /// Hands a frame (PGN, up to 8 data bytes) to the current state as if it had been received.
    virtual void canTestMsg(unsigned int pgn, void* data, unsigned char length) = 0;
    /// Runs the current state's action (in the failed state this ends the transfer again).
    virtual void interrupt() = 0;
    virtual std::string getVersion() = 0;
};
