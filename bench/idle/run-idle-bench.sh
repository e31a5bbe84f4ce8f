#!/usr/bin/env bash
# HelmPanel's CPU time and wake-ups per second at rest, with the simulated gyro and without (30 s each),
# offscreen (as on the device, where it is to stay under 1 % of a core) and under Xvfb.
# Usage: bench/idle/run-idle-bench.sh [build dir] [extra idle_bench.py options]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
shift || true
cmake --build "$build" --target HelmPanel wake_floor >/dev/null
exec "$here/scripts/in-netns" python3 "$here/bench/idle/idle_bench.py" --build "$build" "$@"
