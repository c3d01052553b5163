#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ostrelin in Release, makes the Debian package build/package/ostrelin_VERSION_ARCH.deb
# and checks it (scripts/check-package.sh: lintian --pedantic and appstreamcli); an error or a
# warning of either makes this script fail.
# JOBS sets the number of parallel compilations (the number of processors by default);
# OSTRELIN_SCREENSHOTS_URL, the public address of a copy of docs/screenshots/, puts the
# README's screenshots in the AppStream metainfo (each address is then fetched by the check).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
for p in dpkg-dev file lintian appstream; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
    echo "Installation des paquets manquants :$missing"
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends $missing
fi
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DOSTRELIN_BUILD_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DOSTRELIN_SCREENSHOTS_URL="${OSTRELIN_SCREENSHOTS_URL:-}"
cmake --build build/package -j"${JOBS:-$(nproc)}"
rm -f build/package/*.deb
(cd build/package && cpack -G DEB)
deb="$(ls build/package/*.deb)"
scripts/check-package.sh "$deb"
echo "$deb"
