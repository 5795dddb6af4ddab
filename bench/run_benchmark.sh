#!/usr/bin/env bash
# Measures full nightly runs of dorvex on a large board and prints, side by side:
#  - wall time (median of interleaved runs) of dorvex, of its own unzip commands run alone, of
#    the floor (those commands plus one flushed write and rename per installed screen and one
#    flush of the swap list, bench/floor.cpp) and of a shell script doing the same work with
#    cp, sed and unzip;
#  - system calls of one run of dorvex itself, children excluded (strace -c, not following
#    children): fsync, getdents64, the stat family, the read/write family;
#  - instructions of one run of dorvex itself (valgrind --tool=callgrind, children not traced);
#  - `dorvexctl check` instructions with 2000 unrelated files beside the screens against without;
#  - installing three 50 MB screens: read/write-family calls, and whether the RIP copy is
#    byte-identical.
# Run by hand (not in CI, not part of ctest), from anywhere:
#   ./bench/run_benchmark.sh [runs [source-tree]]
# `source-tree` (default: this repository) is built in its own build-bench directory, so an
# older checkout can be measured with this same bench. Needs cmake, ninja, g++, zip, unzip,
# strace, valgrind and /usr/bin/time.
#
# The board: 20 active targets (the first 5 take holidays), 3 screen kinds, 100 alternatives
# each; all screens in one archive of 2000 members; a holiday file of 700 records, one of them
# today. Each run starts from a fresh copy of the board, because a run with an archive erases
# the screens it unpacks.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=$PWD/bench
runs=${1:-5}
src=$(cd "${2:-.}" && pwd)
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }
for tool in zip unzip strace valgrind g++; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
done

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$src" -B "$src/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$src/build-bench" -j2 --target dorvex dorvexctl >/dev/null
dorvex=$src/build-bench/src/driver/dorvex
dorvexctl=$src/build-bench/tools/dorvexctl/dorvexctl

work=$(mktemp -d /tmp/dorvex-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/floor" "$bench/floor.cpp"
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

fresh() { rm -rf "$work/run" && cp -a "$template" "$work/run"; }

# The unzip commands of one run, each paired with a target to install: the floor's plan.
fresh
(cd "$work/run" && strace -f -qq -s 4096 -e trace=execve -e signal=none -o "$work/exec.txt" "$dorvex" >/dev/null 2>&1) || true
python3 - "$work/exec.txt" "$work/run" >"$work/plan.txt" <<'PYEOF'
import os, re, sys
trace, run = sys.argv[1], sys.argv[2]
targets = sorted(os.path.join("BOARD", n) for n in os.listdir(os.path.join(run, "BOARD")))
commands = []
for line in open(trace):
    m = re.search(r'execve\("([^"]*)", \[(.*?)\], ', line)
    if not m or not os.path.basename(m.group(1)).lower().startswith("unzip"):
        continue
    words = [w.encode().decode("unicode_escape") for w in re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))]
    d = words.index("-d")
    commands.append((os.path.join(words[d + 1], words[d - 1]), [m.group(1)] + words[1:]))
for i, (unpacked, words) in enumerate(commands):
    print("\t".join([targets[i % len(targets)], unpacked] + words))
PYEOF
unzips=$(wc -l <"$work/plan.txt")

# One timed run of a contender on a fresh copy of the board; appends its wall time (s) to
# $work/<label>.wall and its peak memory (KB, the largest of it and its children) to .peak.
timed() {
  local label=$1
  shift
  fresh
  local start end
  start=$(date +%s%N)
  (cd "$work/run" && /usr/bin/time -f '%M' -o "$work/time.txt" "$@" >"$work/out-$label.txt" 2>&1) || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.4f\n", ns / 1e9 }' >>"$work/$label.wall"
  cat "$work/time.txt" >>"$work/$label.peak"
}
median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
largest() { sort -n "$1" | tail -n 1; }

echo "Board: 20 active targets x 3 kinds x 100 alternatives, $members archive members, 700 holidays;"
echo "$unzips unzip calls per run; $runs interleaved runs of each contender"
for _ in $(seq "$runs"); do
  timed dorvex "$dorvex"
  timed alone "$work/floor" --alone "$work/plan.txt" DORVEX.SWP
  timed floor "$work/floor" "$work/plan.txt" DORVEX.SWP
  timed shell "$work/by_hand.sh"
done
echo "== last dorvex run printed (first lines):"
head -n 4 "$work/out-dorvex.txt"
d_wall=$(median "$work/dorvex.wall")
printf '%-34s %14s %10s %16s\n' "" "wall time (s)" "dorvex /" "peak memory (KB)"
for pair in "dorvex:dorvex" "alone:its unzip commands alone" "floor:floor (unzips + flushes)" "shell:shell, cp and unzip"; do
  label=${pair%%:*}
  wall=$(median "$work/$label.wall")
  awk -v n="${pair#*:}" -v w="$wall" -v d="$d_wall" -v p="$(largest "$work/$label.peak")" \
    'BEGIN { printf "%-34s %14.3f %10.2f %16d\n", n, w, (w > 0 ? d / w : 0), p }'
done

# System calls of dorvex itself: strace without following children counts the parent only.
syscalls() {
  awk '
    $NF ~ /^(fsync|fdatasync)$/ { fsync += $4 }
    $NF == "getdents64" { dents += $4 }
    $NF ~ /^(stat|lstat|fstat|newfstatat|statx|fstatat64)$/ { stats += $4 }
    $NF ~ /^(access|faccessat|faccessat2)$/ { access += $4 }
    $NF ~ /^(read|write|pread64|pwrite64|readv|writev|copy_file_range|sendfile)$/ { rw += $4 }
    $NF == "total" { total = $4 }
    END { printf "%-34s fsync %d, getdents64 %d, stat family %d, access %d, read/write family %d; all calls %d\n",
                  label, fsync, dents, stats, access, rw, total }' label="$1" "$2"
}
fresh
(cd "$work/run" && strace -c -o "$work/counts.txt" "$dorvex" >/dev/null 2>&1) || true
echo "== system calls of one dorvex run (children excluded)"
syscalls "dorvex" "$work/counts.txt"

instructions() { awk '/^summary:/ { print $2 }' "$1"; }
fresh
(cd "$work/run" && valgrind --tool=callgrind --callgrind-out-file="$work/dorvex.cg" "$dorvex" >/dev/null 2>"$work/vg.txt") || true
echo "== instructions (callgrind, children not traced)"
printf '%-34s %14s\n' "dorvex run" "$(instructions "$work/dorvex.cg")"

# dorvexctl check on the same board, then with 2000 unrelated files beside the screens.
fresh
(cd "$work/run" && valgrind --tool=callgrind --callgrind-out-file="$work/check.cg" "$dorvexctl" check >"$work/check1.txt" 2>/dev/null) || true
for n in $(seq -w 1 2000); do : >"$work/run/SCREENS/NOTE$n.TXT"; done
(cd "$work/run" && valgrind --tool=callgrind --callgrind-out-file="$work/check2.cg" "$dorvexctl" check >"$work/check2.txt" 2>/dev/null) || true
c1=$(instructions "$work/check.cg")
c2=$(instructions "$work/check2.cg")
printf '%-34s %14s\n' "dorvexctl check" "$c1"
printf '%-34s %14s\n' "  with 2000 unrelated files" "$c2"
awk -v a="$c2" -v b="$c1" 'BEGIN { printf "%-34s %14.2f\n", "  ratio", (b > 0 ? a / b : 0) }'
cmp -s "$work/check1.txt" "$work/check2.txt" || echo "  (the two checks printed different reports)"

# Three 50 MB screens from the screens folder onto one target, no archive.
big=$work/big
mkdir -p "$big/SCREENS" "$big/BOARD"
python3 - "$big" <<'PYEOF'
import os, sys
board = sys.argv[1]
def pstr(text, size):
    data = text.encode("cp437")
    return bytes([len(data)]) + data + bytes(size - len(data))
ini = (pstr("Bench Sysop", 30) + pstr("Bench Board", 30) + pstr("", 7) + pstr("SCREENS\\", 50) + pstr("", 50) +
       pstr("", 12) + pstr("SCR", 3) + pstr("BBS", 3) + pstr("RIP", 3) + bytes(2) + bytes([2, 0]) + bytes(99))
open(os.path.join(board, "DORVEX.INI"), "wb").write(ini)
entry = (pstr("BIG", 8) + pstr("BOARD\\", 50) + bytes([0, 1, 0, 0]) + pstr("HUGE", 8) + bytes(99 * 9) + bytes(50))
open(os.path.join(board, "DORVEX.SWP"), "wb").write(entry)
open(os.path.join(board, "DORVEX.DAT"), "wb").write(b"")
line = ("\x1b[1;33m" + "Fifty megabytes of screen, line after line. " * 2 + "\x1b[0m\r\n").encode()
block = line * (1 << 20 // len(line) + 1)
for ext in ("SCR", "BBS", "RIP"):
    with open(os.path.join(board, "SCREENS", "HUGE." + ext), "wb") as f:
        f.write(b"HUGE\r\n")
        while f.tell() < 50 * 1000 * 1000:
            f.write(block)
    open(os.path.join(board, "BOARD", "BIG." + ext), "w").write("old\r\n")
PYEOF
(cd "$big" && strace -c -o "$work/big-counts.txt" "$dorvex" >"$work/big-out.txt" 2>&1) || true
echo "== three 50 MB screens onto one target"
syscalls "dorvex" "$work/big-counts.txt"
if cmp -s "$big/SCREENS/HUGE.RIP" "$big/BOARD/BIG.RIP"; then echo "RIP copy byte-identical: yes"; else echo "RIP copy byte-identical: NO"; fi
