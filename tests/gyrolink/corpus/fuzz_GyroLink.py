#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_GyroLink into corpus/fuzz_GyroLink/ beside this file.

Each seed is a short life of the link as fuzz_GyroLink.cpp reads it: the gyro introducing itself and
reporting, the node starting and answering requests, commands and battery reports from the NMEA 2000 side,
the control box and the service tool coming and going, and frames too short, too long or of the wrong kind.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fuzz_GyroLink")

# Order of kGyroPgns in fuzz_GyroLink.cpp.
PGNS = ["Imu2", "Sd1", "Sd3", "Sg1", "Sg2", "Sg3", "Sg4", "Sg5", "Sg6", "Sg7", "Sg8", "Sg9", "Sg10", "Sg11",
        "Sg13", "Sg19", "Sg20", "Sg21", "Sd5", "PfcInverter3", "PfcInverter4", "Inverter8", "Sg13New",
        "FxNmeaLog1", "Sg28"]
# Order of kRequestPgns.
REQUESTS = ["GyroStatus1", "GyroStatus2", "GyroStatus3", "GyroStatus4", "Status10ActiveFaults", "GyroStatus13",
            "GyroStatus14", "Heartbeat"]
GYRO = 1
HEADER = (2045 & 0x7FF) | 3 << 11 | 4 << 13  # proprietary header of the display's manufacturer code


def gyro(name, data, source=GYRO, remote=False, standard=False, length=None):
    length = len(data) if length is None else length
    control = length | remote << 4 | standard << 5
    return bytes([1, PGNS.index(name), source, control]) + bytes(data[:8])


def raw(identifier, data):
    return bytes([0]) + struct.pack("<I", identifier) + bytes([len(data)]) + bytes(data)


def n2k(dc, source, data):
    return bytes([2 | dc << 3, source, len(data)]) + bytes(data)


def request(name):
    return bytes([3, REQUESTS.index(name)])


def tick(steps):
    return bytes([4, steps])


def connected(on):
    return bytes([5 | on << 3])


def start(succeeds):
    return bytes([6 | succeeds << 3])


def compatible(on):
    return bytes([7 | on << 3])


def command(cmd, value, version=1, header=HEADER):
    return n2k(0, 40, list(struct.pack("<H", header)) + [version, cmd, value, 255, 255, 255])


identity = (gyro("Sg1", b"M9\0\0\0\0") + gyro("Sg2", [0x39, 0x30, 0x09, 0x0A, 5, 3, 192, 80])
            + gyro("Sg3", [1, 0, 0, 0, 0, 0, 0, 0]) + tick(1))
every_request = b"".join(request(r) for r in REQUESTS)

seeds = {
    "identity-and-node": identity + every_request + tick(25),
    "status-with-alarms": identity + gyro("Sg3", [2, 0x05, 2, 12, 40, 0, 0, 0x81]) + tick(10)
    + request("Status10ActiveFaults"),
    "every-message": identity + b"".join(gyro(name, [0x11 * (i + 1) & 0xFF, 0x80, 0x7F, 0xFF, 0, 1, 0xFE, 0x42])
                                         for i, name in enumerate(PGNS)) + tick(20) + every_request,
    "frames-of-the-wrong-shape": b"".join(gyro(name, [1, 2]) + gyro(name, [3] * 8, length=12)
                                          + gyro(name, [4] * 8, remote=True) + gyro(name, [5] * 8, standard=True)
                                          for name in PGNS) + raw(0x1FFFFFFF, [0xFF] * 8) + raw(0, []),
    "leds-and-night": identity + gyro("Sg9", [0, 0, 0, 0, 0, 0, 9, 0x05]) + gyro("Sg2", [1, 0, 9, 10, 5, 3, 192, 50])
    + gyro("Sg9", [0, 0, 0, 0, 0, 0, 9, 0x00]) + gyro("Sg9", [0, 0, 0, 0, 0, 0, 3, 0x05]) + tick(1),
    "control-box": gyro("FxNmeaLog1", [], source=0x30) + gyro("Sd1", b"FX1.23", source=0x30)
    + gyro("Sd3", [0, 0, 0, 0, 0, 0, 1], source=0x30) + gyro("Sd1", b"OTHER!", source=0x31) + tick(120),
    "service-tool": gyro("Sg28", [0x10, 0x27, 0x30, 0x75, 0xE8, 0x03, 0xF4, 0x07]) + tick(110),
    "gyro-commands": identity + command(1, 1) + command(1, 0) + command(1, 2) + gyro("Sg3", [2] + [0] * 7)
    + command(2, 0) + gyro("Sg3", [3] + [0] * 7) + command(2, 1) + command(3, 1) + command(4, 0)
    + command(17, 0) + command(9, 1) + command(1, 1, version=2) + command(1, 1, header=0x1234)
    + n2k(0, 40, [0xFD, 0x9F]),
    "batteries": b"".join(n2k(1, source, [0, 7, 0, soc, 0, 0, 0, 0, 0, 0, 0]) for source, soc in
                          ((10, 80), (11, 20), (12, 255), (10, 75))) + n2k(1, 13, [0, 1, 1])
    + tick(40) + tick(255) + tick(255),
    "history": identity + b"".join(gyro("Sg10", [5, i, 10 + i, i, 1]) for i in range(6)) + tick(3),
    "version-requests": gyro("Sd5", [0xF0, 0x1F, 0xFF]) + gyro("Sd5", [20, 0x1F, 0xFF])
    + gyro("Sd5", [0xF0, 0x00, 0xFF]) + gyro("Sd5", [0x33, 0x1F, 0xFF]),
    "software-versions": gyro("Sg2", [1, 0, 5, 10, 0, 0, 0xFF, 0xFF]) + gyro("Sg13", [1, 0, 0, 2, 0, 0, 3, 0])
    + gyro("Sg13New", [1, 0, 0, 2, 0, 0, 3, 0]) + gyro("Sg2", [1, 0, 9, 10, 0, 0, 0xFF, 0xFF])
    + gyro("Sg13New", [9, 9, 9, 8, 8, 8, 7, 7]) + gyro("Sg2", [1, 0, 100, 10, 0, 0, 0xFF, 0xFF])
    + gyro("Sg7", [20, 30, 0x10, 0x20, 40, 50, 0x10, 0x27]) + gyro("Sg21", [1, 0, 2, 0, 0x0F, 0x10, 0x27, 9]),
    "lost-and-back": identity + connected(0) + tick(1) + identity + start(0) + tick(11) + start(1) + tick(11)
    + connected(1),
    "inverter-text": identity + gyro("PfcInverter3", [0x80, 0xE9, 0xFF, 0x00, 0x41, 0x7F, 0x0A, 0xC3])
    + gyro("PfcInverter4", [0, 0, 0, 0, 7, 1, 2]) + request("GyroStatus14"),
    "incompatible": compatible(0) + identity + gyro("Sg4", [0, 0, 0x40, 0x7D, 0, 0, 0, 0]) + tick(1)
    + compatible(1) + gyro("Sg4", [0x10, 0, 0x40, 0x7D, 0x20, 0, 0x30, 0]) + tick(1),
}

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
