#!/usr/bin/env bash
# The MQTT interface's cost, all inside a private network namespace:
#   1. time and bytes per status and roll message (bench_mqtt, 20000 each),
#   2. instructions per status and roll message (callgrind over bench_mqtt, 2000 each),
#   3. the display's CPU use at rest by thread, publishing and with the broker stopped (mqtt_idle.py).
# Usage: bench/mqtt/run-mqtt-bench.sh [build dir] [extra mqtt_idle.py options]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
shift || true
cmake --build "$build" --target HelmPanel bench_mqtt >/dev/null
exec "$here/scripts/in-netns" bash -c '
    set -euo pipefail
    build=$1 here=$2
    shift 2
    "$build/bench/mqtt/bench_mqtt" 20000 2>/dev/null
    out=$(mktemp -d)
    trap "rm -rf $out" EXIT
    for kind in status roll; do
        valgrind --tool=callgrind --callgrind-out-file="$out/$kind.out" --collect-atstart=no \
            --toggle-collect="publishOne*" "$build/bench/mqtt/bench_mqtt" 2000 "$kind" >/dev/null 2>&1
        total=$(grep -E "^(summary|totals):" "$out/$kind.out" | head -1 | awk "{print \$2}")
        echo "$kind: $((total / 2000)) instructions per message, built and handed to the client"
    done
    python3 "$here/bench/mqtt/mqtt_idle.py" --build "$build" "$@"
' bash "$build" "$here" "$@"
