#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the real program (startup_ostrelin, the start-up of ostrelin with a hook that
# prints the time of the moment measured and ends) against the bare Qt program (bare_window),
# run alternately RUNS times after two warm-up runs each. The moment (bench/FrameProbe.h):
# "frame", the first shown frame; "key", the answer to a key pressed at the first frame painted
# (time to interactive); "ready" with a COURSE file, the course given on the command line open
# (the bare program fills its table from the same file). Prints the median time from launch to
# that moment, the median wall time to exit and the median peak memory of each, and the ratios.
# Usage: bench/startup.sh BUILD_DIR [RUNS [MOMENT [COURSE]]]
#        (a display is needed: DISPLAY, e.g. under Xvfb)
set -euo pipefail
build="$1"
runs="${2:-20}"
moment="${3:-frame}"
course="${4:-}"
bare="$build/bench/bare_window"
real="$build/bench/startup_ostrelin"
[ -x "$bare" ] && [ -x "$real" ] || { echo "build the bench targets first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

one() { # name program args... ; appends "frame-us exit-us peak-kB" to $work/<name>
    local name="$1"; shift
    local start end frame
    start=$(date +%s%N)
    frame=$(/usr/bin/time -f "%M" -o "$work/rss" "$@" 2>/dev/null | tail -n 1)
    end=$(date +%s%N)
    echo "$(( (frame - start) / 1000 )) $(( (end - start) / 1000 )) $(cat "$work/rss")" >> "$work/$name"
}

args=("$moment")
[ -n "$course" ] && args+=("$course")
for _ in 1 2; do one warm "$bare" "${args[@]}"; one warm "$real" "${args[@]}"; done
for _ in $(seq "$runs"); do
    one bare "$bare" "${args[@]}"
    one real "$real" "${args[@]}"
done

median() { # file column
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bf=$(median "$work/bare" 1); be=$(median "$work/bare" 2); bm=$(median "$work/bare" 3)
rf=$(median "$work/real" 1); re=$(median "$work/real" 2); rm_=$(median "$work/real" 3)
awk -v bf="$bf" -v be="$be" -v bm="$bm" -v rf="$rf" -v re="$re" -v rm="$rm_" -v n="$runs" -v m="$moment" 'BEGIN {
    printf "runs: %d each (medians), moment: %s\n", n, m
    printf "bare_window : moment %.1f ms, exit %.1f ms, peak memory %.1f MB\n", bf / 1000, be / 1000, bm / 1024
    printf "ostrelin    : moment %.1f ms, exit %.1f ms, peak memory %.1f MB\n", rf / 1000, re / 1000, rm / 1024
    printf "ratios      : moment %.3f, exit %.3f, peak memory %.3f\n", rf / bf, re / be, rm / bm
}'
