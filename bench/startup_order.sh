#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes cmake/StartUpOrder.ld, the list of the functions the window program runs while it
# starts, which the link lays out together (cmake/CompilerSettings.cmake). It runs
# startup_ostrelin under callgrind up to the answer to the first key and up to a 50-line course
# named on the command line being open, in French and in English, and lists every function of
# the program that ran, by name, in the order of the names.
# Usage: bench/startup_order.sh BUILD_DIR   (a display is needed: DISPLAY, e.g. under Xvfb;
#        start it with its own XDG_RUNTIME_DIR under unshare -n, as the program allows one
#        instance per user)
set -euo pipefail
build="$1"
program="$build/bench/startup_ostrelin"
[ -x "$program" ] || { echo "build startup_ostrelin first" >&2; exit 1; }
out="$(cd "$(dirname "$0")/.." && pwd)/cmake/StartUpOrder.ld"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for k in $(seq 0 49); do
    printf '||%d||%d||-||x||-||-||-||-||-||-||\r\n' $((10 + k % 35)) $((15 + (k % 4) * 10))
done > "$work/course.dat"

run=0
for language in fr en; do
    for moment in key ready; do
        run=$((run + 1))
        args=("$moment")
        [ "$moment" = ready ] && args+=("$work/course.dat")
        LANGUAGE="$language" valgrind --tool=callgrind \
            --callgrind-out-file="$work/run$run.out" "$program" "${args[@]}" > /dev/null 2> "$work/run$run.log"
    done
done

# In callgrind's output "ob=" names the object of the "fn=" lines that follow; a name (of an
# object or a function, called or calling) is given in full once, with its number, and by its
# number after. Each function that ran is then given by every symbol of the program with its
# name: a constructor's or destructor's variants (C1 and C2, D0 to D2) share a name but not
# always a section.
awk '
    /^c?ob=\(/ {
        id = $1; sub(/^c?ob=/, "", id)
        if (NF > 1) { object[FILENAME, id] = $0; sub(/^[^ ]* /, "", object[FILENAME, id]) }
        if ($1 ~ /^ob=/) current = object[FILENAME, id]
    }
    /^c?fn=\(/ {
        key = $1; sub(/^c?fn=/, "", key)
        if (NF > 1) { name[FILENAME, key] = $0; sub(/^[^ ]* /, "", name[FILENAME, key]) }
        if ($1 ~ /^fn=/ && current ~ /\/startup_ostrelin$/) print name[FILENAME, key]
    }' "$work"/run*.out | sed "s/'[0-9]*\$//" | LC_ALL=C sort -u > "$work/ran"
nm -p --defined-only "$program" | cut -d' ' -f2- > "$work/mangled"
nm -p -C --defined-only "$program" | cut -d' ' -f2- > "$work/demangled"
names=$( (paste -d'\t' "$work/mangled" "$work/demangled" | awk -F'\t' '
    NR == FNR { ran[$0] = 1; next }
    $1 ~ /^[tTwW] / && substr($2, 3) in ran { print substr($1, 3) }' "$work/ran" - \
    | grep -E '^[A-Za-z_][A-Za-z0-9_.$]*$'
    # The names already listed are kept: a run under callgrind can miss a function that ran in
    # another, and a name too many costs nothing.
    [ -f "$out" ] && sed -n 's/^    \*(\.text\.\(.*\))$/\1/p' "$out" || true) | LC_ALL=C sort -u)

{
    echo "/* SPDX-License-Identifier: GPL-3.0-or-later */"
    echo "/* Made by bench/startup_order.sh: the functions run while the window program starts,"
    echo "   laid out together before the rest of the code. */"
    echo "SECTIONS"
    echo "{"
    echo "  .text.startuporder : {"
    while read -r name; do
        echo "    *(.text.$name)"
    done <<< "$names"
    echo "  }"
    echo "}"
    echo "INSERT BEFORE .text;"
} > "$out"
echo "$(echo "$names" | wc -l) functions listed in $out"
