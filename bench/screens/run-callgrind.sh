#!/usr/bin/env bash
# Instructions per roll update (the data model's notification to every listener, the gauge's new text
# and arc, the repaint of what changed), counted by callgrind inside the update loop only; once with the
# whole gauge repainted at each update, for comparison, and once as the gauge does it. Then instructions
# per roll graph refresh tick (the history's copy, the plot's data, replot and repaint, 240 points).
# Usage: bench/screens/run-callgrind.sh <build folder> [updates] [ticks]
set -euo pipefail
build=${1:?build folder}
updates=${2:-300}
ticks=${3:-100}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() { # $1: label, $2: loop function, $3: repetitions, then the bench's arguments
    local label=$1 loop=$2 n=$3
    shift 3
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
        --toggle-collect="*$loop*" "$build/bench/screens/bench_screens" "$@" >"$out/log" 2>&1
    local total
    total=$(grep -E '^(summary|totals):' "$out/run.out" | head -1 | awk '{print $2}')
    echo "instructions per $label: $(( total / n ))"
}
count "roll update, whole gauge repainted" rollUpdates "$updates" roll "$updates" whole
count "roll update, changed stretch repainted" rollUpdates "$updates" roll "$updates"
count "graph tick" graphTicks "$ticks" graph "$ticks"
