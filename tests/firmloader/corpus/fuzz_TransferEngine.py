#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_TransferEngine into corpus/fuzz_TransferEngine/ beside this file.

Each seed is one transfer as fuzz_TransferEngine.cpp reads it: a role byte, the payload (u16 length and
bytes) and operations. Receiver seeds follow a good sender and stray from it (bad CRCs, a lost frame, a
wrong digest, timeouts, notices, refused writes, a hostile package); sender seeds follow a good receiver
and stray likewise.
"""
import io
import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fuzz_TransferEngine")

# Role byte: bit 0 sender; the fake tools' bits above it.
RECEIVER, SENDER = 0, 1
COPY_FAILS, UNZIP_FAILS, UNZIP_MAKES_SCRIPT, CHMOD_FAILS, SCRIPT_FAILS = 1, 2, 4, 8, 16
PGN_START = 0xFE4C


def role(side, tools=0):
    return bytes([side | tools << 1])


def payload(data):
    return struct.pack("<H", len(data)) + data


def op(code, flags=0, *args):
    return bytes([code | flags << 4, *args])


RAW, TIMEOUT, INTERRUPT, REFUSE = 0, 1, 2, 3
START, MD5, BLOCK = 4, 5, 6     # receiver
ANSWER, RESPONSE = 4, 5         # sender


def raw(pgn, data):
    return op(RAW, 0, pgn - PGN_START) + bytes(data + [0xFF] * (8 - len(data)))


def response(code, detail, block=None):
    if block is None:
        return op(RESPONSE, 1, code, detail)
    return op(RESPONSE, 0, code, detail) + struct.pack("<H", block)


def package(hostile=False):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as z:
        z.writestr(zipfile.ZipInfo("recovery/canUpdate.sh"), "#!/bin/sh\necho installed\n")
        z.writestr(zipfile.ZipInfo("payload.bin"), bytes(range(256)) * 5)
        if hostile:
            link = zipfile.ZipInfo("recovery/link")
            link.create_system = 3
            link.external_attr = 0o120777 << 16
            z.writestr(link, "/etc")
    return out.getvalue()


good = package()
blocks = (len(good) + 1023) // 1024
all_blocks = b"".join(op(BLOCK, 0, k) for k in range(blocks))
handshake = op(START) + op(MD5)

seeds = {
    "receive-install": role(RECEIVER, UNZIP_MAKES_SCRIPT) + payload(good) + handshake + all_blocks,
    "receive-install-md5-first": role(RECEIVER, UNZIP_MAKES_SCRIPT) + payload(good) + op(START)
    + op(MD5, 1) + all_blocks + op(INTERRUPT),
    "receive-script-fails": role(RECEIVER, UNZIP_MAKES_SCRIPT | SCRIPT_FAILS) + payload(good) + handshake
    + all_blocks,
    "receive-hostile-package": role(RECEIVER, UNZIP_MAKES_SCRIPT) + payload(package(True)) + handshake
    + b"".join(op(BLOCK, 0, k) for k in range(3)),
    "receive-bad-crc": role(RECEIVER) + payload(good) + handshake + op(BLOCK, 1, 0) * 3,
    "receive-lost-frame": role(RECEIVER) + payload(good) + handshake + op(BLOCK, 2, 0, 5)
    + op(BLOCK, 4, 0) + raw(PGN_START, [6, 1]) + op(BLOCK, 0, 1),
    "receive-wrong-digest": role(RECEIVER) + payload(good) + op(START) + op(MD5, 2) + all_blocks,
    "receive-half-digest": role(RECEIVER) + payload(good) + op(START) + op(MD5, 4) + op(TIMEOUT),
    "receive-header-timeout": role(RECEIVER) + payload(good) + handshake + op(BLOCK, 8, 0) + op(TIMEOUT),
    "receive-next-block-timeout": role(RECEIVER) + payload(good) + handshake + op(BLOCK, 0, 0) + op(TIMEOUT),
    "receive-refused-answers": role(RECEIVER) + payload(good) + op(REFUSE, 2) + handshake + all_blocks,
    "receive-huge-size": role(RECEIVER) + payload(good) + op(START, 1) + struct.pack("<I", 0xFFFFFFFF)
    + op(START) + op(MD5) + raw(PGN_START, [6, 3]),
    "send-install": role(SENDER) + payload(bytes(i * 7 % 251 for i in range(2500)))
    + op(ANSWER) * 5 + response(2, 3) + response(4, 0),
    "send-install-fails": role(SENDER) + payload(good) + op(ANSWER) * 4 + response(2, 3) + response(4, 2),
    "send-bad-crc": role(SENDER) + payload(good) + op(ANSWER) * 2 + response(3, 1) * 3,
    "send-md5-missing": role(SENDER) + payload(good) + op(ANSWER) + response(2, 1, 0),
    "send-timeouts": role(SENDER) + payload(good) + op(ANSWER) + op(TIMEOUT) + op(ANSWER) + op(TIMEOUT),
    "send-after-last-block": role(SENDER) + payload(good) + op(ANSWER) * 4 + op(TIMEOUT) + op(TIMEOUT),
    "send-refused-block": role(SENDER) + payload(good) + op(ANSWER) + op(REFUSE, 0) + op(ANSWER),
    "send-block-timeout-answer": role(SENDER) + payload(good) + op(ANSWER) * 2 + response(8, 0xFF, 0xFFFF)
    + response(5, 0xFF, 1) + op(ANSWER) * 2,
    "send-empty": role(SENDER) + payload(b""),
    "send-copy-fails": role(SENDER, COPY_FAILS) + payload(good),
}

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
