#!/usr/bin/env bash
# Instructions per received gyro status frame: callgrind counts only inside the receive path (the CAN
# driver's wait with its callbacks, that is the decoders and the store writes, and the data model's relay
# of the notification in the GUI thread); the run with N frames minus an idle run of the same length,
# divided by N. Usage: bench/gyrolink/run-callgrind.sh <build folder> [N] [seconds]
set -euo pipefail
build=${1:?build folder}
frames=${2:-1000}
seconds=${3:-6}
bench=$build/bench/gyrolink/bench_gyrolink
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
total() {
    valgrind --tool=callgrind --callgrind-out-file="$out/$1.out" --collect-atstart=no \
        --toggle-collect='*CanDriver::receiveMessageWait*' --toggle-collect='*AppDatabase::onDatabaseNotify*' \
        "$bench" frames "$2" "$seconds" >"$out/$1.log" 2>&1
    grep -E '^(summary|totals):' "$out/$1.out" | head -1 | awk '{print $2}'
}
idle=$(total idle 0)
busy=$(total busy "$frames")
grep -h "received" "$out/busy.log" || true
echo "instructions: idle $idle, with $frames frames $busy"
echo "instructions per frame: $(( (busy - idle) / frames ))"
