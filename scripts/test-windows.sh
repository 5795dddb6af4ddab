#!/usr/bin/env bash
# The Windows build tested under Wine: installs the mingw-w64 cross compiler and Wine when
# missing, cross-builds unzip.exe from Debian's source package, builds dorvex.exe, dorvexctl.exe
# and the test programs, and runs the test suite under Wine through CTest in a fresh Wine prefix
# with a drive letter on a scratch folder. Prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

packages=(g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev cmake make tmux)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

build=build-win-test
./scripts/build-unzip-windows.sh "$build/unzip"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
  -DDORVEX_TESTS=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j2
# unzip.exe beside the programs, as the package has it.
cp "$build/unzip/unzip.exe" "$build/src/driver/unzip.exe"
cp "$build/unzip/unzip.exe" "$build/tools/dorvexctl/unzip.exe"
built=$SECONDS

# A Wine prefix of our own (no fixed names: other test runs share the machine), without the
# .NET and browser add-ons that would ask to be installed.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dorvex-wine-XXXXXX")
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# wineserver and Wine's own services started here with their output closed, so that they never
# hold CTest's pipes open; the server stays until the end.
mkdir -p "$WINEPREFIX"
"$wineserver" -p </dev/null >/dev/null 2>&1 || true
"$wine" wineboot -i </dev/null >/dev/null 2>&1
# A drive letter on a scratch folder, for the tests of real drive letters.
mkdir -p "$scratch/drive-q"
ln -s "$scratch/drive-q" "$WINEPREFIX/dosdevices/q:"
export DORVEX_TEST_WINE_DRIVE=Q
prefix_ready=$SECONDS

# A test that fails is run once more, and its first failure stays in the log: on a loaded
# machine Wine has been seen to refuse a process start once ("Unable run unzip, error #5") that
# the same test never showed again. A test that fails twice fails the leg.
ctest --test-dir "$build" --output-on-failure -j2 --timeout 300 --repeat until-pass:2

# Output to a pipe is plain lines: no control sequences, nothing but the run's lines.
board="$scratch/pipe board"
cp -r example/board "$board"
(cd "$board" && DORVEX_TEST_CLOCK="2026-12-25 12:00:00" "$wine" "$OLDPWD/$build/src/driver/dorvex.exe" </dev/null 2>/dev/null |
  cat >"$scratch/piped.txt")
if grep -q $'\x1b' "$scratch/piped.txt" || ! grep -q '^Processing XMAS.SCR' "$scratch/piped.txt"; then
  echo "Output to a pipe is not plain lines:"
  cat -A "$scratch/piped.txt"
  exit 1
fi
echo "Output to a pipe: plain lines."

# Names outside the system's code page on the command line: the board's folder and the
# document's name arrive whole (Wine hands on the arguments in the locale's encoding).
ctl="$PWD/$build/tools/dorvexctl/dorvexctl.exe"
board="$scratch/Tafel Ü ελληνικά 掲示板"
cp -r example/board "$board"
winboard="Z:${board//\//\\}"
if ! LC_ALL=C.UTF-8 "$wine" "$ctl" -C "$winboard" export "Übersicht.toml" </dev/null >/dev/null 2>&1 ||
  ! grep -q SwapList "$board/Übersicht.toml" 2>/dev/null ||
  ! LC_ALL=C.UTF-8 "$wine" "$ctl" -C "$winboard" import "Übersicht.toml" </dev/null >/dev/null 2>&1; then
  ls "$board"
  echo "dorvexctl did not take a board folder and a document named outside the code page."
  exit 1
fi
echo "Names outside the code page: taken whole."

# In a terminal: Wine's console in a tmux pane (a tmux server of our own), driven from here.
tmux_socket="dorvex-$$-$RANDOM"
in_tmux() { tmux -L "$tmux_socket" -f /dev/null "$@"; }
# Runs a shell command in a fresh 80 x 25 pane, in folder $1; its exit code lands in $1/.exit.
pane_run() {
  # A new server for each pane: one that is still going away refuses a new session.
  in_tmux kill-server >/dev/null 2>&1 || true
  tmux_socket="dorvex-$$-$RANDOM"
  in_tmux new-session -d -s run -x 80 -y 25 \; set-option -g status off \; set-option -g history-limit 5000 \; \
    respawn-pane -k -t run "cd '$1' && $2; echo \$? > '$1/.exit'; sleep 600"
}
pane_text() { in_tmux capture-pane -p -J -S - -t run; }
# Waits up to $2 seconds (60 unless told) for the pane to show $1.
pane_wait() {
  local until=$((SECONDS + ${2:-60}))
  while ! pane_text | grep -qF -- "$1"; do
    if [ $SECONDS -ge $until ]; then
      echo "The pane never showed \"$1\":"
      pane_text
      return 1
    fi
    sleep 0.2
  done
}
# Waits for the pane's command to end and prints its exit code.
pane_exit() {
  local until=$((SECONDS + 120))
  while [ ! -s "$1/.exit" ]; do
    if [ $SECONDS -ge $until ]; then
      echo "timed out"
      return 0
    fi
    sleep 0.2
  done
  cat "$1/.exit"
}
pane_cursor_shown() { [ "$(in_tmux display-message -p -t run '#{cursor_flag}')" = 1 ]; }
tmux_failed() {
  echo "$1"
  in_tmux kill-server >/dev/null 2>&1 || true
  exit 1
}
trap 'in_tmux kill-server >/dev/null 2>&1 || true; cleanup' EXIT

# The run in a terminal: the title box drawn in colour, the cursor shown again at the end.
board="$scratch/tmux board"
cp -r example/board "$board"
pane_run "$board" "DORVEX_TEST_CLOCK='2026-12-25 03:00:00' '$wine' '$PWD/$build/src/driver/dorvex.exe'"
code=$(pane_exit "$board")
in_tmux capture-pane -e -p -S - -t run >"$scratch/title.txt"
in_tmux capture-pane -p -S - -t run >"$scratch/title-plain.txt"
[ "$code" = 0 ] || tmux_failed "The run in tmux ended with $code."
# Colours as SGR codes, and the box whole: its frame 80 columns wide on its three lines.
if ! grep -qE $'\x1b\\[(3|4|9|10)[0-7]m' "$scratch/title.txt" ||
  ! LC_ALL=C.UTF-8 grep -qE '^┌(─){78}┐$' "$scratch/title-plain.txt" ||
  ! LC_ALL=C.UTF-8 grep -qE '^│ Dorvex v.{69}│$' "$scratch/title-plain.txt" ||
  ! LC_ALL=C.UTF-8 grep -qE '^└(─){78}┘$' "$scratch/title-plain.txt"; then
  cat -v "$scratch/title.txt"
  tmux_failed "The run in tmux showed no whole title box in colour."
fi
pane_cursor_shown || tmux_failed "The cursor stayed hidden after the run in tmux."
grep -q 'Processing XMAS.SCR' "$scratch/title.txt" || tmux_failed "The run in tmux did not install the Christmas screens."
echo "The run in tmux: the title box in colour, the cursor shown again."

# The editor in a terminal: a swap name changed, saved with F2, F10 to leave; the file then
# holds the new name.
board="$scratch/edit board"
cp -r example/board "$board"
ctl="$PWD/$build/tools/dorvexctl/dorvexctl.exe"
pane_run "$board" "'$wine' '$ctl' edit"
pane_wait "Main menu"
in_tmux send-keys -t run Down Enter
pane_wait "Swap list (DORVEX.SWP)"
in_tmux send-keys -t run Down Enter
pane_wait "Swap list entry 2"
in_tmux send-keys -t run Tab Tab Tab Tab Tab Tab Down
in_tmux send-keys -t run -l NEWS9
in_tmux send-keys -t run Enter
pane_wait "2  NEWS9"
in_tmux send-keys -t run F2
pane_wait "Saved DORVEX.SWP."
in_tmux send-keys -t run F10
code=$(pane_exit "$board")
[ "$code" = 0 ] || tmux_failed "The editor in tmux ended with $code."
pane_cursor_shown || tmux_failed "The cursor stayed hidden after the editor in tmux."
in_tmux kill-server >/dev/null 2>&1 || true
(cd "$board" && "$wine" "$ctl" export board.toml </dev/null >/dev/null 2>&1)
if ! grep -qF "SwapList = ['NEWS1', 'NEWS9', 'NEWS3']" "$board/board.toml"; then
  grep -n SwapList "$board/board.toml" || true
  echo "The swap name changed in the editor in tmux is not in DORVEX.SWP."
  exit 1
fi
echo "The editor in tmux: the changed swap name saved in DORVEX.SWP."

echo "Windows leg: $((SECONDS - started)) s (installs and builds $((built - started)) s," \
  "Wine prefix $((prefix_ready - built)) s, tests $((SECONDS - prefix_ready)) s)"
