#!/usr/bin/env bash
# A batch spread over processes by GNU parallel (--pipe --keep-order) gives the very bytes of one
# process: norvane-cli is a line filter that keeps input order and answers each line alone.
# Usage: parallel_batch.sh PATH/TO/norvane-cli
set -euo pipefail
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# 200,000 lines: points in several notations, comments, blank lines and lines that fail.
awk 'BEGIN {
  for (i = 0; i < 200000; i++) {
    k = i % 10
    if (k == 0) printf "# batch line %d\n", i
    else if (k == 1) printf "N %d %06.3f W %d %06.3f\n", i % 90, (i % 60000) / 1000, i % 180, (i % 59000) / 1000
    else if (k == 2) printf "%.6f, %.6f\n", (i % 17000) / 100 - 85, (i % 35000) / 100 - 175
    else if (k == 3) printf "S %d %d %05.2f E %d %d %05.2f\n", i % 89, i % 60, (i % 6000) / 100, i % 179, i % 59, (i % 5900) / 100
    else if (k == 4) printf "not a point %d\n", i
    else if (k == 5) printf "\n"
    else printf "%dU %d %d\n", 1 + i % 60, 200000 + i % 600000, 1000000 + (i * 7) % 8000000
  }
}' > "$dir/in.txt"

"$cli" convert --tsv < "$dir/in.txt" > "$dir/single.tsv" || [ $? -eq 1 ]
parallel --will-cite --pipe --keep-order --block 1M "$cli" convert --tsv < "$dir/in.txt" > "$dir/spread.tsv" || [ $? -le 100 ]

lines=$(wc -l < "$dir/single.tsv")
[ "$lines" -eq 200000 ] || { echo "expected 200000 answer lines, got $lines"; exit 1; }
cmp "$dir/single.tsv" "$dir/spread.tsv"
echo "200000 lines: parallel --pipe --keep-order output identical to one process"
