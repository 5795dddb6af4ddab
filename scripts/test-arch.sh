#!/usr/bin/env bash
# Runs the whole test suite on another Debian architecture under emulation: installs what is
# missing (scripts/install-cross-deps.sh), cross-builds the test build with Debian's cross
# compiler in build-test-ARCH/, and runs it, end-to-end tests included, with the kernel handing
# every ARM program to qemu's user-mode emulator.
#   scripts/test-arch.sh arm64|armhf
# Then the example board's Christmas night is run by the target's dorvex and by this machine's
# (build-test/, as scripts/test.sh builds it), and the two boards must come out byte for byte
# the same.
# The test build has UndefinedBehaviorSanitizer (misaligned reads and writes, overflows, shifts,
# bad conversions) but not AddressSanitizer: under qemu each start of a program built with it
# costs over a second of the machine (its shadow memory), and the suite starts the programs
# under test hundreds of times; its LeakSanitizer cannot run under qemu at all. Memory errors
# do not depend on the architecture: scripts/test.sh looks for them on this machine. The
# programs the tests drive from outside (tmux, chromium, unzip, faketime, dpkg-deb, lintian) are
# this machine's own: what they run or read is the target's. libfaketime and libfiu are loaded
# into the programs under test, so those are the target's.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:?usage: scripts/test-arch.sh arm64|armhf}
case "$arch" in
  arm64 | armhf) ;;
  *) echo "test-arch.sh: unknown architecture $arch (arm64 or armhf)" >&2; exit 2 ;;
esac
./scripts/install-cross-deps.sh --run "$arch"
build=build-test-$arch

# libfiu's preload libraries of the target, unpacked from Debian's package into the build tree:
# libfiu0 lies outside the multiarch folders, so it cannot be installed beside this machine's.
fiu=$PWD/$build/fiu
if [ ! -e "$fiu/usr/lib/fiu/fiu_posix_preload.so" ]; then
  rm -rf "$fiu"
  mkdir -p "$fiu"
  (cd "$fiu" && apt-get download -qq "libfiu0:$arch" && dpkg-deb -x libfiu0_*.deb . && rm libfiu0_*.deb)
fi

ubsan="-fsanitize=undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# armhf code is Thumb-2 by default, whose function addresses are odd: the sanitizer takes every
# function handed on by reference (to a std::function) for a misaligned object. The test build
# is ARM code instead, which keeps the alignment checks for data.
[ "$arch" = armhf ] && ubsan+=" -marm"
cmake -S . -B "$build" --toolchain "$PWD/cmake/toolchain-$arch.cmake" -DDORVEX_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS="$ubsan" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=undefined" \
  -DCMAKE_BUILD_TYPE=Debug -DDORVEX_FIU_DIR="$fiu/usr/lib/fiu" >/dev/null
cmake --build "$build" -j2
# A test program runs several minutes under emulation, many more on a loaded machine.
ctest --test-dir "$build" --output-on-failure -j2 --timeout 3600

# The example board's Christmas night on both architectures.
native=build-test/src/driver/dorvex
if [ ! -x "$native" ]; then
  cmake -S . -B build-test -DDORVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-test -j2 --target dorvex
fi
night=$(mktemp -d)
trap 'rm -rf "$night"' EXIT
for side in native "$arch"; do
  program=$PWD/$native
  [ "$side" = native ] || program=$PWD/$build/src/driver/dorvex
  mkdir "$night/$side"
  cp -a example/board/. "$night/$side/board"
  # libfaketime of each program's own architecture: the loader puts its library folder in for $LIB.
  (cd "$night/$side/board" && ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD='/usr/$LIB/faketime/libfaketime.so.1' FAKETIME='@2026-12-25 03:00:00' \
    "$program" >"$night/$side/out" 2>&1)
done
# Each run unpacks into a folder of its own with a random name, which unzip's lines show.
sed -i -E 's/\.dorvex-[A-Za-z0-9]{6}/.dorvex-XXXXXX/g' "$night/native/out" "$night/$arch/out"
if ! diff -r "$night/native" "$night/$arch"; then
  echo "test-arch.sh: the example board's Christmas night on $arch differs from this machine's" >&2
  exit 1
fi
echo "Christmas on the example board: $arch installed the same bytes as $(dpkg --print-architecture)" \
  "($(find "$night/$arch/board" -type f | wc -l) files, the console output alike)"
