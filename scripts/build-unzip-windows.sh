#!/usr/bin/env bash
# Cross-builds Info-ZIP unzip.exe for Windows from Debian's own source package (with all of
# Debian's patches), into OUT_DIR (default build-win/unzip): unzip.exe and its licence.
# Nothing of unzip's source is kept in the repository; the machine's apt configuration is not
# changed (a private source list and package lists under the work folder).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-win/unzip}")
if [ -x "$out/unzip.exe" ] && [ -f "$out/LICENSE.unzip.txt" ]; then
  exit 0
fi
work=$(realpath -m "build-win/unzip-source")
rm -rf "$work"
mkdir -p "$work/lists/partial" "$out"
# The machine's Debian sources, as source lists.
sources=/etc/apt/sources.list.d/debian.sources
if [ -f "$sources" ]; then
  # The main archive only: it carries the point releases' fixes too, and the security
  # archive's sources are not always mirrored.
  awk -v RS= -v ORS='\n\n' '!/security/' "$sources" | sed 's/^Types: .*/Types: deb-src/' >"$work/sources.sources"
  list_opts=(-o "Dir::Etc::sourcelist=-" -o "Dir::Etc::sourceparts=$work/parts")
  mkdir -p "$work/parts"
  mv "$work/sources.sources" "$work/parts/debian.sources"
else
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | grep -v security >"$work/sources.list"
  list_opts=(-o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=-")
fi
apt_opts=("${list_opts[@]}" -o "Dir::State::Lists=$work/lists" -o "Debug::NoLocking=1")
apt-get "${apt_opts[@]}" update -qq
(cd "$work" && apt-get "${apt_opts[@]}" source --download-only -qq unzip >/dev/null)
(cd "$work" && dpkg-source -q --no-check -x unzip_*.dsc src >/dev/null)
make -C "$work/src" -f win32/Makefile.gcc CC=x86_64-w64-mingw32-gcc AS=x86_64-w64-mingw32-gcc \
  RC=x86_64-w64-mingw32-windres NOASM=1 LOCAL_UNZIP="-DNO_LCHMOD -include windows.h" \
  CC_CPU_OPT= LD="x86_64-w64-mingw32-gcc -static" unzip.exe -j2 >"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; exit 1; }
cp "$work/src/unzip.exe" "$out/unzip.exe"
x86_64-w64-mingw32-strip "$out/unzip.exe"
cp "$work/src/LICENSE" "$out/LICENSE.unzip.txt"
echo "unzip.exe: $(dpkg-parsechangelog -l "$work/src/debian/changelog" -S Version) from Debian's source package"
