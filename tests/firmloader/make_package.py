"""Builds update-package fixtures: make_package.py OUT.zip KIND PAYLOAD_BYTES

Every package holds recovery/canUpdate.sh, which writes <root>/tmp/update-mark and, when FIRMLOAD_TOOL is
set, reports the installation with "firmload report ok $FIRMLOAD_IF"; payload.bin (random bytes) and
firmware/uImage, which the sender strips. KIND adds a hostile entry:
  good      nothing more
  dotdot    ../escaped.sh (would land beside the unpack folder)
  absolute  /tmp/escaped.sh
  symlink   recovery/link -> /etc (a link out of the unpack folder)
"""
import os
import sys
import zipfile

SCRIPT = """#!/bin/sh
echo installed > "$HELMPANEL_ROOT/tmp/update-mark"
if [ -n "$FIRMLOAD_TOOL" ]; then
    "$FIRMLOAD_TOOL" report ok "$FIRMLOAD_IF"
fi
"""


def entry(name, mode):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = mode << 16
    return info


def main():
    out, kind, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as z:
        z.writestr(entry("recovery/canUpdate.sh", 0o100755), SCRIPT)
        z.writestr(entry("payload.bin", 0o100644), os.urandom(size))
        z.writestr(entry("firmware/uImage", 0o100644), b"kernel image " * 100)
        if kind == "dotdot":
            z.writestr(entry("../escaped.sh", 0o100755), SCRIPT)
        elif kind == "absolute":
            z.writestr(entry("/tmp/escaped.sh", 0o100755), SCRIPT)
        elif kind == "symlink":
            z.writestr(entry("recovery/link", 0o120777), "/etc")
        elif kind != "good":
            sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
