#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_N2KFrames into corpus/fuzz_N2KFrames/ beside this file.

An input is a run of frames (4-byte identifier little-endian, a length byte, the data) and ticks (a
control byte with bit 7 set: time passes and the stack's periodic steps run). Seeds: an address claim,
a fast packet, a transport transfer (RTS/CTS and BAM) and group-function and ISO requests.
"""
import os
import struct
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_N2KFrames")
os.makedirs(out, exist_ok=True)
def frame(prio, pgn, dst, src, data):
    pf = (pgn >> 8) & 0xFF
    ps = dst if pf < 240 else pgn & 0xFF
    ident = prio << 26 | ((pgn >> 16) & 1) << 24 | pf << 16 | ps << 8 | src
    return struct.pack("<IB", ident, len(data)) + bytes(data)
tick = struct.pack("<IB", 0, 0x80 | 40)
seeds = {
    "claim": frame(6, 60928, 255, 19, [1, 2, 3, 4, 5, 6, 7, 8]) + tick,
    "fast": b"".join(frame(6, 127506, 255, 40, [0x20 | i] + ([9] if i == 0 else []) + [i] * (6 if i == 0 else 7)) for i in range(2)) + tick,
    "rts": frame(6, 60416, 19, 40, [16, 20, 0, 3, 255, 0x00, 0xED, 0x01]) + b"".join(frame(6, 60160, 19, 40, [n] + [n] * 7) for n in (1, 2, 3)) + tick,
    "bam": frame(6, 60416, 255, 40, [32, 13, 0, 2, 255, 0x00, 0xED, 0x01]) + frame(6, 60160, 255, 40, [1, 0, 0, 0xEE, 0, 255, 255, 255]) + frame(6, 60160, 255, 40, [2, 255, 255, 255, 1, 1, 0, 255]) + tick,
    "gf": frame(3, 126208, 19, 40, [0, 13, 1, 0x93, 0xF0, 0x01, 255, 255]) + frame(3, 126208, 19, 40, [1, 255, 255, 255, 255, 255, 1, 2]) + tick,
    "request": frame(6, 59904, 19, 40, [0x14, 0xF0, 0x01]) + frame(6, 59904, 255, 40, [0x86, 0xFF, 0x00]) + tick,
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
