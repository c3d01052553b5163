#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs, builds Ostrelin in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOSTRELIN_BUILD_TESTS=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/src/windows/ostrelin "$@"
