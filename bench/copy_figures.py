#!/usr/bin/env python3
"""Figures of how dorvex copies and flushes the screens it installs, printed as a table.

Run by hand (not in CI), on a release build:
    ./bench/copy_figures.py [path/to/dorvex] [runs]

- flushes: fsync calls of dorvex itself (its unzip children not counted) in a run on a board
  of 20 targets x 3 kinds with screens of 3 KB, from plain files and from an archive;
- large:   three 50 MB screens of one target (ANSI and ASCII finished, RIP copied as it is):
  read/write-family calls of dorvex, whether the RIP copy is byte for byte its source, and the
  peak memory of the run;
- copy:    a 100 MiB RIP screen installed by dorvex against `cp` and `cp` + `sync` of the file
  (hyperfine, median), as throughput relative to `cp`.
Needs strace, /usr/bin/time, hyperfine, zip and unzip.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DORVEX = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "build-rel/src/driver/dorvex")
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 10
EXTS = ["SCR", "BBS", "RIP"]
RW_CALLS = "read,write,pread64,pwrite64,readv,writev,copy_file_range,sendfile"


def pstr(text, size):
    data = text.encode("cp437")
    return bytes([len(data)]) + data + bytes(size - len(data))


def screen(size, seed):
    row, rows, total = 0, [], 0
    while total < size:
        line = ("\x1b[1;%dm%s row %05d " % (31 + row % 7, seed, row)).encode() + bytes([0xDB, 0xB1]) * 30 + b"\r\n"
        rows.append(line)
        total += len(line)
        row += 1
    return b"".join(rows)[:size - 1] + b"\x1a"


def make_board(root, targets, size, archived, kinds=EXTS):
    """A board of `targets` active targets in BOARD\\, each with its screen S<n> of every kind."""
    os.makedirs(os.path.join(root, "SCREENS"))
    os.makedirs(os.path.join(root, "BOARD"))
    ini = bytearray(300)
    ini[70:121] = pstr("SCREENS\\", 50)
    if archived:
        ini[172:185] = pstr("HOLISCRN.ZIP", 12)
    ini[185:189] = pstr("SCR", 3)
    ini[189:193] = pstr("BBS", 3)
    ini[193:197] = pstr("RIP", 3)
    ini[199] = 2  # "@CLS@": ANSI and ASCII screens are finished
    open(os.path.join(root, "DORVEX.INI"), "wb").write(ini)
    swap = bytearray()
    for t in range(20):
        if t < targets:
            swap += (pstr("T%02d" % (t + 1), 8) + pstr("BOARD\\", 50) + bytes([0, 1, 0, 0]) + pstr("S%02d" % (t + 1), 8) +
                     bytes(99 * 9 + 50))
        else:
            swap += bytes(1014)
    open(os.path.join(root, "DORVEX.SWP"), "wb").write(swap)
    stage = os.path.join(root, "STAGE" if archived else "SCREENS")
    os.makedirs(stage, exist_ok=True)
    for t in range(targets):
        for ext in kinds:
            open(os.path.join(stage, "S%02d.%s" % (t + 1, ext)), "wb").write(screen(size, "S%02d.%s" % (t + 1, ext)))
            open(os.path.join(root, "BOARD", "T%02d.%s" % (t + 1, ext)), "wb").write(b"old\r\n")
    if archived:
        subprocess.run(["zip", "-q", "-1", "-r", os.path.join(root, "SCREENS", "HOLISCRN.ZIP"), "."], cwd=stage,
                       check=True)
        shutil.rmtree(stage)


def strace_counts(root, calls):
    """Calls of dorvex itself (no -f: children are not traced) by name."""
    out = os.path.join(root, "..", "strace.txt")
    subprocess.run(["strace", "-c", "-o", out, "-e", "trace=" + calls, DORVEX], cwd=root,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    counts = {}
    for line in open(out):
        fields = line.split()
        if len(fields) >= 5 and fields[-1] not in ("total", "syscall") and fields[3].isdigit():
            counts[fields[-1]] = int(fields[3])
    return counts


def peak_kib(root):
    out = subprocess.run(["/usr/bin/time", "-v", DORVEX], cwd=root, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True).stderr
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", out).group(1))


def main():
    work = tempfile.mkdtemp(prefix="dorvex-copy-")
    try:
        print("dorvex: %s" % DORVEX)
        for archived in (False, True):
            root = os.path.join(work, "flush-%d" % archived)
            make_board(root, 20, 3000, archived)
            fsyncs = strace_counts(root, "fsync,fdatasync,sync_file_range,syncfs").get("fsync", 0)
            print("20 targets x 3 kinds, 3 KB screens, %-13s fsync: %d" %
                  ("archive:" if archived else "plain files:", fsyncs))
        root = os.path.join(work, "small-rss")
        make_board(root, 20, 3000, True)
        print("peak memory of that run (archive): %d KiB" % peak_kib(root))

        root = os.path.join(work, "large")
        make_board(root, 1, 50_000_000, False)
        counts = strace_counts(root, RW_CALLS)
        same = open(os.path.join(root, "SCREENS/S01.RIP"), "rb").read() == open(os.path.join(root, "BOARD/T01.RIP"),
                                                                               "rb").read()
        print("three 50 MB screens: read/write-family calls %d %s; RIP copy byte-identical: %s" %
              (sum(counts.values()), json.dumps(counts, sort_keys=True), "yes" if same else "NO"))
        print("peak memory of that run: %d KiB" % peak_kib(root))

        root = os.path.join(work, "copy")
        make_board(root, 1, 100 * 1024 * 1024, False, kinds=["RIP"])
        src, dst = os.path.join(root, "SCREENS/S01.RIP"), os.path.join(work, "cp-copy.RIP")
        report = os.path.join(work, "hyperfine.json")
        subprocess.run(["hyperfine", "-N", "-w", "2", "-r", str(RUNS), "--export-json", report,
                        "-n", "dorvex", "sh -c 'cd %s && exec %s'" % (root, DORVEX),
                        "-n", "cp", "cp %s %s" % (src, dst),
                        "-n", "cp + sync", "sh -c 'cp %s %s && sync %s'" % (src, dst, dst)],
                       stdout=subprocess.DEVNULL, check=True)
        results = {r["command"]: r["median"] for r in json.load(open(report))["results"]}
        mib = 100.0
        for name in ("dorvex", "cp", "cp + sync"):
            print("100 MiB RIP copy, %-10s median %.3f s  %7.0f MiB/s  %.2fx cp" %
                  (name, results[name], mib / results[name], results["cp"] / results[name]))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
