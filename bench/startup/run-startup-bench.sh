#!/usr/bin/env bash
# Start-up to the first painted window, HelmPanel beside a bare Qt window, measured in one run on a
# private Xvfb screen inside a private network namespace, with a fresh sandbox device root made as
# scripts/run makes it and no gyro on the bus (as on a boot without one).
# Usage: bench/startup/run-startup-bench.sh [build dir] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
runs=${2:-5}

if [ "${STARTUP_BENCH_INSIDE:-}" != 1 ]; then
    cmake --build "$build" --target HelmPanel bench_first_paint bench_bare_window >/dev/null
    export STARTUP_BENCH_INSIDE=1
    exec "$here/scripts/in-netns" "$0" "$build" "$runs"
fi

work=$(mktemp -d -t helmpanel-startup.XXXXXX)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    HELMPANEL_ROOT=$work/root "$work/root/etc/sdkqservices/mosquitto" stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
"$here/scripts/make-sandbox-root" "$work/root"
mkdir -p "$work/can-bus"
export HELMPANEL_ROOT=$work/root HELMPANEL_CAN_BUS=$work/can-bus

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x480x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
mkdir -m 700 "$work/xdg"
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg

probe=$build/bench/startup/bench_first_paint
echo "bare Qt window:"
bare=$("$probe" "$runs" "$build/bench/startup/bench_bare_window" | tee /dev/stderr | awk '/^median/ {print $2}')
echo "HelmPanel:"
app=$("$probe" "$runs" "$build/app/HelmPanel" 2>"$work/helmpanel.log" | tee /dev/stderr |
    awk '/^median/ {print $2}')
awk -v a="$app" -v b="$bare" \
    'BEGIN { printf "first painted window: HelmPanel %.3f s, bare Qt window %.3f s, ratio %.1f\n", a, b, a / b }'
