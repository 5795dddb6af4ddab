#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), one after the
# other on one core. New inputs go to build-fuzz/corpus/, inputs that crash to
# build-fuzz/artifacts/; the checked-in seeds under fuzz/corpus/ are only read.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(data_files_fuzzer screen_finishing_fuzzer key_decoder_fuzzer dos_name_fuzzer
                                     toml_import_fuzzer)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDORVEX_FUZZ=ON -DDORVEX_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target fuzzers
mkdir -p build-fuzz/artifacts build-fuzz/logs
status=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target: $seconds s"
  if ! "build-fuzz/fuzz/$target" "build-fuzz/corpus/$target" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
      >"build-fuzz/logs/$target.log" 2>&1; then
    echo "$target found a fault: see build-fuzz/logs/$target.log and build-fuzz/artifacts/"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "build-fuzz/logs/$target.log" || true
done
exit $status
