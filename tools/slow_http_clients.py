#!/usr/bin/env python3
"""Slow HTTP clients, for tests and benchmarks of the display's web server (stdlib only). Run it inside a
namespace of a boat network, never against anything else.

  slow_http_clients.py HOST PORT [--count 100] [--interval 5] [--source ADDRESS ...] [--reconnect]

opens COUNT connections to HOST:PORT (COUNT from each ADDRESS when sources are given), sends each a request
line and then one more header line every INTERVAL seconds, never ending the request head. With --reconnect
each connection the server ends is opened again at once from its address. It prints "ready <opened>" once
every connection was tried, and "closed <n>" each time the server ends one (n: how many it ended so far).
Control lines on standard input:
  status   prints "status <open> <closed>"
  quit
"""
import argparse
import select
import socket
import time

from stdin_lines import StdinLines


def connect(host, port, source):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    if source:
        sock.bind((source, 0))
    sock.settimeout(5)
    try:
        sock.connect((host, port))
        sock.sendall(b"GET /index.html HTTP/1.1\r\nHost: %s\r\n" % host.encode())
    except OSError:
        sock.close()
        return None
    sock.setblocking(False)
    return sock


def ended(sock):
    """True when the server closed or reset the connection."""
    try:
        return sock.recv(4096) == b""
    except BlockingIOError:
        return False
    except OSError:
        return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("host")
    parser.add_argument("port", type=int)
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--interval", type=float, default=5)
    parser.add_argument("--source", action="append")
    parser.add_argument("--reconnect", action="store_true")
    args = parser.parse_args()

    sources = {}  # open socket -> the address it was opened from
    tried = 0
    for source in args.source or [None]:
        for _ in range(args.count):
            tried += 1
            sock = connect(args.host, args.port, source)
            if sock:
                sources[sock] = source
    closed = tried - len(sources)
    print("ready %d" % len(sources), flush=True)
    stdin = StdinLines()
    line_number = 0
    next_line = time.monotonic() + args.interval
    while True:
        timeout = max(0.0, next_line - time.monotonic())
        ready, _, _ = select.select(list(sources) + [stdin], [], [], timeout)
        for sock in ready:
            if sock is stdin:
                lines = stdin.read()
                if lines is None or b"quit" in lines:
                    return
                if b"status" in lines:
                    print("status %d %d" % (len(sources), closed), flush=True)
            elif ended(sock):
                source = sources.pop(sock)
                sock.close()
                closed += 1
                print("closed %d" % closed, flush=True)
                again = connect(args.host, args.port, source) if args.reconnect else None
                if again:
                    sources[again] = source
        if time.monotonic() >= next_line:
            line_number += 1
            for sock in list(sources):
                try:
                    sock.send(b"X-Slow-%d: still here\r\n" % line_number)
                except OSError:
                    pass  # seen as ended at the next read
            next_line = time.monotonic() + args.interval


if __name__ == "__main__":
    main()
