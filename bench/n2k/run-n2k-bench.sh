#!/usr/bin/env bash
# Cost of the NMEA 2000 stack's receive path over the recorded bus mix: native frames per second, and
# instructions per frame under callgrind as the total of a run minus that of the same run with no
# frames fed (set-up, output cycles and monitor passes cancel out).
# Usage: bench/n2k/run-n2k-bench.sh [build dir] [log]
# The log defaults to the recording kept beside this script, data/n2k-mix.log (candump -L lines).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
log=${2:-$here/bench/n2k/data/n2k-mix.log}
if [ ! -f "$log" ] || [ ! -r "$log" ]; then
    echo "run-n2k-bench.sh: no readable recording at $log" >&2
    exit 1
fi
cmake --build "$build" --target n2k-bench >/dev/null
bench=$build/bench/n2k/n2k-bench
"$bench" "$log" 20
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
instructions() {
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$1" "$bench" "${@:2}" >"$out/$1.log" 2>&1
    awk '/^totals:/ {print $2}' "$out/$1"
}
total=$(instructions fed "$log" 1)
empty=$(instructions empty --empty "$log" 1)
frames=$(grep -c '^(' "$log")
awk -v t="$total" -v e="$empty" -v f="$frames" 'BEGIN {
    printf "callgrind: %d instructions fed, %d not fed, %d frames = %.0f instructions/frame\n", t, e, f, (t - e) / f }'
