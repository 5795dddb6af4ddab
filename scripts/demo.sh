#!/usr/bin/env bash
# Installs what is missing, builds dorvex, and runs it on a scratch copy of the example board
# (the example itself stays clean), then shows what the run changed and removes the copy.
#   ./scripts/demo.sh [--keep] [YYYY-MM-DD | today]
# Without a date the run is on 2026-06-10, an ordinary night of the example (no holiday, no
# season, not a Sunday); "today" runs on the real date. --keep keeps the scratch copy.
set -euo pipefail
cd "$(dirname "$0")/.."
keep=0
date=2026-06-10
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    today) date= ;;
    *) date=$arg ;;
  esac
done

echo "== Installing what is missing (the first time this takes a few minutes)"
./scripts/install-deps.sh
echo "== Building dorvex in build/"
cmake -S . -B build -DDORVEX_TESTS=OFF >/dev/null
cmake --build build -j2 >/dev/null
board=$(mktemp -d /tmp/dorvex-demo-XXXXXX)
before=$(mktemp)
cleanup() {
  rm -f "$before"
  if [ "$keep" = 1 ]; then
    echo "== The board is kept in $board"
  else
    rm -rf "$board"
  fi
}
trap cleanup EXIT
cp -a example/board/. "$board"/
(cd "$board" && find . -type f -exec md5sum {} + | sort -k2) >"$before"
echo "== Running dorvex on a copy of the example board in $board, as on ${date:-today}"
status=0
if [ -n "$date" ]; then
  (cd "$board" && faketime -f "@$date 03:00:00" "$OLDPWD/build/src/driver/dorvex") || status=$?
else
  (cd "$board" && "$OLDPWD/build/src/driver/dorvex") || status=$?
fi
echo "== exit code $status"
echo "== what changed"
(cd "$board" && find . -type f -exec md5sum {} + | sort -k2) | { diff "$before" - || true; } |
  awk '/^</ {old[$3]=1} /^>/ {new[$3]=1} END {
    for (f in new) print (f in old ? "changed: " : "new:     ") f;
    for (f in old) if (!(f in new)) print "removed: " f }' | sort -k2
if [ -f "$board/BOARD/WELCOME.BBS" ]; then
  echo "== BOARD/WELCOME.BBS now begins:"
  head -n 3 "$board/BOARD/WELCOME.BBS"
fi
