#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs the whole test suite; then builds the fuzz targets with clang and runs each over its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-test -DDORVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-test -j2
export ASAN_OPTIONS=verify_asan_link_order=0
ctest --test-dir build-test --output-on-failure -j2 --timeout 300
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDORVEX_FUZZ=ON -DDORVEX_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target fuzzers
ctest --test-dir build-fuzz --output-on-failure -j2
