#!/usr/bin/env bash
# Builds one of this folder's fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehavior-
# Sanitizer and runs it for a bounded time over a few seed inputs.
# Usage: run-server-fuzz.sh <source dir> <work dir> <ModbusRequests|HttpPaths> <seconds>
set -euo pipefail
src=$1
work=$2/$3
target=$3
seconds=${4:-5}
mkdir -p "$work/corpus" "$work/moc"
cxx=clang++
command -v ccache >/dev/null && cxx="ccache clang++"
flags=(-std=c++17 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

case $target in
ModbusRequests)
    $cxx "${flags[@]}" -I"$src/network" $(pkg-config --cflags libmodbus) \
        "$src/tests/network/fuzz_ModbusRequests.cpp" "$src/network/ModbusRequest.cpp" \
        $(pkg-config --libs libmodbus) -o "$work/fuzz"
    python3 - "$work/corpus" <<'PY'
import os, struct, sys
def adu(tid, pdu):
    return struct.pack(">HHHB", tid, 0, len(pdu) + 1, 1) + pdu
seeds = {
    "read": adu(1, bytes([3, 0, 0, 0, 31])),
    "pipelined": b"".join(adu(i, bytes([3, 0, 0, 0, 1])) for i in range(25)),
    "write": adu(2, bytes([16, 0, 0, 0, 2, 4, 1, 2, 3, 4])),
    "coils": adu(3, bytes([15, 0, 0, 0, 9, 2, 255, 1])),
    "writeread": adu(4, bytes([23, 0, 0, 0, 1, 0, 2, 0, 1, 2, 0x12, 0x34])),
    "mask": adu(5, bytes([22, 0, 1, 0, 0xF2, 0, 0x25])),
    "bad": adu(6, bytes([3, 0, 0, 0, 200])) + adu(7, bytes([7])) + adu(8, bytes([0x2B, 14, 1])),
}
for name, data in seeds.items():
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(data)
PY
    ;;
HttpPaths)
    headers="$src/platform/http/HttpRequestHandler.h $src/platform/http/StaticFileController.h
             $src/platform/http/CookieTestController.h $src/network/RequestMapper.h"
    mocs=()
    for h in $headers; do
        out="$work/moc/moc_$(basename "$h" .h).cpp"
        moc -I"$src/platform/http" "$h" -o "$out"
        mocs+=("$out")
    done
    $cxx "${flags[@]}" -I"$src/network" -I"$src/platform/http" -I"$src/platform/host" \
        $(pkg-config --cflags Qt5Core) \
        "$src/tests/network/fuzz_HttpPaths.cpp" "$src/network/RequestMapper.cpp" \
        "$src"/platform/http/{StaticFilePath,StaticFileController,ContentTypes,CookieTestController,HttpCookie,HttpResponse}.cpp \
        "$src/platform/host/DeviceRoot.cpp" "${mocs[@]}" \
        $(pkg-config --libs Qt5Core) -o "$work/fuzz"
    for seed in / /cookie /cookie/ /index.html /sub /sub/ /in /out /outdir/key /../secret/key /./index.html '*' \
        'http://x/' /a.js //index.html; do
        printf '%s' "$seed" > "$work/corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
    done
    ;;
*)
    echo "unknown fuzz target $target" >&2
    exit 2
    ;;
esac

cd "$work"
QT_LOGGING_RULES="*.debug=false" ASAN_OPTIONS=detect_leaks=0 ./fuzz -max_total_time="$seconds" -max_len=1024 \
    -rss_limit_mb=1024 -print_final_stats=1 corpus 2>&1 | tail -40
