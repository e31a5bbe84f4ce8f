#!/usr/bin/env python3
"""Plays a chart plotter on the NMEA 2000 bus (can1 of the virtual CAN bus; Python stdlib plus node).

It claims an address, requests the display's PGNs, sends gyro commands (PGN 61184) and battery status
(PGN 127506), and prints one JSON line per message the display sends: the display's proprietary gyro
PGNs decoded here from their tables, standard PGNs (heartbeat, product information, address claim)
decoded by canboatjs (tools/gyrolink/n2k_decode.js under node).

Control lines on standard input:
  command 1 2          gyro command: command number and value (1 power: 0 off, 1 on, 2 remote start;
                       2 stabilise; 3 flywheel speed; 4 clear active fault; 17 dial side)
  battery 81 [type]    DC Detailed Status with this state of charge (type 0 battery)
  request 65414        ISO request for a PGN of the display
  heartbeat-request    group-function request (126208) for the display's heartbeat
  quit
"""
import argparse
import json
import os
import select
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vcanbus import Frame, Port  # noqa: E402


PGN_ISO_REQUEST = 59904
PGN_ADDRESS_CLAIM = 60928
PGN_GYRO_COMMAND = 61184
PGN_DC_STATUS = 127506
PGN_GROUP_FUNCTION = 126208
PGN_HEARTBEAT = 126993
FAST_PACKET = {126208, 126996, 126464, 130964, 130967, 130968, 127506, 126998}
MANUFACTURER_CODE = 2045
HEADER = (MANUFACTURER_CODE & 0x7FF) | (3 << 11) | (4 << 13)
NA16 = 0xFFFF
DISPLAY_FUNCTION = 180  # device function in the display's NAME


def say(obj):
    sys.stdout.write((obj if isinstance(obj, str) else json.dumps(obj, sort_keys=True)) + "\n")
    sys.stdout.flush()


def split_id(can_id):
    prio = (can_id >> 26) & 7
    dp = (can_id >> 24) & 1
    pf = (can_id >> 16) & 0xFF
    ps = (can_id >> 8) & 0xFF
    src = can_id & 0xFF
    if pf < 240:
        return prio, (dp << 16) | (pf << 8), ps, src
    return prio, (dp << 16) | (pf << 8) | ps, 255, src


def make_id(prio, pgn, dst, src):
    pf = (pgn >> 8) & 0xFF
    if pf < 240:
        pgn = (pgn & 0x1FF00) | dst
    return (prio << 26) | (pgn << 8) | src


def text(field):
    return field.split(b"\0", 1)[0].decode("utf-8", "replace")


def angle(raw):
    value = struct.unpack("<h", raw)[0]
    return None if value == 0x7FFF else round(value * 0.0057, 4)


# Decoders of the display's proprietary gyro PGNs (after the two header bytes).
def gyro_status1(d):
    s = d[2]
    return {"powerAvailable": s & 1, "running": (s >> 1) & 1, "stabilisationAvailable": (s >> 2) & 1,
            "stabilising": (s >> 3) & 1, "progressBar": (s >> 4) & 1, "remoteStartAvailable": (s >> 5) & 1,
            "remoteStartActive": (s >> 6) & 1, "alarm": (s >> 7) & 1, "roll": angle(d[4:6]), "angle": angle(d[6:8])}


def gyro_status2(d):
    return {"speedMode": d[2] & 0x0F, "driveTemperature": None if d[3] == 127 else d[3] - 40,
            "motorCurrent": None if d[4] == 127 else d[4] - 125, "motorSpeedPercent": d[5],
            "motorSpeed": struct.unpack("<H", d[6:8])[0]}


def gyro_status3(d):
    return {"batteryShown": d[2] & 1, "dialRight": (d[2] >> 1) & 1, "batterySegments": d[6] >> 4,
            "supplyVoltage": None if d[7] == 0xFF else d[7] / 10.0}


def gyro_status4(d):
    run, sea, vacuum = struct.unpack("<HHH", d[2:8])
    return {"runHours": run, "seaHours": sea, "enclosureVacuum": vacuum}


def status10(d):
    word = struct.unpack("<H", d[2:4])[0]
    n = d[6]
    return {"code": None if word == NA16 else word >> 4, "class": None if word == NA16 else word & 0x0F,
            "description": d[7:7 + n].decode("latin-1")}


def gyro_status13(d):
    top, quiet, transit = struct.unpack("<HHH", d[2:8])
    return {"maximumSpeed": top, "quietSpeed": quiet, "transitSpeed": transit}


def gyro_status14(d):
    return {"tcml": struct.unpack("<H", d[2:4])[0], "gyroVersion": text(d[4:14]), "displayVersion": text(d[14:24]),
            "inverterSoftware": text(d[24:34]), "inverterVersion": text(d[34:44]), "imuVersion": text(d[44:54])}


PROPRIETARY = {65412: gyro_status1, 65413: gyro_status2, 65414: gyro_status3, 65415: gyro_status4,
               130964: status10, 130967: gyro_status13, 130968: gyro_status14}


class Decoder:
    """canboatjs under node, fed whole messages; absent node or canboatjs only loses the standard PGNs."""

    def __init__(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gyrolink", "n2k_decode.js")
        try:
            self.proc = subprocess.Popen(["node", script], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         text=True, bufsize=1)
        except OSError as e:
            say("canboatjs decoder unavailable: %s" % e)
            self.proc = None

    def feed(self, prio, pgn, src, dst, data):
        if self.proc is None:
            return
        line = "2026-01-01T00:00:00.000Z,%d,%d,%d,%d,%d,%s\n" % (prio, pgn, src, dst, len(data),
                                                                ",".join("%02x" % b for b in data))
        try:
            self.proc.stdin.write(line)
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            self.proc = None

    def fileno(self):
        return self.proc.stdout.fileno()

    def close(self):
        if self.proc:
            self.proc.terminate()
            self.proc.wait(2)


class Plotter:
    def __init__(self, args):
        self.args = args
        self.port = Port(args.interface, args.bus)
        self.address = args.address
        self.display = None
        self.fast = {}
        self.fast_seq = 0
        self.decoder = Decoder()

    def send(self, prio, pgn, dst, data):
        if pgn in FAST_PACKET:
            seq = (self.fast_seq & 7) << 5
            self.fast_seq += 1
            chunks = [bytes([seq, len(data)]) + data[:6]]
            rest, counter = data[6:], 1
            while rest:
                chunks.append(bytes([seq | counter]) + rest[:7])
                rest, counter = rest[7:], counter + 1
            for chunk in chunks:
                self.port.send(Frame(make_id(prio, pgn, dst, self.address), chunk.ljust(8, b"\xff")))
        else:
            self.port.send(Frame(make_id(prio, pgn, dst, self.address), data.ljust(8, b"\xff")))

    def claim(self):
        name = (12345 & 0x1FFFFF) | (MANUFACTURER_CODE << 21) | (120 << 40) | (120 << 49) | (4 << 60) | (1 << 63)
        self.send(6, PGN_ADDRESS_CLAIM, 255, struct.pack("<Q", name))
        say("claimed %d" % self.address)

    def request(self, pgn, dst=None):
        dst = self.display if dst is None else dst
        self.send(6, PGN_ISO_REQUEST, 255 if dst is None else dst, struct.pack("<I", pgn)[:3])

    def heartbeat_request(self):
        # Request (function 0) for 126993, interval and offset unchanged, no parameter pairs.
        data = bytes([0]) + struct.pack("<I", PGN_HEARTBEAT)[:3] + b"\xff" * 6 + bytes([0])
        self.send(3, PGN_GROUP_FUNCTION, 255 if self.display is None else self.display, data)

    def command(self, cmd, value):
        data = struct.pack("<HBBB", HEADER, 1, cmd, value) + b"\xff\xff\xff"
        self.send(6, PGN_GYRO_COMMAND, 255 if self.display is None else self.display, data)

    def battery(self, soc, dc_type=0):
        data = bytes([0, 0, dc_type, soc, 100]) + struct.pack("<HHH", 0xFFFF, 0xFFFF, 0xFFFF)
        self.send(6, PGN_DC_STATUS, 255, data)

    def message(self, prio, pgn, dst, src, data):
        if pgn == PGN_ADDRESS_CLAIM and src != self.address and len(data) == 8:
            name = struct.unpack("<Q", data)[0]
            if (name >> 40) & 0xFF == DISPLAY_FUNCTION and self.display != src:
                self.display = src
                say("display %d" % src)
        if pgn in PROPRIETARY:
            if len(data) >= 2 and struct.unpack("<H", data[:2])[0] == HEADER:
                try:
                    say({"pgn": pgn, "src": src, "fields": PROPRIETARY[pgn](data)})
                except (IndexError, struct.error) as e:
                    say("bad PGN %d from %d: %s" % (pgn, src, e))
            return
        if src != self.address:
            self.decoder.feed(prio, pgn, src, dst, data)

    def frame(self, frame):
        if not frame.extended or frame.remote:
            return
        prio, pgn, dst, src = split_id(frame.can_id)
        if src == self.address:
            return
        d = frame.data
        if pgn not in FAST_PACKET:
            self.message(prio, pgn, dst, src, d)
            return
        key = (src, pgn)
        seq, counter = d[0] >> 5, d[0] & 0x1F
        if counter == 0:
            self.fast[key] = [seq, d[1], bytearray(d[2:]), 1]
        elif key in self.fast and self.fast[key][0] == seq and self.fast[key][3] == counter:
            self.fast[key][2] += d[1:]
            self.fast[key][3] += 1
        else:
            self.fast.pop(key, None)
            return
        _, total, buf, _ = self.fast[key]
        if len(buf) >= total:
            del self.fast[key]
            self.message(prio, pgn, dst, src, bytes(buf[:total]))

    def control(self, line):
        words = line.split()
        if not words:
            return True
        if words[0] == "command":
            self.command(int(words[1]), int(words[2]))
        elif words[0] == "battery":
            self.battery(int(words[1]), int(words[2]) if len(words) > 2 else 0)
        elif words[0] == "request":
            self.request(int(words[1]))
        elif words[0] == "heartbeat-request":
            self.heartbeat_request()
        elif words[0] == "quit":
            return False
        else:
            say("unknown command: %s" % line.strip())
            return True
        say("ok %s" % line.strip())
        return True

    def run(self):
        self.claim()
        stdin_open = True
        while True:
            waits = [self.port.sock] + ([sys.stdin] if stdin_open else [])
            if self.decoder.proc is not None:
                waits.append(self.decoder)
            ready, _, _ = select.select(waits, [], [], 1.0)
            if self.decoder in ready:
                line = self.decoder.proc.stdout.readline()
                if line:
                    say(line.strip())
                else:
                    say("canboatjs decoder stopped")
                    self.decoder.proc = None
            if sys.stdin in ready:
                line = sys.stdin.readline()
                if not line:
                    stdin_open = False
                elif not self.control(line):
                    return
            if self.port.sock in ready:
                for frame in self.port.pending():
                    self.frame(frame)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bus", help="bus folder (default $HELMPANEL_CAN_BUS)")
    p.add_argument("--interface", default="can1")
    p.add_argument("--address", type=int, default=35)
    args = p.parse_args()
    plotter = Plotter(args)
    try:
        plotter.run()
    except KeyboardInterrupt:
        pass
    finally:
        plotter.decoder.close()
        plotter.port.close()


if __name__ == "__main__":
    main()
