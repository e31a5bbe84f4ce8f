#!/usr/bin/env python3
"""The display's CPU use at rest with the simulated gyro sending, by thread, first while it publishes to
its broker and then after the broker has been stopped (nothing is built or sent while the connection is
down). The GUI thread's difference between the two windows plus the MQTT client thread is what the MQTT
interface costs. HelmPanel runs as scripts/run runs it (fresh sandbox root, private virtual CAN bus,
window under Xvfb).

Run inside a private network namespace (the broker the program starts listens there):
    scripts/in-netns python3 bench/mqtt/mqtt_idle.py [--build DIR] [--seconds 20] [--settle 12]
(bench/mqtt/run-mqtt-bench.sh does that.)
"""
import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "bench", "idle"))
from idle_bench import TICKS, running_display  # noqa: E402


def thread_ticks(pid):
    """CPU ticks (utime + stime) per thread: {tid: (name, ticks)}."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            out[tid] = (name, int(fields[11]) + int(fields[12]))
        except OSError:
            pass  # the thread ended meanwhile
    return out


def process_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def window(app_pid, broker_pid, seconds):
    """Percent of one core over `seconds`: the GUI thread, the MQTT client thread, the other threads
    of the display, and the broker."""
    before, broker0, t0 = thread_ticks(app_pid), broker_pid and process_ticks(broker_pid), time.monotonic()
    time.sleep(seconds)
    after, broker1, t1 = thread_ticks(app_pid), broker_pid and process_ticks(broker_pid), time.monotonic()
    scale = 100.0 / TICKS / (t1 - t0)
    share = {"gui": 0.0, "mqtt": 0.0, "other": 0.0}
    for tid, (name, ticks) in after.items():
        used = (ticks - before.get(tid, (name, 0))[1]) * scale
        share["gui" if tid == str(app_pid) else "mqtt" if name == "mqtt" else "other"] += used
    share["broker"] = (broker1 - broker0) * scale if broker_pid else 0.0
    return share


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--settle", type=float, default=12.0)
    args = parser.parse_args()

    with running_display(os.path.abspath(args.build), True, args.settle) as (app, env, root):
        with open(os.path.join(root, "var", "run", "mosquitto.pid")) as f:
            broker_pid = int(f.read().strip())
        publishing = window(app.pid, broker_pid, args.seconds)
        subprocess.run([os.path.join(root, "etc", "sdkqservices", "mosquitto"), "stop"], env=env, check=True)
        time.sleep(2)
        silent = window(app.pid, 0, args.seconds)

    print(f"percent of one core over {args.seconds:.0f} s each, gyro peer sending:")
    print(f"{'':24}{'GUI thread':>12}{'MQTT thread':>13}{'other':>8}{'display':>9}{'broker':>8}")
    for label, share in (("publishing", publishing), ("broker stopped", silent)):
        total = share["gui"] + share["mqtt"] + share["other"]
        print(f"{label:24}{share['gui']:12.2f}{share['mqtt']:13.2f}{share['other']:8.2f}{total:9.2f}"
              f"{share['broker']:8.2f}")
    cost = publishing["gui"] - silent["gui"] + publishing["mqtt"]
    print(f"MQTT interface: {cost:.2f} % of one core (GUI thread difference + MQTT thread)")


if __name__ == "__main__":
    main()
