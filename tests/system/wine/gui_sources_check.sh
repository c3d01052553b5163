#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window code stays portable: no source of src/windows calls the POSIX system itself, and
# every one compiles for Windows. Qt for Windows is not installed here, so each file is checked
# with the Windows compiler against Debian's Qt headers, which take their Windows branches for a
# Windows target; the check stops at the syntax, with the build's warnings as errors, as nothing
# can be linked.
#   gui_sources_check.sh WINDOWS_CXX SOURCE_ROOT GENERATED_FOLDER
set -uo pipefail

compiler="$1"
root="$2"
generated="$3"
qt="${OSTRELIN_QT_INCLUDE:-/usr/include/x86_64-linux-gnu/qt6}"
if [ ! -f "$qt/QtWidgets/QWidget" ]; then
    echo "en-têtes de Qt 6 absents ($qt, paquet qt6-base-dev) : vérification ignorée"
    exit 77
fi
failures=0

# System calls go through the core's platform layer (src/platform/Platform.h), never straight from
# a window: no POSIX header, no POSIX call.
posix='#include <(unistd|fcntl|pwd|grp|dlfcn|poll|termios|signal)\.h>|#include <sys/|#include <csignal>'
posix="$posix"'|(::|\b)(getuid|geteuid|getpid|getppid|fork|execv[pe]?|kill|pipe2?|dup2?|fcntl|isatty|setenv|unsetenv|readlink|symlink|chmod|umask)\s*\('
posix="$posix"'|::(open|close|read|write|unlink|rename|stat|lstat|access|socket|bind|listen|accept4?)\s*\('
if found="$(grep -rnE "$posix" "$root/src/windows" --include='*.cpp' --include='*.h')"; then
    echo "ÉCHEC : appels POSIX directs dans src/windows :" >&2
    echo "$found" >&2
    failures=$((failures + 1))
fi

flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
       # Qt's headers declare their exports for linking against its DLLs, which is not done here.
       -Wno-attributes
       -DQT_NO_CAST_FROM_ASCII -DQT_STRICT_ITERATORS -DQT_NO_NARROWING_CONVERSIONS_IN_CONNECT
       -DUNICODE -D_UNICODE
       -I"$qt" -I"$qt/QtCore" -I"$qt/QtGui" -I"$qt/QtWidgets" -I"$qt/QtPrintSupport"
       -I"$root/src" -I"$root/src/windows" -I"$generated")
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
export compiler log
# Four at a time: each file pulls in most of Qt's headers.
if ! find "$root/src/windows" -name '*.cpp' -print0 | sort -z |
    xargs -0 -P4 -n1 bash -c '"$compiler" "${@:1:$#-1}" "${!#}" >"$log.$$" 2>&1 ||
        { { echo "== ${!#}"; grep -E "error" "$log.$$" | head -5; } >>"$log"; rm -f "$log.$$"; exit 1; }
        rm -f "$log.$$"' check "${flags[@]}"; then
    echo "ÉCHEC : des sources de src/windows ne compilent pas pour Windows :" >&2
    cat "$log" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "src/windows : portable"
