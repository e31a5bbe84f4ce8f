#!/usr/bin/env python3
"""A peer on the displays' multicast group 239.2.1.1, for tests and for watching a boat network by hand
(stdlib only). Run it inside a namespace of the boat network (scripts/boat-net exec DIR NAME ...).

  multicast_peer.py --listen 2154 --listen 2053 --listen 2054

joins the group on each port given and prints one line per datagram heard:
  datagram <port> <source address> <the JSON document, compact with sorted keys | hex:<bytes>>

Control lines on standard input (one per line):
  send <port> <text>   send <text> (a JSON document, or anything) as one datagram to the group
  quit
It prints "ready" once it listens.
"""
import argparse
import json
import select
import socket
import struct

from stdin_lines import StdinLines

GROUP = "239.2.1.1"


def listener(port):
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("", port))
    membership = struct.pack("4s4s", socket.inet_aton(GROUP), socket.inet_aton("0.0.0.0"))
    sock.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, membership)
    return sock


def shown(data):
    try:
        return json.dumps(json.loads(data.decode("utf-8")), sort_keys=True, separators=(",", ":"))
    except (UnicodeDecodeError, ValueError):
        return "hex:" + data.hex()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--listen", type=int, action="append", default=[])
    args = parser.parse_args()
    sockets = {listener(port): port for port in args.listen}
    sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
    sender.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
    print("ready", flush=True)
    stdin = StdinLines()
    while True:
        ready, _, _ = select.select(list(sockets) + [stdin], [], [])
        for source in ready:
            if source is stdin:
                lines = stdin.read()
                if lines is None or b"quit" in lines:
                    return
                for line in lines:
                    words = line.split(b" ", 2)
                    if words[0] == b"send" and len(words) == 3:
                        sender.sendto(words[2], (GROUP, int(words[1])))
                continue
            data, (address, _) = source.recvfrom(65536)
            print("datagram %d %s %s" % (sockets[source], address, shown(data)), flush=True)


if __name__ == "__main__":
    main()
