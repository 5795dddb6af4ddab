#!/usr/bin/env python3
"""Trials of the nightly run on a board where the night is not quiet, with figures.

Run by hand as root (the full-disk trial mounts a small tmpfs), not in CI:
    ./bench/safety_trials.py [path/to/dorvex]

- pairs:  ten pairs of runs started at the same moment on one board, unzip slowed down;
- kills:  runs killed (SIGKILL) at random moments, large screens, unzip slowed down; each is
          followed by a normal run;
- disk:   the board's screens on a file system with no room for a new screen;
- links:  an archive whose screens are stored links to a file outside the board;
- fiu:    every read() failing (fiu-run), as the fault-injection library makes it;
- long line: peak memory of a run installing ANSI screens of one 50 MB line each.
After each: every kind of every target must be its old screen or a whole, finished new one,
finished once, and no temporary file (.dorvex-*.tmp) may remain.
"""
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DORVEX = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "build-test/src/driver/dorvex")
ENV = dict(os.environ, ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=0")
TARGETS = ["WELCOME", "NEWS", "GOODBYE"]
NAMES = ["S1", "S2", "S3", "S4"]
EXTS = ["SCR", "BBS", "RIP"]
PREFIX = {"SCR": b"@CLS@\x1b[0;1m", "BBS": b"@CLS@@0F@", "RIP": b""}


def pstr(text, size):
    data = text.encode("cp437")
    return bytes([len(data)]) + data + bytes(size - len(data))


def screen(name, ext, size):
    line_no, rows = 0, []
    total = 0
    while total < size:
        row = ("\x1b[%d;%dm%s %s row %d " % (31 + line_no % 7, 40 + line_no % 8, name, ext, line_no)).encode()
        row += bytes([0xDB, 0xB2, 0xB1, 0xB0]) * 70 + b"\r\n"
        rows.append(row)
        total += len(row)
        line_no += 1
    sauce = b"SAUCE00" + name.encode().ljust(35) + b"trials".ljust(40) + b"20261224" + bytes(78)
    return b"".join(rows) + b"\x1a" + sauce


def make_board(root, size, link_to=None):
    """A board of three sequential targets; returns the acceptable contents per target file."""
    os.makedirs(os.path.join(root, "SCREENS"))
    os.makedirs(os.path.join(root, "BOARD"))
    stage = os.path.join(root, "STAGE")
    os.makedirs(stage)
    ini = bytearray(300)
    ini[70:121] = pstr("SCREENS\\", 50)
    ini[172:185] = pstr("HOLISCRN.ZIP", 12)
    ini[185:189] = pstr("SCR", 3)
    ini[189:193] = pstr("BBS", 3)
    ini[193:197] = pstr("RIP", 3)
    ini[199] = 2
    open(os.path.join(root, "DORVEX.INI"), "wb").write(ini)
    swap = bytearray(20280)
    for i, target in enumerate(TARGETS):
        e = 1014 * i
        swap[e:e + 9] = pstr(target, 8)
        swap[e + 9:e + 60] = pstr("BOARD\\", 50)
        swap[e + 61] = 1
        swap[e + 62] = 1
        swap[e + 63] = i
        for k, name in enumerate(NAMES):
            swap[e + 64 + 9 * k:e + 73 + 9 * k] = pstr(name, 8)
    open(os.path.join(root, "DORVEX.SWP"), "wb").write(swap)
    acceptable = {}
    sources = {}
    for name in NAMES:
        for ext in EXTS:
            data = screen(name, ext, size)
            sources[(name, ext)] = data
            path = os.path.join(stage, name + "." + ext)
            if link_to:
                os.symlink(link_to, path)
            else:
                open(path, "wb").write(data)
    subprocess.run(["zip", "-q", "-1", "--symlinks", os.path.join(root, "SCREENS/HOLISCRN.ZIP")] +
                   sorted(os.listdir(stage)), cwd=stage, check=True)
    shutil.rmtree(stage)
    for target in TARGETS:
        for ext in EXTS:
            old = ("old %s.%s\r\n" % (target, ext)).encode()
            open(os.path.join(root, "BOARD", target + "." + ext), "wb").write(old)
            acceptable[(target, ext)] = {old} | {PREFIX[ext] + sources[(n, ext)] for n in NAMES}
    return acceptable


def temps(root):
    found = []
    for d, _, files in os.walk(root):
        found += [os.path.join(d, f) for f in files if f.startswith(".dorvex-") and f.endswith(".tmp")]
    return found


def problems(root, acceptable):
    """What is wrong on the board now: kinds neither old nor whole, temporary files."""
    bad = []
    for (target, ext), allowed in acceptable.items():
        path = os.path.join(root, "BOARD", target + "." + ext)
        if not os.path.exists(path):
            bad.append("%s.%s missing" % (target, ext))
        elif open(path, "rb").read() not in allowed:
            bad.append("%s.%s neither old nor whole" % (target, ext))
    bad += ["temporary file " + t for t in temps(root)]
    return bad


def slow_unzip(bin_dir, seconds):
    os.makedirs(bin_dir, exist_ok=True)
    path = os.path.join(bin_dir, "unzip")
    open(path, "w").write("#!/bin/sh\nsleep %s\nexec /usr/bin/unzip \"$@\"\n" % seconds)
    os.chmod(path, 0o755)
    return dict(ENV, PATH=bin_dir + ":" + ENV["PATH"])


def run(root, env=ENV, args=()):
    return subprocess.run(list(args) + [DORVEX], cwd=root, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def trial_pairs(work):
    root = os.path.join(work, "pairs")
    acceptable = make_board(root, 200_000)
    env = slow_unzip(os.path.join(work, "bin-pairs"), 0.2)
    good, codes = 0, []
    for _ in range(10):
        a = subprocess.Popen([DORVEX], cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        b = subprocess.Popen([DORVEX], cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        codes.append((a.wait(), b.wait()))
        bad = problems(root, acceptable)
        good += not bad and codes[-1] == (0, 0)
        for p in bad:
            print("   pairs:", p)
    print("pairs: %d of 10 pairs left every screen whole, finished once, no temporary file; exit codes %s"
          % (good, sorted(set(codes))))


def trial_kills(work, trials=12):
    root = os.path.join(work, "kills")
    acceptable = make_board(root, 3_000_000)
    env = slow_unzip(os.path.join(work, "bin-kills"), 0.2)
    rng = random.Random(1995)
    whole, leftovers, next_ok = 0, 0, 0
    for _ in range(trials):
        p = subprocess.Popen([DORVEX], cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.05, 4.0))
        p.send_signal(signal.SIGKILL)
        p.wait()
        left = temps(root)
        leftovers += bool(left)
        bad = [b for b in problems(root, acceptable) if not b.startswith("temporary")]
        whole += not bad
        for b in bad:
            print("   kills:", b)
        r = run(root, env)
        after = problems(root, acceptable)
        next_ok += r.returncode == 0 and not after
        for b in after:
            print("   next run:", b)
    print("kills: %d of %d kills left every kind old or whole; %d left a temporary file; "
          "the next run ended with 0 and left none in %d of %d" % (whole, trials, leftovers, next_ok, trials))


def trial_disk(work):
    root = os.path.join(work, "disk")
    acceptable = make_board(root, 1_000_000)
    board = os.path.join(root, "BOARD")
    saved = {f: open(os.path.join(board, f), "rb").read() for f in os.listdir(board)}
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=512k", "tmpfs", board]).returncode != 0:
        print("disk: skipped (cannot mount a tmpfs; run as root)")
        return
    try:
        for f, data in saved.items():
            open(os.path.join(board, f), "wb").write(data)
        r = run(root)
        kept = all(open(os.path.join(board, f), "rb").read() == data for f, data in saved.items())
        out = r.stdout.decode(errors="replace")
        print("disk: exit code %d; every old screen kept: %s; temporary files left: %d; 'Problem writing' lines: %d"
              % (r.returncode, kept, len(temps(root)), out.count("Problem writing")))
    finally:
        subprocess.run(["umount", board])


def trial_links(work):
    root = os.path.join(work, "links")
    secret = os.path.join(work, "shadow")
    open(secret, "wb").write(b"root:$6$secret-hash:19000:0:99999:7:::\n")
    make_board(root, 1000, link_to=secret)
    r = run(root)
    shown = []
    for d, _, files in os.walk(root):
        for f in files:
            path = os.path.join(d, f)
            if not os.path.islink(path) and b"secret-hash" in open(path, "rb").read():
                shown.append(path)
    links_left = [os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs if os.path.islink(os.path.join(d, f))]
    print("links: exit code %d; 'Skipping ... not a regular file' lines: %d; files showing the outside bytes: %d; "
          "links left: %d" % (r.returncode, r.stdout.count(b"not a regular file"), len(shown), len(links_left)))


def trial_fiu(work):
    if not shutil.which("fiu-run"):
        print("fiu: skipped (no fiu-run; apt-get install fiu-utils)")
        return
    root = os.path.join(work, "fiu")
    make_board(root, 1000)
    r = run(root, args=["fiu-run", "-x", "-c", "enable name=posix/io/rw/read"])
    last = r.stdout.decode(errors="replace").strip().splitlines()[-1:]
    print("fiu: every read() failing: exit code %d, last line %s" % (r.returncode, last))


def trial_long_line(work):
    """Peak memory of a run that installs a screen of one 50 MB line (finished on the way)."""
    if not shutil.which("/usr/bin/time"):
        print("long line: skipped (needs /usr/bin/time)")
        return
    root = os.path.join(work, "longline")
    make_board(root, 1000)
    os.remove(os.path.join(root, "SCREENS/HOLISCRN.ZIP"))
    ini = bytearray(open(os.path.join(root, "DORVEX.INI"), "rb").read())
    ini[172:185] = pstr("", 12)  # no archive: the screens lie in SCREENS as they are
    open(os.path.join(root, "DORVEX.INI"), "wb").write(ini)
    line = (b"\x1b[1;33m" + bytes([0xDB]) * 80) * (50_000_000 // 88)
    for name in NAMES:
        for ext in EXTS:
            open(os.path.join(root, "SCREENS", name + "." + ext), "wb").write(line if ext == "SCR" else b"x\r\n")
    r = run(root, args=["/usr/bin/time", "-f", "MAXRSS %M"])
    rss = [l for l in r.stdout.decode(errors="replace").splitlines() if l.startswith("MAXRSS")]
    size = os.path.getsize(os.path.join(root, "BOARD/WELCOME.SCR"))
    print("long line: three %d-byte one-line ANSI screens installed, exit code %d, peak RSS %s KiB"
          % (len(line), r.returncode, rss[-1].split()[1] if rss else "?"), "(installed %d bytes)" % size)


def main():
    if not os.access(DORVEX, os.X_OK):
        sys.exit("no dorvex at %s: build it first, or give its path" % DORVEX)
    work = tempfile.mkdtemp(prefix="dorvex-trials-")
    try:
        for trial in (trial_long_line, trial_links, trial_fiu, trial_disk, trial_pairs, trial_kills):
            trial(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
