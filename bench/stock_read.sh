#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading a 100 MB stock file: `ostrelin-report stock` against `wc -l` on the same file (the
# floor: one pass over the bytes), run alternately RUNS times after two warm-up runs each.
# Prints the median wall time and peak memory of each, the reading speed and the ratios.
# Usage: bench/stock_read.sh BUILD_DIR [RUNS]
set -euo pipefail
build="$1"
runs="${2:-20}"
tool="$build/src/cli/ostrelin-report"
[ -x "$tool" ] || { echo "build ostrelin-report first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 100 MiB of stock lines (the 50 first are the sheet, the others are kept as they are).
line=$'||Sanglier des Ardennes||40||15||\r'
(set +o pipefail; yes "$line" | head -c $((100 * 1024 * 1024)) | head -n -1 > "$work/stock.stk")
size=$(stat -c %s "$work/stock.stk")

. "$(dirname "$0")/compare.sh"

for _ in 1 2; do one warm wc -l "$work/stock.stk"; one warm "$tool" stock "$work/stock.stk"; done
for _ in $(seq "$runs"); do
    one wc wc -l "$work/stock.stk"
    one tool "$tool" stock "$work/stock.stk"
done

wt=$(median "$work/wc" 1); wm=$(median "$work/wc" 2)
tt=$(median "$work/tool" 1); tm=$(median "$work/tool" 2)
awk -v wt="$wt" -v wm="$wm" -v tt="$tt" -v tm="$tm" -v n="$runs" -v size="$size" 'BEGIN {
    printf "runs: %d each (medians), file %.1f MB\n", n, size / 1e6
    printf "wc -l           : %.1f ms (%.2f GB/s), peak memory %.1f MB\n", wt / 1000, size / wt / 1000, wm / 1024
    printf "ostrelin-report : %.1f ms (%.2f GB/s), peak memory %.1f MB\n", tt / 1000, size / tt / 1000, tm / 1024
    printf "ratios          : time %.3f, peak memory %.3f\n", tt / wt, tm / wm
}'
