#!/usr/bin/env bash
# Installs what building Dorvex for another Debian architecture needs, when missing: Debian's
# cross compiler for it and the libraries of that architecture beside this machine's own
# (multiarch). With --run, also what running the tests there needs: qemu's user-mode emulator,
# registered with the kernel through binfmt_misc, and the target's sanitizer and faketime
# libraries.
#   scripts/install-cross-deps.sh [--run] arm64|armhf
set -euo pipefail
cd "$(dirname "$0")/.."
run=0
if [ "${1:-}" = --run ]; then
  run=1
  shift
fi
arch=${1:?usage: scripts/install-cross-deps.sh [--run] arm64|armhf}
case "$arch" in
  arm64) triplet=aarch64-linux-gnu qemu=aarch64 ;;
  armhf) triplet=arm-linux-gnueabihf qemu=arm ;;
  *) echo "install-cross-deps.sh: unknown architecture $arch (arm64 or armhf)" >&2; exit 2 ;;
esac
./scripts/install-deps.sh

packages=("crossbuild-essential-$arch")
for p in libgtest-dev libtomlplusplus-dev libansilove-dev libpng-dev; do packages+=("$p:$arch"); done
if [ $run = 1 ]; then
  packages+=(qemu-user-static binfmt-support)
  for p in libasan8 libubsan1 libfaketime; do packages+=("$p:$arch"); done
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    echo "Adding the Debian architecture $arch"
    dpkg --add-architecture "$arch"
  fi
  echo "Installing: ${missing[*]}"
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  # --no-remove: a library of the other architecture never takes this machine's own away.
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-remove "${missing[@]}" >/dev/null
fi

if [ $run = 1 ]; then
  # The kernel hands ARM executables to qemu once binfmt_misc is mounted and qemu registered.
  if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  fi
  if [ ! -e "/proc/sys/fs/binfmt_misc/qemu-$qemu" ]; then
    update-binfmts --enable "qemu-$qemu"
  fi
  if [ ! -e "/proc/sys/fs/binfmt_misc/qemu-$qemu" ]; then
    echo "install-cross-deps.sh: qemu-$qemu is not registered with binfmt_misc" >&2
    exit 1
  fi
fi
: "$triplet"
