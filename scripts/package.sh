#!/usr/bin/env bash
# Builds the Debian package dist/dorvex_VERSION_ARCH.deb from an optimised build without
# sanitizers in build-package/: the programs, their man pages, the systemd units and the example
# board. Install it with: apt install ./dist/dorvex_*.deb
#   --arch ARCH      build for the Debian architecture ARCH (arm64 or armhf: a Raspberry Pi) with
#                    Debian's cross compiler; default: this machine's own
#   --build-dir DIR  build in DIR instead of build-package/ (build-package-ARCH/ for another one)
#   --dist DIR       leave the package in DIR instead of dist/
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(dpkg --print-architecture)
arch=$native
build=
dist=dist
while [ $# -gt 0 ]; do
  case "$1" in
    --arch) arch=$2; shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    --dist) dist=$2; shift 2 ;;
    *) echo "usage: scripts/package.sh [--arch ARCH] [--build-dir DIR] [--dist DIR]" >&2; exit 2 ;;
  esac
done
cross=()
if [ "$arch" = "$native" ]; then
  build=${build:-build-package}
  ./scripts/install-deps.sh
elif [ -e "cmake/toolchain-$arch.cmake" ]; then
  build=${build:-build-package-$arch}
  ./scripts/install-cross-deps.sh "$arch"
  cross=(--toolchain "$PWD/cmake/toolchain-$arch.cmake")
  # dpkg-buildflags and dpkg-shlibdeps (through cpack) answer for the target architecture.
  export DEB_HOST_ARCH=$arch
else
  echo "package.sh: cannot build for $arch (this machine's $native, arm64 or armhf)" >&2
  exit 2
fi
# Debian's compiler and linker hardening flags, as a package built by dpkg-buildpackage gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" "${cross[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DDORVEX_TESTS=OFF \
  -DDORVEX_SANITIZE=OFF -DDORVEX_PACKAGE=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j2
mkdir -p "$dist"
rm -f "$dist"/dorvex_*.deb
(cd "$build" && cpack -G DEB -B "$PWD/cpack" >/dev/null)
mv "$build"/cpack/dorvex_*.deb "$dist"/
ls "$dist"/dorvex_*.deb
