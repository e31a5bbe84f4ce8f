"""Join the virtual CAN bus from Python (stdlib only), as test peers do.

The bus is a folder ($HELMPANEL_CAN_BUS); interface "canN" is its sub-folder "canN". Every port binds an
AF_UNIX datagram socket there; one datagram is one 16-byte Linux struct can_frame in host byte order.
A send goes to every other socket in the folder, never back to the sender.
"""
import errno
import os
import select
import socket
import struct
import time

CAN_EFF_FLAG = 0x80000000
CAN_RTR_FLAG = 0x40000000
CAN_ERR_FLAG = 0x20000000
CAN_EFF_MASK = 0x1FFFFFFF
_FRAME = struct.Struct("=IB3x8s")
_counter = 0
PEER_WAIT = 0.020  # seconds a send waits for a full peer, as VirtualCanSocket::PEER_WAIT


class Frame:
    __slots__ = ("can_id", "data", "extended", "remote")

    def __init__(self, can_id, data=b"", extended=True, remote=False):
        self.can_id = can_id & CAN_EFF_MASK
        self.data = bytes(data)
        self.extended = extended
        self.remote = remote

    def pack(self):
        if len(self.data) > 8:
            raise ValueError("a CAN frame carries at most 8 bytes")
        raw_id = self.can_id | (CAN_EFF_FLAG if self.extended else 0) | (CAN_RTR_FLAG if self.remote else 0)
        return _FRAME.pack(raw_id, len(self.data), self.data.ljust(8, b"\0"))

    @classmethod
    def unpack(cls, raw):
        raw_id, length, data = _FRAME.unpack(raw)
        return cls(raw_id & CAN_EFF_MASK, data[: min(length, 8)], bool(raw_id & CAN_EFF_FLAG),
                   bool(raw_id & CAN_RTR_FLAG))

    def __repr__(self):
        return "Frame(%08X#%s)" % (self.can_id, self.data.hex().upper())


class Port:
    """One port on interface `ifname` of the bus folder (default $HELMPANEL_CAN_BUS)."""

    def __init__(self, ifname="can0", folder=None):
        global _counter
        folder = folder or os.environ["HELMPANEL_CAN_BUS"]
        self.folder = os.path.join(folder, ifname)
        os.makedirs(self.folder, exist_ok=True)
        _counter += 1
        self.path = os.path.join(self.folder, "%d-py%d.sock" % (os.getpid(), _counter))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 1 << 20)
        self.sock.bind(self.path)
        self.sock.setblocking(False)
        self.overruns = 0
        self._stalled = set()

    def close(self):
        self.sock.close()
        try:
            os.unlink(self.path)
        except FileNotFoundError:
            pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send(self, frame):
        self.send_all([frame])

    def send_all(self, frames):
        """Sends the frames in order to every other port, one right after the other."""
        raws = [frame.pack() for frame in frames]
        for name in os.listdir(self.folder):
            peer = os.path.join(self.folder, name)
            if not name.endswith(".sock") or peer == self.path:
                continue
            for raw in raws:
                try:
                    self._send_to(raw, peer)
                except OSError as e:
                    if e.errno not in (errno.ECONNREFUSED, errno.ENOENT):
                        self.overruns += 1
                        continue
                    try:
                        os.unlink(peer)  # a port left behind by a program that ended
                    except FileNotFoundError:
                        pass
                    break

    def _send_to(self, raw, peer):
        """A peer's queue holds few frames: wait up to PEER_WAIT for it to read, as the C++ ports do,
        unless it already failed to read in time."""
        deadline = time.monotonic() + PEER_WAIT
        while True:
            try:
                self.sock.sendto(raw, peer)
                self._stalled.discard(peer)
                return
            except BlockingIOError:
                if peer in self._stalled or time.monotonic() >= deadline:
                    self._stalled.add(peer)
                    raise
                time.sleep(0.0002)

    def pending(self):
        """Every frame already waiting on the port, without blocking."""
        while True:
            try:
                raw = self.sock.recv(64)
            except BlockingIOError:
                return
            if len(raw) == _FRAME.size:
                yield Frame.unpack(raw)

    def recv(self, timeout=1.0):
        """The next frame, or None after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            ready, _, _ = select.select([self.sock], [], [], remaining)
            if not ready:
                return None
            try:
                raw = self.sock.recv(64)
            except BlockingIOError:
                continue
            if len(raw) == _FRAME.size:
                return Frame.unpack(raw)

    def recv_until(self, predicate, timeout=2.0):
        """The first frame for which predicate(frame) holds, or None."""
        deadline = time.monotonic() + timeout
        while True:
            frame = self.recv(max(0.0, deadline - time.monotonic()))
            if frame is None or predicate(frame):
                return frame
