#!/usr/bin/env bash
# A HelmPanel display (gyro id 0) on a boat network of its own (scripts/boat-net), with its simulated gyro
# and avahi-daemon, while others advertise: from a rogue host, 45 adverts of gyro instances (1 to 10), each
# under a host name of its own with an address record, stand for 30 s; then a real peer (instance 2, from
# a host of its own) is published; 3 s later the 45 are withdrawn at once; then 60 s more. On the display's
# broker, from the moment the 45 come: the ticks of its 2 s timer ("quellmark/netsettings", sent every
# time), its "quellmark/gyros" messages (sent in a tick while the peer list is not empty), those that list
# the display's own entry, the longest time without one, and when the peer was first listed after the
# withdrawal (seconds).
# Usage: bench/network/run-adverts-flood.sh [build dir] [--before DIR] [--slow-browse]
# With --before, the display of the build in DIR (an older tree) runs first, then this build's, so both
# figures come from one run. With --slow-browse, each line of the browser's output reaches the display
# 30 ms after the one before, as slow as on the boat where the display fell silent (about 30 of 47 adverts
# resolved in a browse's 2.5 s; here an idle desktop resolves them all in time). ADVERTS_FLOOD_COUNT sets
# the number of adverts (default 45). Needs root (namespaces); nothing leaves the machine.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/bench/network/bench-args.bash"
slow=0
args=()
for argument in "${positional[@]}"; do
    if [ "$argument" = --slow-browse ]; then slow=1; else args+=("$argument"); fi
done
build=$(cd "${args[0]:-$here/build}" && pwd)
# How long the display's broker may take to answer on a busy machine.
start_wait_s=60
flood=${ADVERTS_FLOOD_COUNT:-45}

work=$(mktemp -d -t adverts-flood.XXXXXX)
net=$work/net
gyro=
cleanup() {
    "$here/scripts/boat-net" down "$net" 2>/dev/null || true
    [ -z "$gyro" ] || kill "$gyro" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# One run of the display of build $1; prints its line.
run_display() {
    local bin=$1/app/HelmPanel
    [ -x "$bin" ] || { echo "run-adverts-flood: no $bin" >&2; return 1; }
    "$here/scripts/boat-net" down "$net" 2>/dev/null || true
    rm -rf "$net" "$work/display"
    "$here/scripts/boat-net" up "$net" --owner $$
    local name
    for name in display:10.77.0.2 peer:10.77.0.3 rogue:10.77.0.9; do
        "$here/scripts/boat-net" add "$net" "${name%%:*}" "${name#*:}"
        "$here/scripts/boat-net" avahi "$net" "${name%%:*}"
    done
    local root=$work/display/root
    "$here/scripts/make-sandbox-root" "$root" "$1"
    mkdir -p "$root/app/data/config" "$work/display/can-bus" "$work/display/xdg"
    chmod 700 "$work/display/xdg"
    printf '[Settings]\nGyroscopeID=0\n' >"$root/app/data/config/settings.HelmPanel"
    if [ "$slow" = 1 ]; then
        mv "$root/usr/bin/avahi-browse" "$root/usr/bin/avahi-browse.stand-in"
        cat >"$root/usr/bin/avahi-browse" <<'SH'
#!/bin/bash
set -o pipefail
"$0.stand-in" "$@" | while IFS= read -r line; do sleep 0.03; printf '%s\n' "$line"; done
SH
        chmod 755 "$root/usr/bin/avahi-browse"
    fi
    local env=(env "HELMPANEL_ROOT=$root" "HELMPANEL_CAN_BUS=$work/display/can-bus" QT_QPA_PLATFORM=offscreen
        "XDG_RUNTIME_DIR=$work/display/xdg")
    "${env[@]}" python3 -u "$here/tools/gyro_peer.py" --no-stdin --terse </dev/null >"$work/display/gyro.log" 2>&1 &
    gyro=$!
    "$here/scripts/boat-net" exec "$net" display "${env[@]}" "$bin" </dev/null >"$work/display/helmpanel.log" 2>&1 &
    local deadline=$((SECONDS + start_wait_s))
    until "$here/scripts/boat-net" exec "$net" display \
        mosquitto_sub -h 127.0.0.1 -t bench/ping -E -W 2 >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || { echo "run-adverts-flood: no broker" >&2; return 1; }
        sleep 1
    done
    "$here/scripts/boat-net" exec "$net" display mosquitto_sub -h 127.0.0.1 -F '%U %t %p' \
        -t quellmark/gyros -t quellmark/netsettings >"$work/display/topics.log" 2>/dev/null &
    local listener=$!
    sleep 10 # the display lists itself and settles
    local events=$work/display/events.log fakes=() i
    echo "flood $(date +%s.%N)" >"$events"
    for ((i = 0; i < flood; i++)); do
        "$here/scripts/boat-net" exec "$net" rogue avahi-publish-service -H "fake$i.local" "fake $i" \
            _quellmark-gyro-mqtt._tcp 9001 "instance=$((i % 10 + 1))" >/dev/null 2>&1 &
        fakes+=($!)
        "$here/scripts/boat-net" exec "$net" rogue avahi-publish-address -R "fake$i.local" \
            "10.77.0.$((100 + i))" >/dev/null 2>&1 &
        fakes+=($!)
    done
    sleep 30
    "$here/scripts/boat-net" exec "$net" peer avahi-publish-service quellmark-gyro-mqtt \
        _quellmark-gyro-mqtt._tcp 9001 instance=2 spec_version=1 >/dev/null 2>&1 &
    sleep 3
    echo "withdrawn $(date +%s.%N)" >>"$events"
    kill "${fakes[@]}" 2>/dev/null || true
    sleep 60
    echo "end $(date +%s.%N)" >>"$events"
    kill "$listener" 2>/dev/null || true
    # The display, daemons and publishers end with the network.
    "$here/scripts/boat-net" down "$net"
    kill "$gyro" 2>/dev/null || true
    wait "$gyro" 2>/dev/null || true
    gyro=
    python3 - "$events" "$work/display/topics.log" <<'PY'
import json, sys

events = dict(line.split() for line in open(sys.argv[1]))
flood, withdrawn, end = (float(events[k]) for k in ("flood", "withdrawn", "end"))
ticks, gyros, own, peer_after = 0, [], 0, None
for line in open(sys.argv[2], encoding="utf-8", errors="replace"):
    parts = line.rstrip("\n").split(" ", 2)
    if len(parts) < 3 or not flood <= float(parts[0]) <= end:
        continue
    at, topic, payload = float(parts[0]), parts[1], parts[2]
    if topic == "quellmark/netsettings":
        ticks += 1
    elif topic == "quellmark/gyros":
        entries = {(e.get("quellmark_instance"), e.get("ip_address")) for e in json.loads(payload).get("gyros", [])}
        gyros.append(at)
        own += (1, "10.77.0.2") in entries
        if peer_after is None and at > withdrawn and (2, "10.77.0.3") in entries:
            peer_after = at - withdrawn
silence = max(b - a for a, b in zip([flood] + gyros, gyros + [end]))
peer = "never" if peer_after is None else f"{peer_after:.1f}"
print(f"{ticks:6} {len(gyros):6} {own:8} {silence:12.1f} {peer:>10}")
PY
}

echo "quellmark/gyros on the display's broker: $flood adverts for 30 s, a peer, the $flood withdrawn, 60 s"
for dir in $before $build; do
    [ -n "$before" ] && echo "=== $([ "$dir" = "$before" ] && echo before || echo after): $dir"
    printf '%6s %6s %8s %12s %10s\n' ticks gyros "with own" "longest s" "peer at s"
    run_display "$dir"
done
