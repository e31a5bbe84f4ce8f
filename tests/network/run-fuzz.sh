#!/usr/bin/env bash
# Builds the alarm datagram reader with its fuzz target under AddressSanitizer and UndefinedBehavior-
# Sanitizer (clang, libFuzzer; Qt from the system) and runs it for a bounded time over the seeds in
# corpus/fuzz_AlarmDatagram. Usage: run-fuzz.sh <source dir> <work dir> <seconds>
set -euo pipefail
src=$1
work=$2
seconds=${3:-5}
mkdir -p "$work/corpus"
cp "$src"/tests/network/corpus/fuzz_AlarmDatagram/* "$work/corpus/"
cxx=clang++
command -v ccache >/dev/null && cxx="ccache clang++"
# shellcheck disable=SC2046
$cxx -std=c++17 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src/network" $(pkg-config --cflags Qt5Core Qt5Network) \
    "$src/tests/network/fuzz_AlarmDatagram.cpp" "$src/network/AlarmDatagram.cpp" \
    $(pkg-config --libs Qt5Core Qt5Network) -o "$work/fuzz_AlarmDatagram"
cd "$work"
ASAN_OPTIONS=detect_leaks=0 ./fuzz_AlarmDatagram -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 \
    -timeout=10 -print_final_stats=1 corpus 2>&1 | tail -20
