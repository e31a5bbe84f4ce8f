#!/usr/bin/env bash
# Instructions per received gyro status frame, end to end: callgrind counts the whole benchmark process
# (the CAN driver's thread with the decoders and the store writes, and the GUI thread's wake-ups,
# delivery of the notifications to their listeners and clean-up). A run of N frames minus the empty run
# of the same length, divided by N. Usage: bench/gyrolink/run-callgrind.sh <build folder> [N] [seconds]
# The benchmark sets its GUI thread up as the program's (a widget application, Qt's own event
# dispatcher). Set KEEP=folder to keep the callgrind files for callgrind_annotate, and QT_NO_GLIB= (set,
# empty) to measure with GLib's event dispatcher instead.
set -euo pipefail
build=${1:?build folder}
frames=${2:-3000}
seconds=${3:-12}
bench=$build/bench/gyrolink/bench_gyrolink
out=${KEEP:-$(mktemp -d)}
mkdir -p "$out"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$out"' EXIT
total() {
    if ! valgrind --tool=callgrind --callgrind-out-file="$out/$1.out" "$bench" frames "$2" "$seconds" \
        >"$out/$1.log" 2>&1; then
        echo "the $1 run failed:" >&2
        grep -v '^==' "$out/$1.log" >&2
        exit 1
    fi
    grep -E '^(summary|totals):' "$out/$1.out" | head -1 | awk '{print $2}'
}
empty=$(total empty 0)
busy=$(total busy "$frames")
grep -h "received" "$out/busy.log"
echo "instructions: empty run $empty, with $frames frames $busy"
echo "instructions per frame: $(( (busy - empty) / frames ))"
