#!/usr/bin/env bash
# Builds the stack's plain-C++ core with the fuzz target under AddressSanitizer and UndefinedBehavior-
# Sanitizer (clang, libFuzzer) and runs it for a bounded time over a few seed inputs.
# Usage: run-fuzz.sh <source dir> <work dir> <seconds>
set -euo pipefail
src=$1
work=$2
seconds=${3:-5}
mkdir -p "$work/corpus"
cxx=clang++
command -v ccache >/dev/null && cxx="ccache clang++"
core=$(ls "$src"/platform/n2k/VN2K*.cpp | grep -v 'Qt\.cpp$')
$cxx -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src/platform/n2k" -I"$src/tests/platform/n2k" \
    "$src/tests/platform/n2k/fuzz_N2KFrames.cpp" $core -o "$work/fuzz_N2KFrames"

# Seeds: an address claim, a fast packet, a transport transfer and a group-function request.
python3 - "$work/corpus" <<'PY'
import os, struct, sys
out = sys.argv[1]
def frame(prio, pgn, dst, src, data):
    pf = (pgn >> 8) & 0xFF
    ps = dst if pf < 240 else pgn & 0xFF
    ident = prio << 26 | ((pgn >> 16) & 1) << 24 | pf << 16 | ps << 8 | src
    return struct.pack("<IB", ident, len(data)) + bytes(data)
tick = struct.pack("<IB", 0, 0x80 | 40)
seeds = {
    "claim": frame(6, 60928, 255, 19, [1, 2, 3, 4, 5, 6, 7, 8]) + tick,
    "fast": b"".join(frame(6, 127506, 255, 40, [0x20 | i] + ([9] if i == 0 else []) + [i] * (6 if i == 0 else 7)) for i in range(2)) + tick,
    "rts": frame(6, 60416, 19, 40, [16, 20, 0, 3, 255, 0x00, 0xED, 0x01]) + b"".join(frame(6, 60160, 19, 40, [n] + [n] * 7) for n in (1, 2, 3)) + tick,
    "bam": frame(6, 60416, 255, 40, [32, 13, 0, 2, 255, 0x00, 0xED, 0x01]) + frame(6, 60160, 255, 40, [1, 0, 0, 0xEE, 0, 255, 255, 255]) + frame(6, 60160, 255, 40, [2, 255, 255, 255, 1, 1, 0, 255]) + tick,
    "gf": frame(3, 126208, 19, 40, [0, 13, 1, 0x93, 0xF0, 0x01, 255, 255]) + frame(3, 126208, 19, 40, [1, 255, 255, 255, 255, 255, 1, 2]) + tick,
    "request": frame(6, 59904, 19, 40, [0x14, 0xF0, 0x01]) + frame(6, 59904, 255, 40, [0x86, 0xFF, 0x00]) + tick,
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
PY
cd "$work"
ASAN_OPTIONS=detect_leaks=0 ./fuzz_N2KFrames -max_total_time="$seconds" -max_len=512 -rss_limit_mb=1024 \
    -print_final_stats=1 corpus 2>&1 | tail -20
