#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need, builds everything and runs every test: CTest (core, windows,
# system), then the Windows build's tests under Wine (when the cross compiler and Wine are there;
# it says so when they are not), then the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target briefly on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs="$(nproc)"

echo "== Build and CTest"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTRELIN_BUILD_BENCH=ON
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 600

echo "== Windows build: cross-compiled, tested under Wine"
OSTRELIN_JOBS="$jobs" scripts/test-windows.sh build/test/src/cli/ostrelin-report

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DOSTRELIN_SANITIZE=ON -DOSTRELIN_BUILD_GUI=OFF
cmake --build build/sanitize -j"$jobs" --target core_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build/sanitize/tests/core_tests

echo "== Fuzz targets, briefly"
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DOSTRELIN_BUILD_FUZZ=ON -DOSTRELIN_SANITIZE=ON -DOSTRELIN_BUILD_TESTS=OFF
cmake --build build/fuzz -j"$jobs"
scripts/run-fuzzers.sh build/fuzz "${OSTRELIN_FUZZ_SECONDS:-15}"

echo "== Tous les tests ont réussi."
