#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Dorvex need, when missing.
set -euo pipefail
packages=(g++ cmake make libgtest-dev faketime unzip zip tmux ncal hebcal libtomlplusplus-dev libcli11-dev python3 time
          libansilove-dev libpng-dev chromium clang libclang-rt-14-dev fiu-utils libfiu-dev)
# The Debian package (scripts/package.sh) and the tests that check it.
packages+=(scdoc dpkg-dev lintian man-db systemd)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}" >/dev/null
fi
