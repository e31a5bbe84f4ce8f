#!/usr/bin/env python3
"""Echo peer on the virtual CAN bus (stdlib only), used by the CAN driver's tests.

Joins IFNAME (default can0) and answers every frame with the same frame whose identifier is one
higher (same flags, same data). A frame carrying the data b"BAD" makes it send, instead, an error
frame, a datagram with length 12, a datagram of the wrong size and then a good frame 0x654321#"after",
so that the driver's handling of bad input can be watched.
"""
import argparse
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vcanbus import CAN_EFF_FLAG, CAN_ERR_FLAG, Frame, Port  # noqa: E402

RAW = struct.Struct("=IB3x8s")


def send_raw(port, raw):
    for name in os.listdir(port.folder):
        peer = os.path.join(port.folder, name)
        if name.endswith(".sock") and peer != port.path:
            try:
                port.sock.sendto(raw, peer)
            except OSError:
                pass


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ifname", nargs="?", default="can0", help="the port to join (default can0)")
    args = parser.parse_args()
    with Port(args.ifname) as port:
        while True:
            frame = port.recv(timeout=3600)
            if frame is None:
                continue
            if frame.data == b"BAD":
                send_raw(port, RAW.pack(CAN_ERR_FLAG | 0x4, 8, bytes(8)))
                send_raw(port, RAW.pack(CAN_EFF_FLAG | 0x111, 12, bytes(8)))
                send_raw(port, b"short")
                port.send(Frame(0x654321, b"after"))
                continue
            port.send(Frame(frame.can_id + 1, frame.data, frame.extended, frame.remote))


if __name__ == "__main__":
    main()
