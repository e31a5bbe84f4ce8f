#!/usr/bin/env python3
"""Plays the gyro controller on can0 of the virtual CAN bus (stdlib only).

It sends the gyro's status messages (identity, heartbeat, roll and the rest), answers the display's
requests, follows its power and stabilise commands through spool-up (run, then stabilise off once the
flywheel reaches 80 %, when stabilisation becomes available), and prints one line per display command it
receives and one per change of its operational mode, so that tests and people can watch the link.

Control lines on standard input (one per line):
  alarms 12 40      set the active alarms (up to five codes); "alarms" alone clears them
  silence / resume  stop or restart every transmission (the display then loses the gyro)
  version 9 5       report another software version (9.5 is incompatible); "version" alone returns to
                    the version it started with (--version, 10.9 unless given)
  mode 2            force an operational mode
  flywheel 80       put the flywheel at 80 % of full speed at once; with --spool-seconds 0 it stays there,
                    so that a test, not the clock, decides when stabilisation becomes available
  roll 4.5          hold the roll at 4.5 degrees ("roll" alone returns to the swell)
  battery 1         report that the gyro shows the battery ("battery 0" hides it)
  request-version   ask the display for its firmware digest
  history 12:100 40:250   load the fault history (code:run hours records)
  hold-service 1    take service commands (overrides, latch) without carrying them out; 0 carries them
                    out again; the gyro keeps reporting what it did before
  quit
Each line is answered with "ok ...", "unknown command: ..." or "bad command: ... (why)"; a bad line
changes nothing.

What it prints: every line by default. With --terse, the frames the display sends over and over (its
battery frame while unchanged, the information screen's requests) go only to the --log file, so that
standard output keeps the replies and the events: a request the display sent (power, stabilise, lights,
latch, service), a change of the battery it reports, and the gyro's own changes of operational mode.

Replay mode (--replay N) sends N roll frames at --rate frames per second, a counter in the target
speed field, and exits; the benchmark uses it.
"""
import argparse
import math
import os
import select
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vcanbus import Frame, Port  # noqa: E402


# Message table: name -> PGN. Identifiers are 0x18000000 | PGN << 8 | sender.
PGN = {
    "SD1": 0xFF00, "SD2": 0xFF01, "SD3": 0xFF02, "SG1": 0xFF03, "SG2": 0xFF04, "SG3": 0xFF05,
    "SG4": 0xFF06, "SG5": 0xFF07, "SG6": 0xFF08, "SG7": 0xFF09, "SG8": 0xFF0A, "SG9": 0xFF0B,
    "SG10": 0xFF0C, "SG11": 0xFF0D, "SG13": 0xFF0F, "SG19": 0xFF15, "SG20": 0xFF16, "SG21": 0xFF17,
    "SD4": 0xFF1D, "SD5": 0xFF1E, "DisplayVersion": 0xFF1F, "PFCInverter3": 0xFF22,
    "PFCInverter4": 0xFF23, "Inverter8": 0xFF27, "NGTest5": 0xFF35, "SG13New": 0xFF39, "DC1": 0xFF52,
    "IMU2": 0xFE02,
}
NAME_OF = {v: k for k, v in PGN.items()}
# Periodic messages: name -> period in seconds.
PERIODS = {"SG3": 0.2, "SG4": 0.1, "SG5": 1.0, "SG6": 0.5, "SG7": 1.0, "SG8": 1.0, "SG9": 0.5,
           "SG11": 5.0, "SG13": 2.0, "SG19": 2.0, "SG20": 5.0, "SG21": 2.0, "SG1": 5.0, "SG2": 5.0,
           "PFCInverter4": 5.0, "Inverter8": 2.0, "IMU2": 5.0}

MODE_STOP, MODE_RUN, MODE_STAB_ON, MODE_STAB_OFF = 0, 1, 2, 3
MODE_NAMES = {MODE_STOP: "stop", MODE_RUN: "run", MODE_STAB_ON: "stabilising", MODE_STAB_OFF: "stabilise off"}
ROLL_STEP = 0.0057  # degrees per step of the SG4 roll field, which starts at -180
MAX_SPEED = 9500
STABILISE_READY_PERCENT = 80  # from this flywheel speed stabilisation is available (stabilise off)
QUIET_SPEED = 7800


def roll_raw(degrees):
    """The SG4 roll field for `degrees`, the step away from zero: the display rounds half away from zero,
    so a typed 4.5 shows as 5 (4.5033), where the nearest step (4.4976) would show 4."""
    steps = (degrees + 180.0) / ROLL_STEP
    if degrees > 0:
        return math.ceil(steps)
    if degrees < 0:
        return math.floor(steps)
    return round(steps)


def mode_name(mode):
    return MODE_NAMES.get(mode, "mode %d" % mode)


def ident(pgn_name, source):
    return 0x18000000 | (PGN[pgn_name] << 8) | source


def u16(v):
    return struct.pack("<H", int(v) & 0xFFFF)


class Gyro:
    def __init__(self, args):
        self.args = args
        self.model_string = args.model_string.encode("latin-1")[:6].ljust(6, b"\0")
        self.serial = args.serial
        self.prefix = args.serial_prefix
        self.digit = args.serial_digit
        self.major, self.minor = args.version
        self.model = args.model
        self.alarms = []
        self.mode = MODE_STOP
        self.speed = 0.0
        self.target = 0
        self.fixed_roll = None
        self.battery = args.battery
        self.led = 60
        self.led_sync = 1
        self.night = 0
        self.silent = False
        self.history = []
        self.speed_mode = 0
        # Service overrides (0 normal, 1 override) and the flywheel latch (0 released, 1 engaged).
        self.brake = 0
        self.glycol = 0
        self.seawater = 0
        self.latch = 0
        self.hold_service = False
        self.start = time.monotonic()

    # --- encoders (from the message tables, independently of the display's code) ---
    def sg1(self):
        return self.model_string + b"\xff\xff"

    def sg2(self):
        prefix = 255 if self.prefix is None else self.prefix
        led = self.led if self.model == 9 else 255
        return u16(self.serial) + bytes([self.major, self.minor, 255, 0xF0 | (self.digit & 0x0F), prefix, led])

    def sg3(self):
        codes = (self.alarms + [0] * 5)[:5]
        b0 = (self.mode << 4) | (self.brake << 2) | self.glycol
        b1 = (self.seawater << 6) | (1 << 4) | min(len(self.alarms), 5)
        b7 = (1 << 7) | ((1 if self.battery else 0) << 6) | (0 << 4) | (0 << 2) | 0
        return bytes([b0, b1] + codes + [b7])

    def roll_degrees(self):
        if self.fixed_roll is not None:
            return self.fixed_roll
        t = time.monotonic() - self.start
        amplitude = 2.0 if self.mode == MODE_STAB_ON else 8.0
        return amplitude * math.sin(2 * math.pi * t / 8.0)

    def sg4(self, counter=None):
        raw = roll_raw(self.roll_degrees())
        target = self.target if counter is None else counter
        return u16(target) + u16(raw) + u16(MAX_SPEED) + u16(MAX_SPEED * 0.6)

    def sg5(self):
        return u16(1234) + u16(987) + u16(55) + u16(66)

    def percent(self):
        return int(100 * self.speed / MAX_SPEED)

    def sg6(self):
        current = (12.5 + 100) * 100 if self.speed > 0 else 100 * 100
        return bytes([0xFC | self.latch]) + u16(self.speed) + u16(current) + bytes([self.percent(), 3, 245])

    def sg7(self):
        return bytes([40 + 35, 40 + 36]) + u16(0x0123) + bytes([int(25 / 0.3333), 40 + 30]) + u16(QUIET_SPEED)

    def sg8(self):
        return bytes([0xFF, 34, 51, 17, 0xFF, 0xFF]) + u16(120)

    def sg9(self):
        angle = int(round((self.roll_degrees() * 2 + 90) * 10))
        rate = lambda v: int(round((v + 30) / 0.25)) & 0xFF  # noqa: E731
        b6 = (self.speed_mode << 6) | ((self.model & 0x0F) << 2)
        b7 = (self.night << 6) | (self.led_sync << 4) | 0x0F
        return u16(angle) + bytes([125 + 3, rate(1.5), rate(-0.5), rate(0.25), b6, b7])

    def sg11(self):
        return struct.pack("<II", 0x12345678, 0x9ABCDEF0)

    def sg13(self):
        return struct.pack("<I", 17)[:3] + struct.pack("<I", 23)[:3] + u16(2)

    def sg19(self):
        return bytes([0xFF] * 4 + [150, 75])

    def sg20(self):
        return u16(500) + u16(40) + u16(3) + u16(1)

    def sg21(self):
        return u16(0) + u16(0) + bytes([20, 0xFF, 150, 0x10])

    def pfc_inverter3(self):
        return b"INV-2.31"

    def pfc_inverter4(self):
        return bytes([0xFF] * 4 + [7, 2, 31, 0xFF])

    def inverter8(self):
        return bytes([0xFF] * 5 + [struct.pack("b", 31)[0], 0xFF, 0xFF])

    def imu2(self):
        return bytes([0xFF, 0xFF, 0xFF, 3, 14, 0xFF, 0xFF, 0xFF])

    def sg10(self, record):
        count = len(self.history)
        if record < count:
            code, hours = self.history[record]
        else:
            code, hours = 255, 0
        return bytes([count, record, code & 0xFF]) + u16(hours) + b"\xff\xff\xff"

    def payload(self, name):
        if name == "SG13" and self.major == 10 and self.minor >= 9:
            name = "SG13New"
        builder = {
            "SG1": self.sg1, "SG2": self.sg2, "SG3": self.sg3, "SG4": self.sg4, "SG5": self.sg5,
            "SG6": self.sg6, "SG7": self.sg7, "SG8": self.sg8, "SG9": self.sg9, "SG11": self.sg11,
            "SG13": self.sg13, "SG13New": self.sg13, "SG19": self.sg19, "SG20": self.sg20,
            "SG21": self.sg21, "PFCInverter3": self.pfc_inverter3, "PFCInverter4": self.pfc_inverter4,
            "Inverter8": self.inverter8, "IMU2": self.imu2,
        }[name]
        return name, builder()

    # --- behaviour ---
    def step(self, dt):
        spool = self.args.spool_seconds
        if spool > 0:
            if self.mode == MODE_STOP:
                self.speed = max(0.0, self.speed - MAX_SPEED * dt / spool)
            else:
                self.speed = min(float(MAX_SPEED), self.speed + MAX_SPEED * dt / spool)
        self.target = MAX_SPEED if self.mode != MODE_STOP else 0
        if self.mode == MODE_RUN and self.percent() >= STABILISE_READY_PERCENT:
            self.mode = MODE_STAB_OFF

    def on_sd2(self, d):
        power, stab = d[3] >> 6, (d[3] >> 4) & 3
        speed_mode, remote = d[7] >> 6, d[7] & 3
        brake, glycol, seawater, incursion = (d[3] >> 2) & 3, d[3] & 3, d[4] >> 6, (d[7] >> 2) & 3
        say("SD2 power=%d stabilise=%d speedmode=%d remote=%d data=%s brake=%d glycol=%d seawater=%d "
            "incursion=%d" % (power, stab, speed_mode, remote, d.hex().upper(), brake, glycol, seawater,
                              incursion))
        if not self.hold_service:
            for name, value in (("brake", brake), ("glycol", glycol), ("seawater", seawater)):
                if value in (0, 1):
                    setattr(self, name, value)
        if power == 0:
            self.mode = MODE_STOP
        elif power == 1 and self.mode == MODE_STOP:
            self.mode = MODE_RUN
        if stab == 1 and self.mode in (MODE_RUN, MODE_STAB_OFF) and self.percent() >= STABILISE_READY_PERCENT:
            self.mode = MODE_STAB_ON
        elif stab == 0 and self.mode == MODE_STAB_ON:
            self.mode = MODE_STAB_OFF
        if speed_mode in (0, 1):
            self.speed_mode = speed_mode


class Output:
    """Where the peer's lines go: standard output (after a prefix) and a log file, which gets every line."""

    def __init__(self):
        self.terse = False
        self.prefix = ""
        self.log = None

    def line(self, text, chatter=False):
        if self.log:
            self.log.write(text + "\n")
            self.log.flush()
        if not (chatter and self.terse):
            sys.stdout.write(self.prefix + text + "\n")
            sys.stdout.flush()


OUTPUT = Output()


def say(text):
    """A reply or an event: always shown."""
    OUTPUT.line(text)


def chatter(text):
    """A frame the display sends over and over: shown unless terse, always logged."""
    OUTPUT.line(text, chatter=True)


class Peer:
    def __init__(self, args):
        self.args = args
        self.gyro = Gyro(args)
        self.port = Port(args.interface, args.bus)
        self.start = time.monotonic()
        self.ticks = {name: 0 for name in PERIODS}  # the next send of each message is its tick-th
        self.shown_mode = self.gyro.mode
        self.last_dc1 = None

    def send(self, name, data):
        if self.gyro.silent:
            return
        self.port.send(Frame(ident(name, self.args.address), data))

    def due_ms(self, name):
        """When the message's next send is due, in whole milliseconds from the start."""
        return self.ticks[name] * round(PERIODS[name] * 1000)

    def next_due(self):
        return self.start + min(self.due_ms(name) for name in PERIODS) / 1000

    def send_due(self, now):
        """Sends every periodic message that is due, together, as the gyro's scheduler does at its tick.
        A message's n-th send is due n periods after the start (counted in whole milliseconds), so
        messages whose periods divide each other fall on the same ticks; one that fell a whole period
        behind skips the ticks it missed."""
        elapsed_ms = (now - self.start) * 1000
        due = [name for name in PERIODS if elapsed_ms >= self.due_ms(name)]
        for name in due:
            period_ms = round(PERIODS[name] * 1000)
            self.ticks[name] = max(self.ticks[name] + 1, math.floor(elapsed_ms / period_ms) + 1)
        if due and not self.gyro.silent:
            payloads = [self.gyro.payload(name) for name in due]
            self.port.send_all([Frame(ident(name, self.args.address), data) for name, data in payloads])

    def handle(self, frame):
        if not frame.extended or frame.remote:
            return
        pgn = (frame.can_id >> 8) & 0x1FFFF
        name = NAME_OF.get(pgn)
        d = frame.data
        if name == "SD2" and len(d) == 8:
            self.gyro.on_sd2(d)
        elif name == "SD3" and len(d) >= 5:
            self.on_request(d[0], d[1] | (d[2] << 8), d[3], d[4] >> 6, frame.can_id & 0xFF)
        elif name == "SD4" and len(d) >= 2:
            say("SD4 level=%d sync=%d night=%d" % (d[0], d[1] & 3, (d[1] >> 2) & 3))
            if d[0] != 255:
                self.gyro.led = min(d[0], 100)
            if d[1] & 3 in (0, 1):
                self.gyro.led_sync = d[1] & 3
            if (d[1] >> 2) & 3 in (0, 1):
                self.gyro.night = (d[1] >> 2) & 3
        elif name == "SD5" and len(d) >= 1:
            say("SD5 value=0x%02X" % d[0])
            if d[0] & 3 in (0, 1) and not self.gyro.hold_service:  # the latch; 3 is the angle sensor's
                self.gyro.latch = d[0] & 3
        elif name == "NGTest5" and len(d) == 8:
            say("NGTest5 data=%s" % d.hex().upper())
        elif name == "DC1" and len(d) >= 2:
            # Sent every second while the battery is shown: news only when what it reports changed.
            (say if self.last_dc1 != d[:2] else chatter)("DC1 soc=%d cutoff=%d" % (d[0], d[1]))
            self.last_dc1 = d[:2]
        elif name == "DisplayVersion" and len(d) == 8:
            say("DisplayVersion tag=%d digest=%s" % (d[0], d[1:].hex()))
        elif name == "SD1" and len(d) == 8 and not getattr(self, "_seen_display", False):
            self._seen_display = True
            say("SD1 display version %d.%d.%d" % (d[2], d[3], d[4]))

    def on_request(self, target, pgn, record, flag, source):
        if target != 0xF0 and source != 0:
            return
        name = NAME_OF.get(pgn)
        if name == "SG10":
            if flag == 1:
                say("SD3 clear history")
                self.gyro.history = []
            else:
                self.send("SG10", self.gyro.sg10(record))
            return
        if name == "PFCInverter3" and source != 0:
            return
        if name in ("SG1", "SG2", "PFCInverter3"):
            # Several a second while the information screen is shown.
            chatter("SD3 request %s" % name)
            self.send(*self.gyro.payload(name))

    def command(self, line):
        """Carries out one control line; False for "quit". A line that cannot be carried out is reported
        and changes nothing."""
        words = line.split()
        if not words:
            return True
        cmd, rest = words[0], words[1:]
        if cmd == "quit":
            return False
        action = COMMANDS.get(cmd)
        if action is None:
            say("unknown command: %s" % line.strip())
            return True
        try:
            action(self, rest)
        except IndexError:
            say("bad command: %s (a value is missing)" % line.strip())
            return True
        except ValueError as error:
            say("bad command: %s (%s)" % (line.strip(), error))
            return True
        say("ok %s" % line.strip())
        return True

    def run(self):
        say("gyro peer on %s address %d" % (self.args.interface, self.args.address))
        stdin_open = not self.args.no_stdin
        pending = b""
        last = time.monotonic()
        while True:
            now = time.monotonic()
            self.gyro.step(now - last)
            self.show_mode()
            last = now
            self.send_due(now)
            waits = [self.port.sock] + ([sys.stdin] if stdin_open else [])
            timeout = max(0.0, self.next_due() - time.monotonic())
            ready, _, _ = select.select(waits, [], [], timeout)
            if sys.stdin in ready:
                # Read what is there, not a line: select() does not see lines left in a file's buffer.
                chunk = os.read(sys.stdin.fileno(), 4096)
                if not chunk:
                    stdin_open = False
                pending += chunk
                while b"\n" in pending or (pending and not chunk):
                    line, _, pending = pending.partition(b"\n")
                    if not self.command(line.decode("utf-8", "replace")):
                        return
                    self.show_mode()
            if self.port.sock in ready:
                for frame in self.port.pending():
                    self.handle(frame)
                    self.show_mode()

    def show_mode(self):
        """Says when the gyro's operational mode changed (a command, the spool-up, a typed mode)."""
        if self.gyro.mode != self.shown_mode:
            say("mode %s (was %s)" % (mode_name(self.gyro.mode), mode_name(self.shown_mode)))
            self.shown_mode = self.gyro.mode

    def replay(self, count, rate):
        """Sends `count` roll frames at `rate` per second (counter in the target-speed field)."""
        period = 1.0 / rate
        start = time.monotonic()
        for i in range(count):
            due = start + i * period
            delay = due - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            self.port.send(Frame(ident("SG4", self.args.address), self.gyro.sg4(counter=(i + 1) & 0xFFFF)))
        say("replayed %d frames in %.3f s, overruns %d" % (count, time.monotonic() - start, self.port.overruns))


def byte(text):
    value = int(text)
    if not 0 <= value <= 255:
        raise ValueError("%d is not a byte" % value)
    return value


def degrees(text):
    value = float(text)
    if not -180.0 <= value <= 180.0:
        raise ValueError("%s is not an angle from -180 to 180" % text)
    return value


def history_record(text):
    if text.count(":") != 1:
        raise ValueError("%s is not a code:hours record" % text)
    code, hours = text.split(":")
    hours = int(hours)
    if not 0 <= hours <= 0xFFFF:
        raise ValueError("%d run hours do not fit 16 bits" % hours)
    return byte(code), hours


def set_alarms(peer, words):
    peer.gyro.alarms = [byte(w) for w in words][:5]


def set_version(peer, words):
    if len(words) not in (0, 2):
        raise ValueError("give major and minor, or nothing for the version it started with")
    peer.gyro.major, peer.gyro.minor = (byte(words[0]), byte(words[1])) if words else peer.args.version
    peer.send(*peer.gyro.payload("SG2"))


def set_mode(peer, words):
    mode = int(words[0])
    if not 0 <= mode <= 15:
        raise ValueError("modes are 0 to 15")
    peer.gyro.mode = mode


def set_flywheel(peer, words):
    percent = int(words[0])
    if not 0 <= percent <= 100:
        raise ValueError("give a percentage from 0 to 100")
    peer.gyro.speed = MAX_SPEED * percent / 100


def set_flag(value):
    if value not in ("0", "1"):
        raise ValueError("give 0 or 1")
    return value == "1"


# Control lines: word -> action(peer, remaining words). Actions check every value before they change
# anything, so that a bad line leaves the gyro as it was.
COMMANDS = {
    "alarms": set_alarms,
    "silence": lambda peer, words: setattr(peer.gyro, "silent", True),
    "resume": lambda peer, words: setattr(peer.gyro, "silent", False),
    "version": set_version,
    "mode": set_mode,
    "flywheel": set_flywheel,
    "roll": lambda peer, words: setattr(peer.gyro, "fixed_roll", degrees(words[0]) if words else None),
    "battery": lambda peer, words: setattr(peer.gyro, "battery", set_flag(words[0])),
    "hold-service": lambda peer, words: setattr(peer.gyro, "hold_service", set_flag(words[0])),
    "history": lambda peer, words: setattr(peer.gyro, "history", [history_record(w) for w in words][:32]),
    "request-version": lambda peer, words: peer.send("SD5", bytes([0xF0]) + u16(PGN["DisplayVersion"])
                                                     + b"\xff" * 5),
}


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bus", help="bus folder (default $HELMPANEL_CAN_BUS)")
    p.add_argument("--interface", default="can0")
    p.add_argument("--address", type=int, default=1, help="the gyro controller's source address")
    p.add_argument("--model-string", default="X40")
    p.add_argument("--model", type=int, default=9, help="model number (9 has LEDs)")
    p.add_argument("--serial", type=int, default=1234)
    p.add_argument("--serial-prefix", type=int, default=19)
    p.add_argument("--serial-digit", type=int, default=2)
    p.add_argument("--version", type=lambda s: tuple(int(x) for x in s.split(".")), default=(10, 9))
    p.add_argument("--battery", action="store_true", help="the gyro shows the battery state of charge")
    p.add_argument("--spool-seconds", type=float, default=20.0,
                   help="from standstill to full speed and back; 0: only flywheel lines move the flywheel")
    p.add_argument("--no-stdin", action="store_true", help="ignore standard input")
    p.add_argument("--replay", type=int, default=0, help="send this many roll frames and exit")
    p.add_argument("--rate", type=float, default=1000.0, help="replay rate in frames per second")
    p.add_argument("--start-delay", type=float, default=0.0, help="seconds to wait before replaying")
    p.add_argument("--terse", action="store_true",
                   help="standard output without the frames the display repeats (see above)")
    p.add_argument("--log", help="a file that gets every line, appended")
    p.add_argument("--prefix", default="", help="put before each line on standard output")
    args = p.parse_args()
    OUTPUT.terse, OUTPUT.prefix = args.terse, args.prefix
    if args.log:
        OUTPUT.log = open(args.log, "a", encoding="utf-8")
    peer = Peer(args)
    try:
        if args.replay:
            time.sleep(args.start_delay)
            peer.replay(args.replay, args.rate)
        else:
            peer.run()
    except KeyboardInterrupt:
        pass
    finally:
        peer.port.close()


if __name__ == "__main__":
    main()
