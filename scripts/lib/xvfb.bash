# Starts Xvfb on a display number that is free on the whole machine (sourced by scripts/run and
# scripts/with-xvfb).
#
# Xvfb's own choice (-displayfd) goes by the abstract sockets, which belong to a network namespace: inside
# one every number looks free, so the server takes one that a server outside holds, replaces that
# server's socket file in /tmp/.X11-unix and leaves it unreachable. /tmp is the same in every namespace:
# a number is free when neither its socket file nor its lock file is there. Given a number, Xvfb makes the
# lock file itself, atomically, so of two starters that pick the same number one fails and tries the next.

# start_xvfb LOG GEOMETRY [LAUNCHER...]: starts Xvfb in the background (through LAUNCHER, e.g. setsid),
# its output in LOG, and waits up to 30 s (a busy machine may take long to start it) until it listens.
# Sets xvfb_pid and xvfb_display (":N"); returns 1 when no server came up.
start_xvfb() {
    local log=$1 geometry=$2
    shift 2
    local number=0 lock deadline=$((SECONDS + 30))
    xvfb_pid= xvfb_display=
    while [ $SECONDS -lt $deadline ]; do
        if [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; then
            number=$((number + 1))
            continue
        fi
        "$@" Xvfb ":$number" -screen 0 "$geometry" -nolisten tcp >"$log" 2>&1 &
        xvfb_pid=$!
        # It listens once its socket is there and the lock is its own.
        while kill -0 "$xvfb_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
            if [ -S "/tmp/.X11-unix/X$number" ] && read -r lock 2>/dev/null <"/tmp/.X$number-lock" &&
                [ "$lock" = "$xvfb_pid" ]; then
                xvfb_display=:$number
                return 0
            fi
            sleep 0.05
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
        # Another starter took the number first; any other failure would repeat on the next one.
        [ -e "/tmp/.X$number-lock" ] || return 1
        number=$((number + 1))
    done
    return 1
}
