#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build folder for some seconds on a copy of its seed corpus.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build="$1"
seconds="$2"
top="$(cd "$(dirname "$0")/.." && pwd)"
found=0
for target in "$build"/tests/fuzz/fuzz_* "$build"/tests/fuzz/qt_fuzz_*; do
    [ -x "$target" ] || continue
    found=1
    name="$(basename "$target")"
    work="$build/fuzz-corpus/$name"
    mkdir -p "$work"
    if [ -d "$top/tests/fuzz/corpus/$name" ]; then
        cp -n "$top/tests/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
    fi
    echo "-- $name ($seconds s)"
    QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/fuzz-corpus/$name-" "$work" 2>&1 | tail -n 3
done
[ $found = 1 ] || echo "(aucune cible de fuzzing)"
