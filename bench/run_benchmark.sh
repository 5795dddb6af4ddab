#!/usr/bin/env bash
# Times full nightly runs of dorvex on a large board against a shell script that does the same
# file work with cp and unzip, and prints wall time and peak memory of each and their ratio.
# Run by hand (not in CI): ./bench/run_benchmark.sh [runs]
#
# The board: 20 active targets (the first 5 take holidays), 3 screen kinds, 100 alternatives
# each; all screens in one archive of 2000 members; a holiday file of 700 records, one of them
# today. Each run starts from a fresh copy of the board, because a run with an archive erases
# the screens it unpacks.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }
command -v zip >/dev/null && command -v unzip >/dev/null || { echo "needs zip and unzip"; exit 1; }

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_TESTS=OFF >/dev/null
cmake --build build-bench -j2 --target dorvex >/dev/null
dorvex=$PWD/build-bench/src/driver/dorvex

work=$(mktemp -d /tmp/dorvex-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
template=$work/template
mkdir -p "$template/SCREENS" "$template/BOARD" "$work/stage"

python3 - "$template" "$work/stage" <<'PYEOF'
import os, struct, sys, time
board, stage = sys.argv[1], sys.argv[2]

def pstr(text, size):
    data = text.encode("cp437")
    return bytes([len(data)]) + data + bytes(size - len(data))

ini = (pstr("Bench Sysop", 30) + pstr("Bench Board", 30) + pstr("", 7) + pstr("SCREENS\\", 50) + pstr("", 50) +
       pstr("HOLISCRN.ZIP", 12) + pstr("SCR", 3) + pstr("BBS", 3) + pstr("RIP", 3) + bytes(2) + bytes([2, 0]) +
       bytes(99))
open(os.path.join(board, "DORVEX.INI"), "wb").write(ini)

# 666 screen names in 3 kinds and two notes make the 2000 members; the 100 alternatives of
# each target are drawn from the names in turn.
names = ["S%04d" % n for n in range(1, 667)]
entries = []
for t in range(20):
    alternatives = [names[(t * 100 + k) % len(names)] for k in range(100)]
    entries.append(pstr("T%02d" % (t + 1), 8) + pstr("BOARD\\", 50) + bytes([1 if t < 5 else 0, 1, t % 2, 0]) +
                   b"".join(pstr(a, 8) for a in alternatives) + bytes(50))
open(os.path.join(board, "DORVEX.SWP"), "wb").write(b"".join(entries))

today = time.localtime()
records = []
for i in range(700):
    month, day = (today.tm_mon, today.tm_mday) if i == 350 else (1 + i % 12, 1 + i % 28)
    code = "S%04d" % (1 + i % 666)
    records.append(pstr("Holiday %d" % i, 30) + pstr(code, 8) + bytes(4) + bytes([0, 1, 1]) +
                   struct.pack("<HHHb", month, day, 0, 0) + bytes(10))
open(os.path.join(board, "DORVEX.DAT"), "wb").write(b"".join(records))

line = "\x1b[1;36m" + "The quick brown fox jumps over the lazy dog. " * 1 + "\x1b[0m\r\n"
for n in names:
    for ext in ("SCR", "BBS", "RIP"):
        open(os.path.join(stage, n + "." + ext), "w").write(n + "\r\n" + line * 30)
open(os.path.join(stage, "README.TXT"), "w").write("Screens of the bench board.\r\n")
open(os.path.join(stage, "FILE_ID.DIZ"), "w").write("Bench screens\r\n")
for t in range(20):
    for ext in ("SCR", "BBS", "RIP"):
        open(os.path.join(board, "BOARD", "T%02d.%s" % (t + 1, ext)), "w").write("old\r\n")
PYEOF
(cd "$work/stage" && zip -q -9 "$template/SCREENS/HOLISCRN.ZIP" ./*)
members=$(unzip -Z1 "$template/SCREENS/HOLISCRN.ZIP" | wc -l)

# The same file work as a night's run, by hand: per target erase its three screens, then per
# kind unpack the chosen screen, copy it with its date, erase the unpacked copy and put the
# clear-screen code in front of line 1 of the ANSI and ASCII forms.
cat >"$work/by_hand.sh" <<'SHEOF'
#!/usr/bin/env bash
set -u
cat DORVEX.INI DORVEX.SWP DORVEX.DAT >/dev/null
for t in $(seq -w 1 20); do
  echo "!T$t!"
  rm -f "BOARD/T$t.BBS" "BOARD/T$t.SCR" "BOARD/T$t.RIP"
  name=$(printf 'S%04d' $(( ( (10#$t - 1) * 100 + RANDOM % 100) % 666 + 1 )))
  for ext in SCR BBS RIP; do
    echo "Processing $name.$ext"
    unzip -o -j -C -q SCREENS/HOLISCRN.ZIP "$name.$ext" -d SCREENS/
    cp -p "SCREENS/$name.$ext" "BOARD/T$t.$ext"
    rm -f "SCREENS/$name.$ext"
    if [ "$ext" != RIP ]; then sed -i '1s/^/@CLS@/' "BOARD/T$t.$ext"; fi
  done
done
SHEOF
chmod +x "$work/by_hand.sh"

# Runs one contender `runs` times on fresh copies; prints the median wall time (s) and the
# largest peak memory (KB) of the run and its children.
measure() {
  local walls=() peak=0
  for _ in $(seq "$runs"); do
    rm -rf "$work/run" && cp -a "$template" "$work/run"
    local start end
    start=$(date +%s%N)
    (cd "$work/run" && /usr/bin/time -f '%M' -o "$work/time.txt" "$@" >"$work/out.txt" 2>&1) || true
    end=$(date +%s%N)
    read -r kb <"$work/time.txt"
    walls+=("$(awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }')")
    [ "$kb" -gt "$peak" ] && peak=$kb
  done
  local median
  median=$(printf '%s\n' "${walls[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  cp "$work/out.txt" "$work/last-$(basename "$1").txt"
  echo "$median $peak"
}

echo "Board: 20 active targets x 3 kinds x 100 alternatives, $members archive members, 700 holidays; $runs runs each"
read -r d_wall d_peak < <(measure "$dorvex")
read -r s_wall s_peak < <(measure "$work/by_hand.sh")
echo "== last dorvex run printed (first lines):"
head -n 8 "$work/last-dorvex.txt"
printf '%-22s %12s %16s\n' "" "wall time (s)" "peak memory (KB)"
printf '%-22s %12s %16s\n' "dorvex" "$d_wall" "$d_peak"
printf '%-22s %12s %16s\n' "shell, cp and unzip" "$s_wall" "$s_peak"
awk -v a="$d_wall" -v b="$s_wall" -v c="$d_peak" -v d="$s_peak" \
  'BEGIN { printf "%-22s %12.2f %16.2f\n", "dorvex / shell", (b > 0 ? a / b : 0), (d > 0 ? c / d : 0) }'
