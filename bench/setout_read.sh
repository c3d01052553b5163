#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The setting-out sheet of a 50-line course from a stock of 1,000,000 targets:
# `ostrelin-report mise-en-place` against `ostrelin-report stock` on the same stock file (the
# floor: reading it), run alternately RUNS times after two warm-up runs each. Prints the median
# wall time and peak memory of each, the ratios, and the peak memory against the file's size.
# Usage: bench/setout_read.sh BUILD_DIR [RUNS]
set -euo pipefail
build="$1"
runs="${2:-15}"
tool="$build/src/cli/ostrelin-report"
[ -x "$tool" ] || { echo "build ostrelin-report first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 50 course lines wanting 15, 25, 35 and 45 mm (35 and 45 mm are in no stock target , 25 mm only with a
# reducer taken off), and 1,000,000 stock targets of four kinds in turn.
for k in $(seq 0 49); do
    printf '||%d||%d||-||x||-||-||-||-||-||-||-||\r\n' $((10 + k % 35)) $((15 + (k % 4) * 10))
done > "$work/course.dat"
(
    set +o pipefail
    yes $'||Sanglier des Ardennes||40||15||\r\n||Renard||40||-||\r\n||Corbeau||25||15||\r\n||Pie||15||-||\r' \
        | head -n 1000000 > "$work/stock.stk"
)
size=$(stat -c %s "$work/stock.stk")

. "$(dirname "$0")/compare.sh"

for _ in 1 2; do
    one warm "$tool" stock "$work/stock.stk"
    one warm "$tool" mise-en-place "$work/course.dat" "$work/stock.stk"
done
for _ in $(seq "$runs"); do
    one stock "$tool" stock "$work/stock.stk"
    one setout "$tool" mise-en-place "$work/course.dat" "$work/stock.stk"
done

st=$(median "$work/stock" 1); sm=$(median "$work/stock" 2)
ot=$(median "$work/setout" 1); om=$(median "$work/setout" 2)
awk -v st="$st" -v sm="$sm" -v ot="$ot" -v om="$om" -v n="$runs" -v size="$size" 'BEGIN {
    printf "runs: %d each (medians), stock file %.1f MB, 1000000 targets\n", n, size / 1e6
    printf "stock         : %.1f ms, peak memory %.1f MB\n", st / 1000, sm / 1024
    printf "mise-en-place : %.1f ms, peak memory %.1f MB (%.2f x the file)\n", ot / 1000, om / 1024, om * 1024 / size
    printf "ratios        : time %.3f, peak memory %.3f\n", ot / st, om / sm
}'
