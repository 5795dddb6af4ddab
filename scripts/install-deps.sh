#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Dorvex need, when missing.
set -euo pipefail
packages=(g++ cmake make libgtest-dev faketime unzip zip tmux ncal hebcal libtomlplusplus-dev libcli11-dev python3 time
          libansilove-dev libpng-dev chromium clang libclang-rt-14-dev fiu-utils libfiu-dev)
# The Debian package (scripts/package.sh) and the tests that check it.
packages+=(scdoc dpkg-dev lintian man-db systemd)
# With the libraries of another architecture installed beside (scripts/install-cross-deps.sh), a
# bare name is ambiguous to dpkg: the machine's own is asked for by its architecture.
native=$(dpkg --print-architecture)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || dpkg -s "$p:$native" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}" >/dev/null
fi
