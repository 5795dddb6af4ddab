#!/usr/bin/env bash
# The Windows build tested under Wine: installs the mingw-w64 cross compiler and Wine when
# missing, cross-builds unzip.exe from Debian's source package, builds dorvex.exe, dorvexctl.exe
# and the test programs, and runs the test suite under Wine through CTest in a fresh Wine prefix
# with a drive letter on a scratch folder. Prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

packages=(g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev cmake make)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

build=build-win-test
./scripts/build-unzip-windows.sh "$build/unzip"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
  -DDORVEX_TESTS=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j2
# unzip.exe beside the programs, as the package has it.
cp "$build/unzip/unzip.exe" "$build/src/driver/unzip.exe"
cp "$build/unzip/unzip.exe" "$build/tools/dorvexctl/unzip.exe"
built=$SECONDS

# A Wine prefix of our own (no fixed names: other test runs share the machine), without the
# .NET and browser add-ons that would ask to be installed.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dorvex-wine-XXXXXX")
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# wineserver and Wine's own services started here with their output closed, so that they never
# hold CTest's pipes open; the server stays until the end.
mkdir -p "$WINEPREFIX"
"$wineserver" -p </dev/null >/dev/null 2>&1 || true
"$wine" wineboot -i </dev/null >/dev/null 2>&1
# A drive letter on a scratch folder, for the tests of real drive letters.
mkdir -p "$scratch/drive-q"
ln -s "$scratch/drive-q" "$WINEPREFIX/dosdevices/q:"
export DORVEX_TEST_WINE_DRIVE=Q
prefix_ready=$SECONDS

ctest --test-dir "$build" --output-on-failure -j2 --timeout 300

# Output to a pipe is plain lines: no control sequences, nothing but the run's lines.
board="$scratch/pipe board"
cp -r example/board "$board"
(cd "$board" && DORVEX_TEST_CLOCK="2026-12-25 12:00:00" "$wine" "$OLDPWD/$build/src/driver/dorvex.exe" </dev/null 2>/dev/null |
  cat >"$scratch/piped.txt")
if grep -q $'\x1b' "$scratch/piped.txt" || ! grep -q '^Processing XMAS.SCR' "$scratch/piped.txt"; then
  echo "Output to a pipe is not plain lines:"
  cat -A "$scratch/piped.txt"
  exit 1
fi
echo "Output to a pipe: plain lines."

echo "Windows leg: $((SECONDS - started)) s (installs and builds $((built - started)) s," \
  "Wine prefix $((prefix_ready - built)) s, tests $((SECONDS - prefix_ready)) s)"
