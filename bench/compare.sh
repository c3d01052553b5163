# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the benchmark scripts that time two whole programs in turn: sourced, with `work`
# set to a scratch folder.

# one NAME PROGRAM ARGS...: runs the program once, its output thrown away, and appends
# "wall-us peak-kB" to $work/NAME.
one() {
    local name="$1"; shift
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$@" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$work/rss")" >> "$work/$name"
}

# median FILE COLUMN
median() {
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
