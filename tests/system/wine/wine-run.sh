#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows console program under Wine, as CTest's emulator for the Windows build:
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
# Wine runs without a display (console programs need none) and without its debug messages, in
# the prefix named by $WINEPREFIX, or else in a prefix of the user's own in the temporary folder.
# The prefix is made once, under a lock, so that tests started in parallel do not all make it.
set -euo pipefail

wine="${OSTRELIN_WINE:-}"
if [ -z "$wine" ]; then
    for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            wine="$candidate"
            break
        fi
    done
fi
if [ -z "$wine" ]; then
    echo "wine-run.sh : Wine est introuvable (paquet wine64)" >&2
    exit 127
fi

# The default prefix is one per user and per source tree, so that two checkouts tested at once
# do not share Wine's named objects, such as the program's single-instance mutex.
tree_key="$(cd "$(dirname "$0")" && pwd | md5sum | cut -c1-8)"
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/ostrelin-wine-$(id -u)-$tree_key}"
export WINEDEBUG=-all
# No dialog offering to install Mono or Gecko while the prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            "$wine" wineboot --init >/dev/null 2>&1 || true
            # wineboot returns before the registry is written out; wait for it.
            "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
        fi
    ) 9>"$WINEPREFIX.lock"
fi

exec "$wine" "$@"
