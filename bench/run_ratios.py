#!/usr/bin/env python3
"""Whole runs of the host program against a bare process start, measured side by side.

    bench/run_ratios.py [--rounds N] HOST CASE...

Each CASE is a case folder of the regression table (tests/regression/NAME, or its name). Every
round starts /bin/true and then the host once on each case, in turn, so that all of them meet the
same load of the machine; each run is the wall time from the spawn of the process to its exit,
with the case's own copy in a temporary directory as its current directory, and the files the
previous run wrote removed (untimed) so that every run creates its files anew. The report gives
for each the median time of the rounds, that median as a multiple of the median of /bin/true, and
the peak resident memory of one more run under /usr/bin/time (a process started from this script
would report the script's own memory as its peak).
"""
import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REGRESSION = os.path.join(os.path.dirname(HERE), "tests", "regression")


def spawn_timed(argv, cwd):
    """Runs argv in cwd; returns (seconds, exit status)."""
    old = os.getcwd()
    os.chdir(cwd)
    try:
        devnull = os.open(os.devnull, os.O_WRONLY)
        actions = [(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)]
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
        os.close(devnull)
    finally:
        os.chdir(old)
    return elapsed, os.waitstatus_to_exitcode(status)


class Case:
    """One command run again and again in its own directory: the host on a copy of a case folder,
    or /bin/true in an empty one."""

    def __init__(self, name, argv, folder, root):
        self.name, self.argv = name, argv
        self.dir = os.path.join(root, name.replace("/", "_"))
        os.mkdir(self.dir)
        if folder is not None:
            for f in os.listdir(folder):
                if os.path.isfile(os.path.join(folder, f)):
                    shutil.copy(os.path.join(folder, f), self.dir)
        self.inputs = set(os.listdir(self.dir))
        self.times = []

    def clean(self):
        for f in os.listdir(self.dir):
            if f not in self.inputs:
                os.remove(os.path.join(self.dir, f))

    def run(self):
        self.clean()
        elapsed, status = spawn_timed(self.argv, self.dir)
        if status != 0:
            sys.exit(f"{self.name}: exited with status {status}")
        self.times.append(elapsed)

    def peak_memory(self):
        """Peak resident memory in MiB of one run under /usr/bin/time, or None without it."""
        if not os.access("/usr/bin/time", os.X_OK):
            return None
        self.clean()
        out = os.path.join(tempfile.gettempdir(), f"tobrin_ratios_rss.{os.getpid()}")
        spawn_timed(["/usr/bin/time", "-f", "%M", "-o", out] + self.argv, self.dir)
        with open(out) as f:
            kib = int(f.read().split()[-1])
        os.remove(out)
        return kib / 1024


def case_folder(name):
    folder = name if os.path.isdir(name) else os.path.join(REGRESSION, name)
    if not os.path.isfile(os.path.join(folder, "NAMES.dat")):
        sys.exit(f"{name}: no case folder with a NAMES.dat")
    return os.path.normpath(folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=41)
    parser.add_argument("host")
    parser.add_argument("cases", nargs="+")
    args = parser.parse_args()
    host = os.path.abspath(args.host)
    with tempfile.TemporaryDirectory(prefix="tobrin_ratios.") as root:
        bare = Case("/bin/true", ["/bin/true"], None, root)
        cases = []
        for name in args.cases:
            folder = case_folder(name)
            cases.append(Case(os.path.basename(folder), [host], folder, root))
        for _ in range(args.rounds):
            for c in [bare] + cases:
                c.run()
        base = statistics.median(bare.times)
        print(f"{'run':<40} {'median':>11} {'ratio':>8} {'peak memory':>12}")
        for c in [bare] + cases:
            m = statistics.median(c.times)
            peak = c.peak_memory()
            memory = f"{peak:8.1f} MiB" if peak is not None else "         n/a"
            print(f"{c.name:<40} {m * 1e3:8.2f} ms {m / base:7.1f}x {memory}")


if __name__ == "__main__":
    main()
