#!/usr/bin/env bash
# Builds Ostrelin in Release and makes the Debian package build/package/ostrelin_*.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
for p in dpkg-dev file; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y $missing; else sudo apt-get install -y $missing; fi
fi
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DOSTRELIN_BUILD_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build/package -j"${JOBS:-$(nproc)}"
(cd build/package && cpack -G DEB)
ls build/package/*.deb
