"""Command lines on standard input for the Python peers that also wait on sockets with select()."""
import os
import sys


class StdinLines:
    """Standard input read unbuffered (select() would not see lines already taken into a read buffer)."""

    def __init__(self):
        self.fd = sys.stdin.fileno()
        self._pending = b""

    def fileno(self):
        return self.fd

    def read(self):
        """The complete lines that came (stripped), or None once standard input has ended."""
        chunk = os.read(self.fd, 65536)
        if not chunk:
            return None
        self._pending += chunk
        *lines, self._pending = self._pending.split(b"\n")
        return [line.strip() for line in lines]
