#!/usr/bin/env python3
"""Starts of HelmPanel (offscreen, fresh sandbox root, no gyro) whose settings files or folders are not as
they should be, each in a private network and mount namespace: a read-only temporary folder, a stale
lock file in a read-only settings folder, a FIFO, a link to /dev/zero or a file of megabytes (a stored MFD name
of 20 MB, 50 MB of keys) in place of a settings file. For each start: the time to the end of the start-up (the controller's last step), the
program's memory then, the time from SIGTERM to its end, what the log says of the files (and its longest
line), and the network mode written for the stored settings (SIMRAD, gyro id 4, DHCP client).
Usage: bench/startup/settings_files_bench.py BUILD_DIR [CASE...]   (as root)"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STORED = "[Settings]\nMFDProtocol=SIMRAD\nGyroscopeID=4\nDHCPMode=1\n"
CASES = ["plain", "read-only-tmp", "stale-lock", "fifo", "dev-zero", "mfd-dev-zero", "value-20MB", "keys-50MB"]
START_WAIT_S = 20
END_WAIT_S = 30
MEMORY_LIMIT_KB = 3000000  # the /dev/zero cases would otherwise take the machine's memory


def prepare(case, work, root):
    """The files of `case`, and the shell lines that finish it in the program's mount namespace."""
    cfg = root + "/app/data/config"
    settings = cfg + "/settings.HelmPanel"
    env, setup = {}, []
    if case in ("plain", "read-only-tmp", "stale-lock", "mfd-dev-zero"):
        with open(settings, "w") as f:
            f.write(STORED)
    if case == "read-only-tmp":
        os.makedirs(work + "/tmp")
        setup.append(f"mount -t tmpfs -o ro,size=1m tmpfs {work}/tmp")
        env["TMPDIR"] = work + "/tmp"
    elif case == "stale-lock":
        with open(settings + ".lock", "w") as f:
            f.write("999999\nHelmPanel\nnohost\n")
        old = time.time() - 7200
        os.utime(settings + ".lock", (old, old))
        setup.append(f"mount --bind {cfg} {cfg} && mount -o remount,ro,bind {cfg}")
    elif case == "fifo":
        os.mkfifo(settings)
    elif case == "dev-zero":
        os.symlink("/dev/zero", settings)
    elif case == "mfd-dev-zero":
        os.remove(cfg + "/mfd_preferences.ini")
        os.symlink("/dev/zero", cfg + "/mfd_preferences.ini")
    elif case == "value-20MB":
        with open(settings, "w") as f:
            f.write(STORED.replace("SIMRAD", "x" * (20 * 1024 * 1024)))
    elif case == "keys-50MB":
        with open(settings, "w") as f:
            f.write(STORED + "[Junk]\n" + "".join(f"key{i:09d}=1\n" for i in range(50 * 1024 * 1024 // 15)))
    return env, setup


def status_of(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            return dict(re.findall(r"(VmHWM|VmRSS):\s+(\d+) kB", f.read()))
    except OSError:
        return {}


def run(build, case):
    work = tempfile.mkdtemp(prefix="helmpanel-settings-bench.")
    root = work + "/root"
    try:
        subprocess.run([HERE + "/scripts/make-sandbox-root", root, build], check=True)
        for d in ("can-bus", "xdg"):
            os.makedirs(f"{work}/{d}", mode=0o700)
        extra, setup = prepare(case, work, root)
        env = dict(os.environ, HELMPANEL_ROOT=root, HELMPANEL_CAN_BUS=work + "/can-bus",
                   QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work + "/xdg", **extra)
        script = "; ".join([f"ulimit -v {MEMORY_LIMIT_KB}"] + setup +
                           [f'exec "{HERE}/scripts/in-netns" "{build}/app/HelmPanel"'])
        log_path = work + "/log"
        with open(log_path, "w") as log:
            started = time.monotonic()
            proc = subprocess.Popen(["unshare", "-m", "--propagation", "private", "bash", "-c", script],
                                    env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        ready, memory = None, {}
        while time.monotonic() - started < START_WAIT_S and proc.poll() is None:
            memory = status_of(proc.pid) or memory
            with open(log_path, errors="replace") as f:
                if "Reading Static Network Settings" in f.read():
                    ready = time.monotonic() - started
                    break
            time.sleep(0.05)
        memory = status_of(proc.pid) or memory
        rss = f"{int(memory.get('VmRSS', 0)) / 1024:.0f} MiB" if memory else "-"
        start = f"{ready:.2f} s" if ready else f"not ended after {START_WAIT_S} s"
        if proc.poll() is None:
            stopped = time.monotonic()
            os.kill(proc.pid, signal.SIGTERM)
            try:
                proc.wait(END_WAIT_S)
                end = f"{time.monotonic() - stopped:.2f} s"
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
                end = f"still running after {END_WAIT_S} s, killed"
        else:
            end = f"ended by itself (status {proc.returncode})"
        with open(log_path, errors="replace") as f:
            text = f.read()
        lines = [l.split(" : ")[-1].strip() for l in text.splitlines()
                 if re.search(r"Not read|No room|copy of|Could not write|bad_alloc|typed value", l)]
        net = root + "/app/bin/netsettings.sh"
        mode = "-"
        if os.path.exists(net):
            with open(net) as f:
                mode = " ".join(w for w in f.read().split() if w.startswith(("NET_MODE", "DHCPSERVER")))
        print(f"{case}: start {start}; memory {rss}; SIGTERM to end {end}; network file {mode}; "
              f"log {len(text)} bytes, longest line {max((len(l) for l in text.splitlines()), default=0)}")
        for line in sorted(set(lines))[:4]:
            print(f"    {line[:200]}")
        sys.stdout.flush()
    finally:
        subprocess.run([root + "/etc/sdkqservices/mosquitto", "stop"], env=dict(os.environ, HELMPANEL_ROOT=root),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    build = os.path.abspath(sys.argv[1])
    for case in sys.argv[2:] or CASES:
        run(build, case)


if __name__ == "__main__":
    main()
