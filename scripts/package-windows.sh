#!/usr/bin/env bash
# Builds dist/dorvex-VERSION-windows-x64.zip: dorvex.exe and dorvexctl.exe cross-built with
# mingw-w64 (static, they need only Windows' own DLLs), unzip.exe built from Debian's Info-ZIP
# source package, the example board, the README and the licences.
#   --build-dir DIR  build in DIR instead of build-win/
#   --dist DIR       leave the zip in DIR instead of dist/
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-win
dist=dist
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$2; shift 2 ;;
    --dist) dist=$2; shift 2 ;;
    *) echo "usage: scripts/package-windows.sh [--build-dir DIR] [--dist DIR]" >&2; exit 2 ;;
  esac
done
packages=(g++-mingw-w64-x86-64-posix dpkg-dev cmake make zip libcli11-dev libtomlplusplus-dev)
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
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DDORVEX_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j2
./scripts/build-unzip-windows.sh "$build/unzip"

version=$(sed -n 's/^project(dorvex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=dorvex-$version-windows-x64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$name/licences"
cp "$build/src/driver/dorvex.exe" "$build/tools/dorvexctl/dorvexctl.exe" "$build/unzip/unzip.exe" "$stage/$name/"
x86_64-w64-mingw32-strip "$stage/$name/dorvex.exe" "$stage/$name/dorvexctl.exe"
cp -r example "$stage/$name/example"
rm -f "$stage/$name/example/make_example.py"
cp README.md "$stage/$name/README.md"
cp packaging/debian/copyright "$stage/$name/licences/dorvex.txt"
cp "$build/unzip/LICENSE.unzip.txt" "$stage/$name/licences/unzip.txt"
# The C and C++ runtimes linked into the programs.
cp /usr/share/doc/mingw-w64-common/copyright "$stage/$name/licences/mingw-w64-runtime.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/$name/licences/gcc-runtime.txt"
mkdir -p "$dist"
rm -f "$dist/$name.zip"
(cd "$stage" && zip -qr -X "$name.zip" "$name")
mv "$stage/$name.zip" "$dist/"
echo "$dist/$name.zip ($(du -k "$dist/$name.zip" | cut -f1) KiB)"
