#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence identifier at the head of every source file that lacks it:
#   "// SPDX-License-Identifier: GPL-3.0-or-later" as the first line of the C++ files (.h, .cpp,
#   .h.in) under src/, tests/ and bench/;
#   "# SPDX-License-Identifier: GPL-3.0-or-later" as the first line of the CMake files
#   (CMakeLists.txt, .cmake) and of the shell scripts (.sh), or the second after a "#!" line.
# A file that has the line already is left as it is, so the script can be run again at any time.
# Usage: scripts/spdx-headers.sh          adds the missing lines
#        scripts/spdx-headers.sh --check  lists the files without it; fails when there are any
set -euo pipefail
cd "$(dirname "$0")/.."

identifier="SPDX-License-Identifier: GPL-3.0-or-later"
check=0
[ "${1:-}" = --check ] && check=1

# Files known to git, and new files not yet added, outside the build folders.
list_files() {
    git ls-files --cached --others --exclude-standard -- "$@"
}

missing=0
# head_line FILE: the line that must carry the identifier (the first, or the second after "#!").
head_line() {
    if head -c 2 "$1" | grep -q '^#!'; then sed -n 2p "$1"; else sed -n 1p "$1"; fi
}
add() {
    local file="$1" comment="$2"
    [ "$(head_line "$file")" = "$comment $identifier" ] && return 0
    if [ $check = 1 ]; then
        echo "$file"
        missing=$((missing + 1))
        return 0
    fi
    local temporary
    temporary="$(mktemp "$file.XXXXXX")"
    if head -c 2 "$file" | grep -q '^#!'; then
        { sed -n 1p "$file"; echo "$comment $identifier"; sed 1d "$file"; } >"$temporary"
    else
        { echo "$comment $identifier"; cat "$file"; } >"$temporary"
    fi
    chmod --reference="$file" "$temporary"
    mv "$temporary" "$file"
}

while IFS= read -r file; do
    add "$file" "//"
done < <(list_files 'src/*.h' 'src/*.cpp' 'src/*.h.in' 'tests/*.h' 'tests/*.cpp' \
    'bench/*.h' 'bench/*.cpp')
while IFS= read -r file; do
    add "$file" "#"
done < <(list_files 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh')

if [ $check = 1 ] && [ $missing -gt 0 ]; then
    echo "$missing fichier(s) sans la ligne « $identifier »" >&2
    exit 1
fi
