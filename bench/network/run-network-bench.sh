#!/usr/bin/env bash
# Modbus and web server throughput, latency and the GUI thread's lateness under load (see bench_network.cpp).
# Usage: bench/network/run-network-bench.sh [build dir] [modbus|web]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
shift || true
cmake --build "$build" --target bench_network >/dev/null
export HELMPANEL_SOURCE_DIR=$here
exec "$here/scripts/in-netns" "$build/bench/network/bench_network" "$@"
