#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs the whole test suite; then builds the fuzz targets with clang and runs each over its
# seeds. Every ctest run goes on even when an earlier one failed; the last line is the closing
# summary of all of them: "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# Runs ctest with the arguments given, and notes its passed and failed counts in $results.
run_ctest() {
  local log status=0
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log" || status=$?
  # "97% tests passed, 3 tests failed out of 120"
  local line total failed
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    echo "$((total - failed)) $failed" >>"$results"
  else
    # No summary (ctest could not run at all): count it as one failure.
    echo "0 1" >>"$results"
  fi
  rm -f "$log"
  return 0
}

cmake -S . -B build-test -DDORVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-test -j2
export ASAN_OPTIONS=verify_asan_link_order=0
run_ctest --test-dir build-test --output-on-failure -j2 --timeout 300
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDORVEX_FUZZ=ON -DDORVEX_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target fuzzers
run_ctest --test-dir build-fuzz --output-on-failure -j2

passed=$(awk '{p += $1} END {print p + 0}' "$results")
failed=$(awk '{f += $2} END {print f + 0}' "$results")
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
