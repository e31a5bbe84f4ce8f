#!/usr/bin/env bash
# Modbus and web server throughput, latency and the GUI thread's lateness under load, and what a hostile
# device, a flood of MQTT requests and a burst of changing network requests cost the display (see
# bench_network.cpp, HostileBench.h, RequestFloodBench.h and NetworkBurstBench.h).
# Usage: bench/network/run-network-bench.sh [build dir] [modbus|web|alarms|slow|adverts|requests|netburst]
#        [--before DIR]
# With --before, the same benchmark built in DIR (a build of an older tree with this folder's bench
# sources) runs first, then this build's, so both figures come from one run.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/bench/network/bench-args.bash"
build=$(cd "${positional[0]:-$here/build}" && pwd)
section=${positional[1]:-}
export HELMPANEL_SOURCE_DIR=$here
for dir in $before $build; do
    cmake --build "$dir" --target bench_network >/dev/null
    [ -n "$before" ] && echo "=== $([ "$dir" = "$before" ] && echo before || echo after): $dir"
    "$here/scripts/in-netns" "$dir/bench/network/bench_network" ${section:+"$section"}
done
