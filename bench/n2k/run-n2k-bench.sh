#!/usr/bin/env bash
# Cost of the NMEA 2000 stack's receive path over the recorded bus mix: frames per second natively and
# instructions per frame under callgrind (instrumentation only around the replay).
# Usage: bench/n2k/run-n2k-bench.sh [build dir] [log]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
log=${2:-$here/../shared/data/n2k-mix.log}
cmake --build "$build" --target n2k-bench >/dev/null
bench=$build/bench/n2k/n2k-bench
"$bench" "$log" 20
frames=$(grep -c '^(' "$log")
out=$(mktemp)
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" "$bench" "$log" 1 >/dev/null 2>&1
instructions=$(awk '/^totals:/ {print $2}' "$out")
rm -f "$out"
awk -v i="$instructions" -v f="$frames" \
    'BEGIN { printf "callgrind: %d instructions over %d frames = %.0f instructions/frame\n", i, f, i / f }'
