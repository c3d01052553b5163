#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows console program under Wine and gives its output as the POSIX build writes it:
# the CR LF line ends of Windows text become LF, on standard output and on standard error; the
# exit code is the program's. The POSIX system tests then run unchanged on the Windows build.
#   decoded.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$here/wine-run.sh" "$@" >"$scratch/out" 2>"$scratch/err"
rc=$?
sed 's/\r$//' "$scratch/err" >&2
sed 's/\r$//' "$scratch/out"
exit "$rc"
