#!/usr/bin/env bash
# Two HelmPanel displays (gyro ids 0 and 1) on a boat network of their own (scripts/boat-net), each with
# its simulated gyro, its broker and its avahi-daemon, where every link has its IPv6 link-local address and
# avahi publishes the hosts' AAAA records over IPv4. For SECONDS (default 600, at least 300) it listens on
# each display's broker to the ticks of its 2 s timer ("quellmark/netsettings", sent every time) and to
# its "quellmark/gyros" messages (sent in a tick while the DNS-SD peer list is not empty). Per display:
# ticks, gyros messages, those that list both displays at their IPv4 addresses, when that first happened
# (seconds after the listening began), the ticks after it with no gyros message or with one display
# missing, and the messages that name an address that is not IPv4; and the display's browses, and those in
# which an advert found on IPv4 resolved to another kind of address (the host's IPv6 link-local one).
# Usage: bench/network/run-gyros-live.sh [build dir] [seconds] [--before DIR]
# With --before, the displays of the build in DIR (an older tree) run first, then this build's, so both
# figures come from one run. Needs root (namespaces); nothing leaves the machine.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/bench/network/bench-args.bash"
build=$(cd "${positional[0]:-$here/build}" && pwd)
seconds=${positional[1]:-600}
[ "$seconds" -ge 300 ] || { echo "run-gyros-live: at least 300 s" >&2; exit 2; }
addresses=(10.77.0.2 10.77.0.3)
# How long a display's broker may take to answer on a busy machine.
start_wait_s=60

work=$(mktemp -d -t gyros-live.XXXXXX)
net=$work/net
gyros=() # the simulated gyros, which run outside the network's namespaces
cleanup() {
    "$here/scripts/boat-net" down "$net" 2>/dev/null || true
    [ ${#gyros[@]} -eq 0 ] || kill "${gyros[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# One run of the two displays of build $1; prints a line per display.
run_displays() {
    local bin=$1/app/HelmPanel
    [ -x "$bin" ] || { echo "run-gyros-live: no $bin" >&2; return 1; }
    "$here/scripts/boat-net" down "$net" 2>/dev/null || true
    rm -rf "$net" "$work"/d*
    "$here/scripts/boat-net" up "$net" --owner $$
    local i name root listeners=()
    gyros=()
    for i in 0 1; do
        name=d$((i + 1))
        "$here/scripts/boat-net" add "$net" "$name" "${addresses[$i]}"
        "$here/scripts/boat-net" avahi "$net" "$name"
        root=$work/$name/root
        "$here/scripts/make-sandbox-root" "$root" "$1"
        # Each browse as the display read it, for counting those that resolved an advert found on IPv4
        # to another kind of address.
        mv "$root/usr/bin/avahi-browse" "$root/usr/bin/avahi-browse.stand-in"
        cat >"$root/usr/bin/avahi-browse" <<'SH'
#!/bin/sh
echo "browse" >>"$HELMPANEL_ROOT/tmp/browses.log"
"$0.stand-in" "$@" | tee -a "$HELMPANEL_ROOT/tmp/browses.log"
SH
        chmod 755 "$root/usr/bin/avahi-browse"
        mkdir -p "$root/app/data/config" "$work/$name/can-bus" "$work/$name/xdg"
        chmod 700 "$work/$name/xdg"
        printf '[Settings]\nGyroscopeID=%d\n' "$i" >"$root/app/data/config/settings.HelmPanel"
        local env=(env "HELMPANEL_ROOT=$root" "HELMPANEL_CAN_BUS=$work/$name/can-bus"
            QT_QPA_PLATFORM=offscreen "XDG_RUNTIME_DIR=$work/$name/xdg")
        "${env[@]}" python3 -u "$here/tools/gyro_peer.py" --no-stdin --terse \
            </dev/null >"$work/$name/gyro.log" 2>&1 &
        gyros+=($!)
        "$here/scripts/boat-net" exec "$net" "$name" "${env[@]}" "$bin" </dev/null >"$work/$name/helmpanel.log" 2>&1 &
    done
    for name in d1 d2; do
        local deadline=$((SECONDS + start_wait_s))
        until "$here/scripts/boat-net" exec "$net" "$name" \
            mosquitto_sub -h 127.0.0.1 -t bench/ping -E -W 2 >/dev/null 2>&1; do
            [ $SECONDS -lt $deadline ] || { echo "run-gyros-live: no broker in $name" >&2; return 1; }
            sleep 1
        done
    done
    for name in d1 d2; do
        "$here/scripts/boat-net" exec "$net" "$name" mosquitto_sub -h 127.0.0.1 -v -W "$seconds" \
            -t quellmark/gyros -t quellmark/netsettings >"$work/$name/topics.log" 2>/dev/null &
        listeners+=($!)
    done
    wait "${listeners[@]}" || true
    # The displays, brokers and daemons end with the network.
    "$here/scripts/boat-net" down "$net"
    kill "${gyros[@]}" 2>/dev/null || true
    wait "${gyros[@]}" 2>/dev/null || true
    gyros=()
    for name in d1 d2; do
        python3 - "$name" "$work/$name/topics.log" "$work/$name/root/tmp/browses.log" "${addresses[@]}" <<'PY'
import ipaddress, json, sys

name, log, browses_log, *addresses = sys.argv[1:]
wanted = {(i + 1, a) for i, a in enumerate(addresses)}

def ipv4(text):
    try:
        return ipaddress.ip_address(text).version == 4
    except ValueError:
        return False

# One tick every 2 s: the timer sends "gyros" (when the list is not empty), then "netsettings".
ticks = []  # per tick: None (no gyros message), True (both displays listed) or False
gyros = other = 0
pending = None
for line in open(log, encoding="utf-8", errors="replace"):
    topic, _, payload = line.partition(" ")
    if topic == "quellmark/gyros":
        gyros += 1
        entries = json.loads(payload).get("gyros", [])
        pending = wanted <= {(e.get("quellmark_instance"), e.get("ip_address")) for e in entries}
        other += any(not ipv4(e.get("ip_address", "")) for e in entries)
    elif topic == "quellmark/netsettings":
        ticks.append(pending)
        pending = None
# Browses in which an advert found on IPv4 resolved to an address that is not IPv4.
browses = flipped = 0
this = False
for line in open(browses_log, encoding="latin-1"):
    if line == "browse\n":
        browses += 1
        flipped += this
        this = False
    fields = line.rstrip("\n").split(";")
    if len(fields) >= 10 and fields[0] == "=" and fields[2] == "IPv4" and not ipv4(fields[7]):
        this = True
flipped += this
first = next((i for i, t in enumerate(ticks) if t), None)
if first is None:
    print(f"{name:8} {len(ticks):6} {gyros:6} {ticks.count(True):6} {'never':>10} {'-':>8} {'-':>8} {other:8} "
          f"{browses:8} {flipped:8}")
else:
    later = ticks[first:]
    print(f"{name:8} {len(ticks):6} {gyros:6} {ticks.count(True):6} {2 * first:10} "
          f"{later.count(None):8} {later.count(False):8} {other:8} {browses:8} {flipped:8}")
PY
    done
}

echo "quellmark/gyros on each display's broker, two displays on the boat network for $seconds s"
for dir in $before $build; do
    [ -n "$before" ] && echo "=== $([ "$dir" = "$before" ] && echo before || echo after): $dir"
    printf '%-8s %6s %6s %6s %10s %8s %8s %8s %8s %8s\n' display ticks gyros both "both at s" "then no" \
        "then one" "not IPv4" browses "to IPv6"
    run_displays "$dir"
done
