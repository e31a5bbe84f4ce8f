#!/usr/bin/env python3
"""Installs a build into a scratch image root and holds it against the panel page's table of what goes
where: every path the table names is installed, and every installed file is one the table names.
The installed firmload must find the installed library, and no installed program may look for
libraries in the build tree.

    check_install.py BUILD_DIR DOC
"""
import fnmatch
import os
import re
import subprocess
import sys
import tempfile

SECTION = "## What goes where"


def documented_paths(doc):
    """The device paths in the first cells of the table under SECTION ("*" stands for any name)."""
    paths = []
    inside = False
    with open(doc, encoding="utf-8") as text:
        for line in text:
            if line.startswith("## "):
                inside = line.strip() == SECTION
                continue
            if inside and line.startswith("|"):
                first_cell = line.split("|")[1]
                paths += [p for p in re.findall(r"`([^`]+)`", first_cell) if p.startswith("/")]
    return paths


def installed_files(root):
    found = []
    for folder, _, files in os.walk(root):
        for name in files:
            found.append("/" + os.path.relpath(os.path.join(folder, name), root))
    return found


def runpaths(binary):
    dynamic = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True, check=True).stdout
    return re.findall(r"\((?:RPATH|RUNPATH)\).*\[(.*)\]", dynamic)


def main(build, doc):
    faults = []
    documented = documented_paths(doc)
    if not documented:
        return [f"{doc}: no paths in a table under '{SECTION}'"]
    with tempfile.TemporaryDirectory(prefix="helmpanel-image.") as root:
        install = subprocess.run(["cmake", "--install", build, "--prefix", root], capture_output=True, text=True)
        if install.returncode != 0:
            return [f"cmake --install failed:\n{install.stdout}{install.stderr}"]
        files = installed_files(root)
        for pattern in documented:
            if not fnmatch.filter(files, pattern):
                faults.append(f"{pattern}: in {os.path.basename(doc)}, not installed")
        for path in files:
            if not any(fnmatch.fnmatchcase(path, pattern) for pattern in documented):
                faults.append(f"{path}: installed, not in {os.path.basename(doc)}")

        build_tree = os.path.realpath(build)
        for program in ("app/bin/HelmPanel", "app/bin/firmload"):
            binary = os.path.join(root, program)
            if not os.path.isfile(binary):
                continue
            if not os.access(binary, os.X_OK):
                faults.append(f"/{program}: not executable")
            for runpath in runpaths(binary):
                if build_tree in runpath:
                    faults.append(f"/{program}: looks for libraries in the build tree ({runpath})")
        firmload = os.path.join(root, "app/bin/firmload")
        if os.path.isfile(firmload):
            # No arguments: its usage (status 2), which it can only print once the library is loaded.
            run = subprocess.run([firmload], capture_output=True, text=True,
                                 env={"PATH": os.environ.get("PATH", "")})
            if run.returncode != 2 or "usage: firmload" not in run.stderr:
                faults.append(f"/app/bin/firmload does not run from the image (status {run.returncode}): "
                              f"{run.stderr.strip()}")
    return faults


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    problems = main(sys.argv[1], sys.argv[2])
    for problem in problems:
        print(problem)
    print("install layout: " + ("as documented" if not problems else f"{len(problems)} faults"))
    sys.exit(1 if problems else 0)
