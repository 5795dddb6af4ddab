#!/usr/bin/env bash
# Makes the README's picture: runs the test that opens the example board's Christmas preview in
# headless Chromium, and copies the screenshot it takes to docs/preview-christmas.png.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-test -DDORVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-test -j2 --target test_tools dorvexctl
export ASAN_OPTIONS=verify_asan_link_order=0
(cd build-test/tests && ./test_tools --gtest_filter='PageInBrowser.*' --gtest_brief=1)
mkdir -p docs
cp build-test/tests/preview-christmas.png docs/preview-christmas.png
echo "docs/preview-christmas.png updated"
