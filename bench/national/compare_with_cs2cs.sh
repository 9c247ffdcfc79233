#!/usr/bin/env bash
# Points per second per core: norvane-cli national --to (one thread) beside PROJ's cs2cs on the
# same transformation (ETRS89 to the grid, with Norvane's shipped grids) and the same points.
# Usage: bench/national/compare_with_cs2cs.sh BUILD_DIR [POINTS]
set -euo pipefail
build=${1:?usage: compare_with_cs2cs.sh BUILD_DIR [POINTS]}
points=${2:-100000}
cli=$build/cli/norvane-cli
grids=$(cd "$(dirname "$0")/../../data/proj" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# system, EPSG code, box (south west north east) inside the country
cases=("bng 27700 50.5 -4.5 57.5 1.0" "rd 28992 51.5 4.0 53.0 6.5" "lv03 21781 46.2 6.5 47.5 9.5")
for c in "${cases[@]}"; do
  read -r name epsg s w n e <<<"$c"
  awk -v n="$points" -v s="$s" -v w="$w" -v no="$n" -v e="$e" 'BEGIN { srand(7);
    for (i = 0; i < n; i++) printf "%.8f %.8f\n", s + rand() * (no - s), w + rand() * (e - w) }' >"$work/ll.txt"
  sed 's/ /, /' "$work/ll.txt" >"$work/norvane.txt"
  t0=$(date +%s.%N)
  taskset -c 0 "$cli" national --tsv --to "$name" -i "$work/norvane.txt" >"$work/out.txt"
  t1=$(date +%s.%N)
  PROJ_DATA="$grids:/usr/share/proj" PROJ_NETWORK=OFF taskset -c 0 cs2cs -d 3 EPSG:4258 "EPSG:$epsg" \
    <"$work/ll.txt" >"$work/cs2cs.txt"
  t2=$(date +%s.%N)
  op=$(PROJ_DATA="$grids:/usr/share/proj" PROJ_NETWORK=OFF projinfo -s EPSG:4258 -t "EPSG:$epsg" \
        --spatial-test intersects --summary 2>/dev/null | sed -n 2p | cut -d, -f2)
  # Both on the same points: the largest difference in metres (cs2cs prints easting northing).
  diff=$(paste <(cut -f2,3 "$work/out.txt") "$work/cs2cs.txt" | awk -F'[\t ]+' '
    { d = ($1 - $3) ^ 2 + ($2 - $4) ^ 2; if (d > m) m = d } END { printf "%.4f", sqrt(m) }')
  awk -v name="$name" -v p="$points" -v a="$t0" -v b="$t1" -v c="$t2" -v d="$diff" -v op="$op" 'BEGIN {
    nv = p / (b - a); cs = p / (c - b);
    printf "%-5s norvane-cli %9.0f points/s   cs2cs %9.0f points/s   ratio %.2f   max difference %s m  (cs2cs:%s)\n",
           name, nv, cs, nv / cs, d, op }'
done
