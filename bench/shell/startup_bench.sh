#!/usr/bin/env bash
# Start-up of the real window against a bare Qt 6 window with six tabs, both under one Xvfb in
# the same run: time from exec to the first mapped window, and peak resident memory.
#
#   bench/shell/startup_bench.sh [BUILD_DIR] [RUNS] [SCREENSHOT.png]
#
# BUILD_DIR defaults to build/bench-release (configured Release with NORVANE_BENCH=ON and built
# here if needed); RUNS defaults to 20, alternating the two programs. With SCREENSHOT, one more
# run of norvane is grabbed (whole screen) into that PNG. Settings go to a temporary folder,
# never the real home.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench-release}
runs=${2:-20}
shot=${3:-}

if [ ! -x "$build/shell/norvane" ] || [ ! -x "$build/bench/shell/norvane_launch_probe" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNORVANE_TESTS=OFF -DNORVANE_BENCH=ON >/dev/null
fi
if ! log=$(cmake --build "$build" -j 2 --target norvane norvane_bare_sheet norvane_launch_probe 2>&1); then
  echo "$log" | tail -20 >&2
  echo "startup_bench: build failed" >&2
  exit 1
fi

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

# Runs inside Xvfb: prints one line per run, "<name> <shown_ms> <peak_rss_kib>".
inner=$(cat <<'INNER'
set -euo pipefail
probe=$1; norvane=$2; bare=$3; runs=$4; shot=$5
# One warm-up each, so both find the same libraries and fonts in the page cache.
"$probe" --settle 100 -- "$bare" >/dev/null
"$probe" --settle 100 -- "$norvane" >/dev/null
for ((i = 0; i < runs; i++)); do
  echo "bare $("$probe" --settle 200 -- "$bare" | sed 's/shown_ms=//; s/peak_rss_kib=//')"
  echo "norvane $("$probe" --settle 200 -- "$norvane" | sed 's/shown_ms=//; s/peak_rss_kib=//')"
done
if [ -n "$shot" ]; then
  "$probe" --settle 800 --screenshot "$shot.ppm" -- "$norvane" >/dev/null
fi
INNER
)

results=$(XDG_CONFIG_HOME=$config xvfb-run -a -s "-screen 0 800x500x24" \
  bash -c "$inner" _ "$build/bench/shell/norvane_launch_probe" "$build/shell/norvane" \
  "$build/bench/shell/norvane_bare_sheet" "$runs" "$shot" 2>/dev/null)

[ -n "${BENCH_DEBUG:-}" ] && echo "$results" >&2
python3 - "$results" "$shot" <<'PY'
import statistics, struct, sys, zlib
lines = [line.split() for line in sys.argv[1].splitlines() if line.strip()]
rows = [r for r in lines if len(r) == 3]  # a run whose window never appeared prints no figures
if len(rows) != len(lines):
    print(f"runs without a window: {len(lines) - len(rows)}")
def stats(name):
    ms = [float(r[1]) for r in rows if r[0] == name]
    kib = [int(r[2]) for r in rows if r[0] == name]
    return statistics.median(ms), min(ms), max(ms), max(kib) / 1024
b = stats("bare"); n = stats("norvane")
print(f"runs per program: {sum(1 for r in rows if r[0] == 'bare')}")
print(f"bare Qt 6 window:  shown in {b[0]:6.1f} ms median ({b[1]:.1f}-{b[2]:.1f}), peak RSS {b[3]:5.1f} MiB")
print(f"norvane:           shown in {n[0]:6.1f} ms median ({n[1]:.1f}-{n[2]:.1f}), peak RSS {n[3]:5.1f} MiB")
print(f"ratio (median start): {n[0] / b[0]:.2f}  (goal <= 1.5);  norvane peak RSS goal <= 40 MiB")
shot = sys.argv[2]
if shot:
    data = open(shot + ".ppm", "rb").read()
    header, w_h, maxval, pixels = data.split(b"\n", 3)
    w, h = map(int, w_h.split())
    raw = b"".join(b"\x00" + pixels[y * w * 3:(y + 1) * w * 3] for y in range(h))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(shot, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    print(f"screenshot: {shot}")
PY
rm -f "${shot:+$shot.ppm}"
