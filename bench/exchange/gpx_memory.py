#!/usr/bin/env python3
"""The GPX reader's memory does not grow with the document: norvane-cli reads generated GPX files
of 10 MB and 100 MB (geocaching.com's form: GPX 1.0 with a Groundspeak extension per waypoint)
and their peak resident sizes are compared.

Usage: bench/exchange/gpx_memory.py PATH/TO/norvane-cli [MEGABYTES ...]
Exit status 1 when the largest file needs more than 10% (and 2 MB) more memory than the smallest.
Run it on a release build; under AddressSanitizer set ASAN_OPTIONS=quarantine_size_mb=0, or the
sanitizer's quarantine of freed memory is what grows.
"""

import os
import subprocess
import sys
import tempfile
import time

WAYPOINT = """  <wpt lat="{lat:.6f}" lon="{lon:.6f}">
    <time>2020-05-01T00:00:00</time>
    <name>GC{code:X}</name>
    <desc>Cache {code} &amp; more, Traditional Cache (1.5/2)</desc>
    <sym>Geocache</sym>
    <groundspeak:cache id="{code}" available="True" archived="False" xmlns:groundspeak="http://www.groundspeak.com/cache/1/0/1">
      <groundspeak:name>Cache {code}</groundspeak:name>
      <groundspeak:long_description html="True">{text}</groundspeak:long_description>
    </groundspeak:cache>
  </wpt>
"""


def write_gpx(path, megabytes):
    target = megabytes * 1000 * 1000
    text = "&lt;p&gt;" + "A walk in the woods. " * 20 + "&lt;/p&gt;"
    count = 0
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n'
                  '<gpx version="1.0" creator="benchmark" xmlns="http://www.topografix.com/GPX/1/0">\n')
        while out.tell() < target:
            count += 1
            out.write(WAYPOINT.format(lat=-80 + (count * 0.0137) % 160, lon=-170 + (count * 0.0173) % 340,
                                      code=0x10000 + count, text=text))
        out.write("</gpx>\n")
    return count


def peak_kilobytes(cli, path):
    """Runs one convert over the file in a child; returns its peak resident size and seconds."""
    started = time.monotonic()
    child = subprocess.Popen([cli, "convert", "--tsv", "-i", path], stdout=subprocess.PIPE)
    lines = 0
    for _ in child.stdout:
        lines += 1
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"norvane-cli failed on {path}: status {status}")
    return usage.ru_maxrss, time.monotonic() - started, lines


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    cli = sys.argv[1]
    sizes = [int(a) for a in sys.argv[2:]] or [10, 100]
    results = []
    with tempfile.TemporaryDirectory() as folder:
        for megabytes in sizes:
            path = os.path.join(folder, f"{megabytes}.gpx")
            count = write_gpx(path, megabytes)
            kilobytes, seconds, lines = peak_kilobytes(cli, path)
            assert lines == count, (lines, count)
            results.append(kilobytes)
            print(f"{os.path.getsize(path) / 1e6:7.1f} MB, {count:7d} waypoints: peak RSS {kilobytes / 1024:6.1f} MiB,"
                  f" {seconds:5.2f} s ({os.path.getsize(path) / 1e6 / seconds:5.1f} MB/s)")
            os.remove(path)
    growth = results[-1] - results[0]
    print(f"growth from {sizes[0]} MB to {sizes[-1]} MB: {growth / 1024:.1f} MiB")
    return 1 if growth > max(0.10 * results[0], 2048) else 0


if __name__ == "__main__":
    sys.exit(main())
