#!/usr/bin/env bash
# Builds the request decoder and its fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, links the data model, store and host libraries of the main build, and runs
# it for a bounded time over the seed requests in corpus/fuzz_MQTTRequests.
# Usage: run-fuzz.sh <source dir> <work dir> <seconds> <static libraries...>
set -euo pipefail
src=$1
work=$2
seconds=${3:-5}
shift 3
mkdir -p "$work/corpus"
cxx=clang++
command -v ccache >/dev/null && cxx="ccache clang++"
# shellcheck disable=SC2046
$cxx -std=c++17 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src/network" -I"$src/model" -I"$src/platform/store" -I"$src/platform/host" -I"$src/tests/support" \
    $(pkg-config --cflags Qt5Core) \
    "$src/tests/network/mqtt/fuzz_MQTTRequests.cpp" "$src/network/MQTTRequestDecoder.cpp" \
    "$@" $(pkg-config --libs Qt5Core) -o "$work/fuzz_MQTTRequests"
cd "$work"
ASAN_OPTIONS=detect_leaks=0 ./fuzz_MQTTRequests -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 corpus "$src/tests/network/mqtt/corpus/fuzz_MQTTRequests" 2>&1 | tail -20
