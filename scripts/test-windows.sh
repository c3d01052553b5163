#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core, ostrelin-report.exe and the core tests for 64-bit Windows with the MinGW-w64
# cross compiler, then runs the Windows build's tests under Wine: the core tests, the tool's
# system tests, names with accented letters, a read-only file, the single-instance lock between
# two processes, the installer built with NSIS, and the report compared byte for byte with the
# Linux tool's.
#   scripts/test-windows.sh [LINUX_OSTRELIN_REPORT]
# Without the cross compiler or Wine it says so and returns 0, testing nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
native="${1:-}"
jobs="${OSTRELIN_JOBS:-$(nproc)}"

wine=""
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        wine="$candidate"
        break
    fi
done
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || [ -z "$wine" ]; then
    echo "Compilateur croisé MinGW-w64 (g++-mingw-w64-x86-64-posix) ou Wine (wine64) absent :"
    echo "la version Windows n'est ni construite ni testée."
    exit 0
fi
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

start=$SECONDS
cmake -S . -B build/windows --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release ${native:+-DOSTRELIN_NATIVE_REPORT_TOOL="$(realpath "$native")"}
cmake --build build/windows -j"$jobs"
built=$SECONDS

# A Wine prefix of this run only, in a temporary folder, without debug messages; its server is
# started once and kept for every test program, then stopped with the prefix removed.
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/ostrelin-wine.XXXXXX")"
export WINEPREFIX WINEDEBUG=-all OSTRELIN_WINE="$wine"
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
# The prefix is made first; wineboot returns before its registry is written out, which the
# server does when it ends.
"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w
# Wine's own services (services.exe, winedevice.exe...) start with the first program and live
# as long as the server: started here, they do not hold a test's output open past its end.
"$wineserver" -p
"$wine" wineboot </dev/null >/dev/null 2>&1 || true
# A test program that Wine failed to start (seen once in many runs, with no output at all) gets
# one more try; a test that fails twice fails the run.
ctest --test-dir build/windows --output-on-failure -j"$jobs" --timeout 300 --repeat until-pass:2
echo "Version Windows : construite en $((built - start)) s, testée sous Wine en $((SECONDS - built)) s."
