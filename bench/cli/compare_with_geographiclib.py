#!/usr/bin/env python3
"""Lines per second of norvane-cli against GeographicLib's command-line tools, in one run.

    bench/cli/compare_with_geographiclib.py [--cli PATH] [--lines N] [--antipodal-lines N]

Makes N random point pairs (default 1,000,000) and times, on the same pairs:
  norvane-cli distance --tsv   against   GeodSolve -i
  norvane-cli convert --tsv    against   GeoConvert -u  (one point per line)
and, on pairs within 0.3 degrees of antipodal (default 100,000), where Vincenty's iteration
mostly fails and GeographicLib answers in its place:
  norvane-cli distance --tsv   against   GeodSolve -i
Then the start-up of one request (mean of many runs) and the peak memory of each stream.
Build the CLI first in release mode, e.g.
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DNORVANE_TESTS=OFF
    cmake --build build/release --target norvane-cli
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

TIME = os.access("/usr/bin/time", os.X_OK)
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def run_stream(command, input_path):
    """Runs command with input_path on stdin, output discarded; returns (seconds, peak KiB).

    The peak comes from /usr/bin/time, a small parent: a child forked from this Python process
    would report Python's own resident size as its peak."""
    with tempfile.NamedTemporaryFile("r") as report, open(input_path, "rb") as stdin, \
            open(os.devnull, "wb") as stdout:
        timed = ["/usr/bin/time", "-f", "%M", "-o", report.name] + command if TIME else command
        start = time.perf_counter()
        subprocess.run(timed, stdin=stdin, stdout=stdout, check=False)
        seconds = time.perf_counter() - start
        peak = report.read().strip().splitlines()[-1] if TIME else ""
    return seconds, int(peak) if peak.isdigit() else None


def startup_ms(command, runs=200):
    with open(os.devnull, "wb") as sink:
        subprocess.run(command, stdout=sink, check=False)  # warm the page cache
        start = time.perf_counter()
        for _ in range(runs):
            subprocess.run(command, stdout=sink, check=False)
        return (time.perf_counter() - start) / runs * 1000.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "release", "cli", "norvane-cli"))
    parser.add_argument("--lines", type=int, default=1_000_000)
    parser.add_argument("--antipodal-lines", type=int, default=100_000)
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--single-core", action="store_true",
                        help="pin every run to one processor (taskset -c 0): the per-core comparison; "
                             "norvane-cli otherwise shares batches out on all processors")
    parser.add_argument("--repeat", type=int, default=3, help="runs of each tool; the fastest counts")
    args = parser.parse_args()

    for tool in ("GeodSolve", "GeoConvert"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} not found: install the Debian package geographiclib-tools")
    if not os.access(args.cli, os.X_OK):
        sys.exit(f"{args.cli} not found: build norvane-cli in release mode first (see --help)")

    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory(prefix="norvane-bench-") as work:
        pairs_norvane = os.path.join(work, "pairs.tsv")
        pairs_geod = os.path.join(work, "pairs.geod")
        points_norvane = os.path.join(work, "points.txt")
        points_geo = os.path.join(work, "points.geo")
        antipodal_norvane = os.path.join(work, "antipodal.tsv")
        antipodal_geod = os.path.join(work, "antipodal.geod")
        with open(pairs_norvane, "w") as pn, open(pairs_geod, "w") as pg, \
                open(points_norvane, "w") as cn, open(points_geo, "w") as cg:
            for _ in range(args.lines):
                lat1, lon1 = rng.uniform(-80, 84), rng.uniform(-180, 180)
                lat2, lon2 = rng.uniform(-80, 84), rng.uniform(-180, 180)
                pn.write(f"{lat1:.6f}, {lon1:.6f}\t{lat2:.6f}, {lon2:.6f}\n")
                pg.write(f"{lat1:.6f} {lon1:.6f} {lat2:.6f} {lon2:.6f}\n")
                cn.write(f"{lat1:.6f}, {lon1:.6f}\n")
                cg.write(f"{lat1:.6f} {lon1:.6f}\n")
        with open(antipodal_norvane, "w") as an, open(antipodal_geod, "w") as ag:
            for _ in range(args.antipodal_lines):
                lat1, lon1 = rng.uniform(-89.5, 89.5), rng.uniform(-180, 180)
                lat2 = -lat1 + rng.uniform(-0.3, 0.3)
                lon2 = (lon1 + 180 + rng.uniform(-0.3, 0.3) + 180) % 360 - 180
                an.write(f"{lat1:.6f}, {lon1:.6f}\t{lat2:.6f}, {lon2:.6f}\n")
                ag.write(f"{lat1:.6f} {lon1:.6f} {lat2:.6f} {lon2:.6f}\n")

        pin = ["taskset", "-c", "0"] if args.single_core else []
        rows = []
        for label, ours, theirs, our_input, their_input, lines in (
            ("distance", [args.cli, "distance", "--tsv"], ["GeodSolve", "-i"], pairs_norvane, pairs_geod,
             args.lines),
            ("convert", [args.cli, "convert", "--tsv"], ["GeoConvert", "-u"], points_norvane, points_geo,
             args.lines),
            ("distance near the antipode", [args.cli, "distance", "--tsv"], ["GeodSolve", "-i"],
             antipodal_norvane, antipodal_geod, args.antipodal_lines),
        ):
            if lines == 0:
                continue
            # Interleaved, best of a few runs: the machine is shared, and the fastest run is the
            # one least disturbed by others.
            our_runs, their_runs = [], []
            for _ in range(args.repeat):
                our_runs.append(run_stream(pin + ours, our_input))
                their_runs.append(run_stream(pin + theirs, their_input))
            our_seconds, our_peak = min(our_runs)
            their_seconds, their_peak = min(their_runs)
            rows.append((label, lines, " ".join(ours[1:]), lines / our_seconds, our_peak,
                         " ".join(theirs), lines / their_seconds, their_peak))

        print(f"fastest of {args.repeat} runs"
              + (", all on one processor" if args.single_core else f", {os.cpu_count()} processors"))
        for label, lines, ours, our_rate, our_peak, theirs, their_rate, their_peak in rows:
            print(f"{label}, {lines} lines:")
            print(f"norvane-cli {ours:<16} {our_rate:>12,.0f} lines/s"
                  + (f"  peak {our_peak / 1024:.1f} MiB" if our_peak else ""))
            print(f"{theirs:<28} {their_rate:>12,.0f} lines/s"
                  + (f"  peak {their_peak / 1024:.1f} MiB" if their_peak else ""))
            print(f"  ratio {label}: {our_rate / their_rate:.1f}x")

        single = [args.cli, "distance", "--tsv", "N 47 36.5 W 122 20.5", "N 45 31.0 W 122 40.8"]
        print(f"start-up, one distance request: {startup_ms(single):.2f} ms "
              f"(/bin/true: {startup_ms(['/bin/true']):.2f} ms)")


if __name__ == "__main__":
    main()
