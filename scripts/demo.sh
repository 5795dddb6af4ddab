#!/usr/bin/env bash
# Installs what is missing, builds dorvex, and runs it on a scratch copy of the example board
# (the example itself stays clean), then shows what the run changed. An optional date
# (YYYY-MM-DD) runs it as if it were that day.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DDORVEX_TESTS=OFF >/dev/null
cmake --build build -j2 >/dev/null
board=$(mktemp -d /tmp/dorvex-demo-XXXXXX)
cp -a example/board/. "$board"/ 2>/dev/null || true
before=$(mktemp)
(cd "$board" && find . -type f -exec md5sum {} + | sort -k2) >"$before"
echo "== dorvex on a copy of the example board in $board"
status=0
if [ $# -ge 1 ]; then
  (cd "$board" && faketime -f "@$1 03:00:00" "$OLDPWD/build/src/driver/dorvex") || status=$?
else
  (cd "$board" && "$OLDPWD/build/src/driver/dorvex") || status=$?
fi
echo "== exit code $status"
echo "== what changed"
(cd "$board" && find . -type f -exec md5sum {} + | sort -k2) | { diff "$before" - || true; } |
  awk '/^</ {old[$3]=1} /^>/ {new[$3]=1} END {
    for (f in new) print (f in old ? "changed: " : "new:     ") f;
    for (f in old) if (!(f in new)) print "removed: " f }' | sort -k2
rm -f "$before"
if [ -f "$board/BOARD/WELCOME.BBS" ]; then
  echo "== BOARD/WELCOME.BBS now begins:"
  head -n 3 "$board/BOARD/WELCOME.BBS"
fi
