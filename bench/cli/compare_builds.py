#!/usr/bin/env python3
"""Runs two norvane-cli builds on the same command lines and inputs and reports every difference in
standard output, standard error or exit status: every command's --help, usage errors, edge cases,
random operands and random input lines, the point files (--gpx, --csv; a GPX document's creation
time aside) and GPX documents as input, the greeting at a terminal.

    bench/cli/compare_builds.py OLD_NORVANE_CLI NEW_NORVANE_CLI [--runs N] [--seed S]

Meant for a change that must keep norvane-cli's behaviour byte for byte (build the old one from the
commit before it, in a git worktree). Exit status 0 when the two agree everywhere.
"""

import argparse
import os
import pty
import random
import re
import select
import subprocess
import sys
import tempfile

COMMANDS = ["convert", "distance", "project", "datum", "datums", "waypoint", "checksum", "grids",
            "formula", "midpoint", "centre", "centroid", "intersect", "circle-line", "circles",
            "trilaterate", "reverse", "wherigo", "national", "find"]

TEXTS = ["N 47 36.5 W 122 20.5", "N 45 31.0 W 122 40.8", "47.375, 8.545", "47.385, 8.565",
         "47.365, 8.57", "S 33 51.5 E 151 12.5", "N 90 E 0", "S 90 W 180", "31U DQ 48251 11932",
         "8FVC9G8F+6X", "N 47 12.5 W 122 30", "", " ", "abc", "GC1A", "65536", "gcZZZZ", "error",
         "12", "12km", "-5", "1e3", "400", "900", "45", "300", "360.5", "N 91 E 0", "\t", "a\tb",
         "N 47 1A.BCD E 008 2E.FGH", "A=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9", "A=1-3", "B=0,2",
         "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", "X=380 Y=2 Z=1-3", "#comment", "  # c",
         "N 47° 36' 30\" W 122° 20' 30\"", "0", "1.2", "245", "ä", "N 1 E 1;N 2 E 2"]

OPTIONS = {
    "units": ["km", "m", "mi", "ft", "nm", "3", "7", "-1", "KM", "x", ""],
    "method": ["vincenty", "great-circle", "rhumb", "2", "3", "bad"],
    "format": ["dm", "deg", "dms", "0", "2", "5", "DEG", "utm"],
    "datum": ["NAD27", "WGS-84", "wgs 84", "0", "123", "124", "NAD2", "Ain El Abd 1970", "zzz", ""],
    "system": ["lv95", "bng", "irish", "rd", "gk", "lambert93", "x", ""],
}

# Texts that national --from and wherigo read, and GPX documents as standard input.
GRID_TEXTS = ["2600000 1200000", "3600000 1200000", "2'700'000/1'100'000", "TQ 30076 80140",
              "104181 924569 248105", "580498 850012 847837", "155000 463000", "O 15904 34671"]
GPX_INPUTS = [
    b'<?xml version="1.0"?>\n<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">'
    b'<wpt lat="47.2" lon="8.5"><name>GC1</name></wpt><wpt lat="91" lon="8"><name>B</name></wpt>'
    b'<wpt lat="x" lon="8"/></gpx>\n',
    b'<?xml version="1.0"?><gpx><wpt lat="1" lon="2"><name>A\tB</name></wpt>',
]

# A GPX document records when it was made: that line differs between any two runs.
CREATED = re.compile(rb"<time>[^<]*</time>")


def run(binary, args, stdin=b""):
    p = subprocess.run([binary] + args, input=stdin, capture_output=True, timeout=60)
    return p.returncode, CREATED.sub(b"<time/>", p.stdout), p.stderr


def run_terminal(binary, args, lines):
    """Standard input and error on a pseudo-terminal (the greeting), output on a pipe."""
    master, slave = pty.openpty()
    p = subprocess.Popen([binary] + args, stdin=slave, stderr=slave, stdout=subprocess.PIPE)
    os.close(slave)
    for line in lines:
        os.write(master, line.encode() + b"\n")
    os.write(master, b"\x04")
    seen = b""
    while True:
        ready, _, _ = select.select([master], [], [], 10)
        if not ready:
            break
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
    out = p.stdout.read()
    code = p.wait(timeout=60)
    os.close(master)
    # The terminal echoes what was typed, before or after the greeting: only the greeting counts.
    return code, out, [line for line in seen.split(b"\n") if line.startswith(b"Type ")]


def cases(rng, runs, folder):
    yield [], b""
    for args in (["--help"], ["-h"], ["--version"], ["bogus"], ["--bogus"], ["convert", "datums"]):
        yield args, b""
    missing = os.path.join(folder, "missing")
    listed = os.path.join(folder, "lines")
    with open(listed, "w") as f:
        f.write("N 47 36.5 W 122 20.5\nabc\n\n# c\n47.375, 8.545\tN 45 31.0 W 122 40.8\n")
    for c in COMMANDS:
        yield [c, "--help"], b""
        yield [c, "-h"], b""
        yield [c, "--bogus"], b""
        yield [c, "--tsv", "--help"], b""
        yield [c], b""
        yield [c, "--tsv"], b""
        yield [c, "-i", missing], b""
        yield [c, "-i", folder], b""
        yield [c, "-i", listed], b""
        yield [c, "-i", listed, "x"], b""
        yield [c, "-i", "-"], b"N 1 E 1\n"
        yield [c, "--input=" + listed, "--bare"], b""
        yield [c, "--gpx", "-i", listed], b""
        yield [c, "--csv", "-i", listed], b""
        yield [c, "--tsv", "--names"], GPX_INPUTS[0]
        yield [c, "--units"], b""
        yield [c, "--format", "x"], b""
        yield [c, "--through", "a", "b", "c", "d"], b""
        yield [c, "--through", "a", "b"], b""
        yield [c, "--from", "NAD27"], b""
        yield [c, "--from", "NAD27", "--to", "zzz", "N 1 E 1"], b""
        yield [c, "--from", "nad 2", "--to", "WGS 84", "N 1 E 1"], b""
    for _ in range(runs):
        c = rng.choice(COMMANDS)
        args = [c]
        for flag in ("--tsv", "--bare", "--through", "--gpx", "--csv", "--names", "--ok"):
            if rng.random() < 0.3:
                args.append(flag)
        if c == "national" or rng.random() < 0.05:
            args += [rng.choice(["--to", "--from", "--to", "--from", "--list"]), rng.choice(OPTIONS["system"])]
        for name in ("units", "method", "format"):
            if rng.random() < 0.3:
                args += ["--" + name, rng.choice(OPTIONS[name])]
        if c == "datum" or rng.random() < 0.05:
            for name in ("--from", "--to"):
                if rng.random() < 0.9:
                    args += [name, rng.choice(OPTIONS["datum"])]
        stdin = b""
        texts = TEXTS + GRID_TEXTS if c in ("national", "wherigo") else TEXTS
        if rng.random() < 0.1:
            stdin = rng.choice(GPX_INPUTS)
        elif rng.random() < 0.5:
            args += [rng.choice(texts) for _ in range(rng.randint(1, 7))]
        else:
            lines = []
            for _ in range(rng.randint(0, 6)):
                lines.append("\t".join(rng.choice(texts) for _ in range(rng.randint(1, 7))))
            stdin = ("\n".join(lines) + rng.choice(["\n", "", "\r\n"])).encode()
        if rng.random() < 0.1:
            rng.shuffle(args)
        yield args, stdin


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--runs", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    rng = random.Random(a.seed)
    differences = 0
    compared = 0
    with tempfile.TemporaryDirectory() as folder:
        for args, stdin in cases(rng, a.runs, folder):
            compared += 1
            old = run(a.old, args, stdin)
            new = run(a.new, args, stdin)
            if old != new:
                differences += 1
                print("DIFFERENT:", args, stdin, "\n  old:", old, "\n  new:", new)
        for c in COMMANDS:
            compared += 1
            old = run_terminal(a.old, [c], ["N 1 E 1"])
            new = run_terminal(a.new, [c], ["N 1 E 1"])
            if old != new:
                differences += 1
                print("DIFFERENT at a terminal:", c, "\n  old:", old, "\n  new:", new)
    print(f"{compared} runs compared, {differences} different")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
