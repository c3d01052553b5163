#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for building ("build") or for building and
# testing ("test"). Uses sudo when not run as root. Installs nothing when all are present.
set -euo pipefail

build_packages=(cmake make g++ pkg-config qt6-base-dev qt6-translations-l10n libgl-dev
                qt6-tools-dev qt6-l10n-tools
                libtomlplusplus-dev libsqlite3-dev fonts-dejavu-core fonts-liberation2)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               cups cups-client cups-bsd poppler-utils xvfb xauth appstream desktop-file-utils
               file dpkg-dev locales groff-base shared-mime-info lintian
               # the Windows build: cross compiler, Wine to run its tests, NSIS for its installer
               g++-mingw-w64-x86-64-posix wine64 nsis)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
echo "Installation des paquets manquants : ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
