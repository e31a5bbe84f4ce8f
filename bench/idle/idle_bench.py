#!/usr/bin/env python3
"""HelmPanel at rest: CPU time and wake-ups per second of the display program, run as scripts/run runs
it (fresh sandbox root, private virtual CAN bus), over a measuring window, once with the simulated gyro
sending its periodic messages and once with no gyro, on two window platforms:

- offscreen: no window system, as on the device, which draws straight to the panel's framebuffer with
  no X server, no X connection thread and no round trips to a server. The display at rest is to stay
  under 1 % of one core and 50 wake-ups per second on this one.
- xcb: a window under Xvfb, as scripts/run shows it on a desktop. Qt's X connection thread
  (QXcbEventQueue) and the GUI thread's waits for the server's replies add wake-ups the device does not
  have; the X thread is shown apart and the total is also given without it.

Run inside a private network namespace (the broker the program starts listens there):
    scripts/in-netns python3 bench/idle/idle_bench.py [--build DIR] [--before DIR] [--repeat N]
        [--seconds 30] [--settle 12] [--case both|gyro|none] [--platform both|offscreen|xcb]
With --before, an older build's program is measured beside it, turn about, and the medians of both are
printed.
(bench/idle/run-idle-bench.sh does that.)

The simulated gyro runs on a CPU of its own, as the real controller is a device of its own.

Beside the gyro case, `wake_floor` (built with the benchmarks) gives the reference: the same wake-ups and
I/O (frames to and from the gyro, publications to a local broker, the receiving thread waking the main
one) with no work around them, on the same CPUs.

CPU time is utime + stime of the process (/proc/PID/stat); wake-ups are the voluntary context switches
of all its threads (/proc/PID/task/*/status), i.e. how often a thread went to sleep and was woken. The
busiest threads are listed by name so that a wake-up source can be told apart.
"""
import argparse
import contextlib
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TICKS = os.sysconf("SC_CLK_TCK")
X_THREAD = "QXcbEventQueue"
PLATFORMS = ("offscreen", "xcb")
# The gyro is a device of its own: its simulation runs on a CPU that the display does not use. Sharing
# one, each frame of a burst that the peer sends would wake the display's receive thread, which then
# preempts the peer before the next frame, a cost the display does not have beside a real controller.
_ALL_CPUS = sorted(os.sched_getaffinity(0))
PEER_CPUS = set(_ALL_CPUS[-1:])
DISPLAY_CPUS = set(_ALL_CPUS[:-1]) or PEER_CPUS


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime (fields 14 and 15)


def threads(pid):
    """Voluntary context switches per thread: {tid: (name, count)}."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        out[tid] = (name, int(line.split()[1]))
        except OSError:
            pass  # the thread ended meanwhile
    return out


def start_xvfb(run):
    for number in range(90, 190):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            display = f":{number}"
            log = open(os.path.join(run, "xvfb.log"), "w")
            proc = subprocess.Popen(["Xvfb", display, "-screen", "0", "800x480x24", "-nolisten", "tcp"],
                                    stdout=log, stderr=log)
            for _ in range(50):
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    return proc, display
                time.sleep(0.1)
            proc.kill()
    raise RuntimeError("no Xvfb display could be started")


@contextlib.contextmanager
def running_display(build, with_gyro, settle, platform="xcb"):
    """HelmPanel as scripts/run runs it (fresh sandbox root, private virtual CAN bus; on "xcb" a window
    under Xvfb, on "offscreen" none), with the simulated gyro or without, for the life of the block, once
    `settle` seconds have passed. Yields the program's process and the environment and sandbox root it
    runs with."""
    run = tempfile.mkdtemp(prefix="helmpanel-idle.")
    procs = []
    root = os.path.join(run, "root")
    env = dict(os.environ)
    try:
        subprocess.run([os.path.join(ROOT, "scripts", "make-sandbox-root"), root], check=True)
        # The broker script writes its configuration there.
        os.makedirs(os.path.join(root, "etc", "mosquitto"), exist_ok=True)
        os.makedirs(os.path.join(run, "can-bus"))
        env.update(HELMPANEL_ROOT=root, HELMPANEL_CAN_BUS=os.path.join(run, "can-bus"), QT_QPA_PLATFORM=platform)
        if platform == "xcb":
            xvfb, env["DISPLAY"] = start_xvfb(run)
            procs.append(xvfb)
        if with_gyro:
            peer = subprocess.Popen([sys.executable, "-u", os.path.join(ROOT, "tools", "gyro_peer.py")],
                                    preexec_fn=lambda: os.sched_setaffinity(0, PEER_CPUS),
                                    stdin=subprocess.PIPE, stdout=open(os.path.join(run, "gyro.log"), "w"),
                                    stderr=subprocess.STDOUT, env=env)
            procs.append(peer)
        app = subprocess.Popen([os.path.join(build, "app", "HelmPanel")], env=env,
                               preexec_fn=lambda: os.sched_setaffinity(0, DISPLAY_CPUS),
                               stdout=subprocess.DEVNULL, stderr=open(os.path.join(run, "helmpanel.log"), "w"))
        procs.append(app)
        time.sleep(settle)  # start-up, intro and the node's address claim are over
        if app.poll() is not None:
            raise RuntimeError(f"HelmPanel ended with {app.returncode}; see {run}/helmpanel.log")
        yield app, env, root
    finally:
        for proc in reversed(procs):
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        subprocess.run([os.path.join(root, "etc", "sdkqservices", "mosquitto"), "stop"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(run, ignore_errors=True)


def measure(build, with_gyro, settle, seconds, platform):
    with running_display(build, with_gyro, settle, platform) as (app, _, _):
        cpu0, threads0, t0 = cpu_ticks(app.pid), threads(app.pid), time.monotonic()
        time.sleep(seconds)
        cpu1, threads1, t1 = cpu_ticks(app.pid), threads(app.pid), time.monotonic()
    elapsed = t1 - t0
    per_thread = []
    for tid, (name, count) in threads1.items():
        before = threads0.get(tid, (name, 0))[1]
        per_thread.append(((count - before) / elapsed, name, tid))
    per_thread.sort(reverse=True)
    return {
        "cpu": (cpu1 - cpu0) / TICKS / elapsed * 100.0,
        "wakeups": sum(rate for rate, _, _ in per_thread),
        "threads": per_thread,
        "elapsed": elapsed,
    }


def wake_floor(build, seconds):
    """CPU use (% of one core) of the program's wake-ups and I/O at rest with no work around them."""
    out = subprocess.run([os.path.join(build, "bench", "idle", "wake_floor"), str(int(seconds)),
                          str(min(PEER_CPUS))], preexec_fn=lambda: os.sched_setaffinity(0, DISPLAY_CPUS),
                         check=True, capture_output=True, text=True).stdout
    return float(out)


def report(platform, label, r):
    x_thread = sum(rate for rate, name, _ in r["threads"] if name == X_THREAD)
    without_x = f" ({r['wakeups'] - x_thread:.1f} without the X thread)" if platform == "xcb" else ""
    print(f"{platform}, {label}: {r['cpu']:.2f} % of one core, {r['wakeups']:.1f} wake-ups/s"
          f"{without_x} over {r['elapsed']:.0f} s")
    for rate, name, tid in r["threads"]:
        if rate >= 0.5:
            print(f"    {rate:7.1f}/s  {name} ({tid})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--before", metavar="BUILD",
                        help="another build (an older program) measured beside --build, turn about")
    parser.add_argument("--repeat", type=int, default=1, help="windows per program and case")
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--settle", type=float, default=12.0)
    parser.add_argument("--case", choices=("both", "gyro", "none"), default="both")
    parser.add_argument("--platform", choices=("both",) + PLATFORMS, default="both")
    args = parser.parse_args()
    programs = [("after", os.path.abspath(args.build))]
    if args.before:
        programs.insert(0, ("before", os.path.abspath(args.before)))
    medians = []
    for platform in PLATFORMS:
        if args.platform not in ("both", platform):
            continue
        for label, with_gyro in (("gyro peer sending", True), ("no gyro", False)):
            if args.case != "both" and with_gyro != (args.case == "gyro"):
                continue
            results = {program: [] for program, _ in programs}
            # Turn about, so that a change in the machine's load falls on both programs alike.
            for _ in range(args.repeat):
                for program, build in programs:
                    r = measure(build, with_gyro, args.settle, args.seconds, platform)
                    results[program].append(r)
                    report(platform, f"{label}" + (f" ({program})" if args.before else ""), r)
            if args.repeat > 1 or args.before:
                for program, _ in programs:
                    cpu = statistics.median(r["cpu"] for r in results[program])
                    wakeups = statistics.median(r["wakeups"] for r in results[program])
                    medians.append(f"{platform}, {label}" + (f" ({program})" if args.before else "") +
                                   f": {cpu:.2f} % of one core, {wakeups:.1f} wake-ups/s")
    if medians:
        print(f"medians of {args.repeat} window(s) each:")
        for line in medians:
            print(f"    {line}")
    if args.case != "none":
        print(f"reference, the same wake-ups and I/O with no work: "
              f"{wake_floor(os.path.abspath(args.build), args.seconds):.2f} % of one core")


if __name__ == "__main__":
    main()
