#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_ModbusRequests into corpus/fuzz_ModbusRequests/ beside this file.

An input is what one client sends: Modbus TCP requests one after another (MBAP header, unit 1, PDU).
Seeds: a read of all 31 registers, pipelined reads, writes, coils, a write-and-read, a mask write, and
requests the server must refuse.
"""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_ModbusRequests")


def adu(tid, pdu):
    return struct.pack(">HHHB", tid, 0, len(pdu) + 1, 1) + pdu


seeds = {
    "read": adu(1, bytes([3, 0, 0, 0, 31])),
    "pipelined": b"".join(adu(i, bytes([3, 0, 0, 0, 1])) for i in range(25)),
    "write": adu(2, bytes([16, 0, 0, 0, 2, 4, 1, 2, 3, 4])),
    "coils": adu(3, bytes([15, 0, 0, 0, 9, 2, 255, 1])),
    "writeread": adu(4, bytes([23, 0, 0, 0, 1, 0, 2, 0, 1, 2, 0x12, 0x34])),
    "mask": adu(5, bytes([22, 0, 1, 0, 0xF2, 0, 0x25])),
    "bad": adu(6, bytes([3, 0, 0, 0, 200])) + adu(7, bytes([7])) + adu(8, bytes([0x2B, 14, 1])),
}

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
