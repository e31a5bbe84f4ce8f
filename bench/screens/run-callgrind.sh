#!/usr/bin/env bash
# Instructions per roll update (the data model's notification to every listener, the gauge's new text
# and arc, the repaint of what changed), counted by callgrind inside the update loop only; once with the
# whole gauge repainted at each update, for comparison, and once as the gauge does it.
# Usage: bench/screens/run-callgrind.sh <build folder> [updates]
set -euo pipefail
build=${1:?build folder}
updates=${2:-300}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() { # $1: label, then the bench's extra arguments
    local label=$1
    shift
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/roll.out" --collect-atstart=no \
        --toggle-collect='*rollUpdates*' "$build/bench/screens/bench_screens" roll "$updates" "$@" >"$out/log" 2>&1
    local total
    total=$(grep -E '^(summary|totals):' "$out/roll.out" | head -1 | awk '{print $2}')
    echo "instructions per roll update, $label: $(( total / updates ))"
}
count "whole gauge repainted" whole
count "changed stretch repainted"
