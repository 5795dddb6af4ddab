#!/usr/bin/env python3
"""Builds the example board in example/board/: the three data files byte for byte, the board's
current screens, and the screen archive. Run it again after changing anything below; the
result is the same on every run (fixed dates in the archive)."""
import os
import shutil
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
BOARD = os.path.join(HERE, "board")
ESC = "\x1b"
ARCHIVE_TIME = (1995, 10, 1, 12, 0, 0)


def pstr(text, size):
    """A length-prefixed string of at most `size` characters, zero-filled."""
    data = text.encode("cp437")
    assert len(data) <= size, text
    return bytes([len(data)]) + data + bytes(size - len(data))


def ini_record():
    rec = (pstr("Example Sysop", 30) + pstr("Example Board", 30) + pstr("", 7) + pstr("SCREENS\\", 50) +
           pstr("", 50) + pstr("HOLISCRN.ZIP", 12) + pstr("SCR", 3) + pstr("BBS", 3) + pstr("RIP", 3) +
           struct.pack("<h", 0) + bytes([2, 0]) + bytes(99))
    assert len(rec) == 300
    return rec


def swap_entry(target, holiday, on, sequence, names):
    names = names + [""] * (100 - len(names))
    rec = (pstr(target, 8) + pstr("BOARD\\", 50) + bytes([holiday, on, sequence, 0]) +
           b"".join(pstr(n, 8) for n in names) + bytes(50))
    assert len(rec) == 1014
    return rec


# (target, holiday-enabled, active, sequential, alternatives)
TARGETS = [
    ("WELCOME", 1, 1, 0, ["WELCOME1", "WELCOME2", "WELCOME3"]),
    ("NEWS", 0, 1, 1, ["NEWS1", "NEWS2", "NEWS3"]),
    ("GOODBYE", 1, 1, 1, ["BYE1", "BYE2"]),
    ("BULLETIN", 0, 0, 0, ["BULL1", "BULL2"]),
]

CONSTANT, VARIABLE, INTERNAL, RANGE, WEEKLY = 1, 2, 3, 4, 5
# (name, code, kind, data1, data2, data3, data4). The season and the weekly record come first:
# on a day they share with a holiday, the holiday later in the file goes to the first
# holiday target (WELCOME) and the season or weekly screen to the next one (GOODBYE).
HOLIDAYS = [
    ("Winter", "WINTER", RANGE, 11, 15, 2, 1),  # every day from 11/15 to 02/01
    ("Sunday", "SUNDAY", WEEKLY, 0, 0, 0, 0),  # every Sunday of every month
    ("New Year's Day", "NEWYEAR", CONSTANT, 1, 1, 0, 0),
    ("Independence Day", "JULY4", CONSTANT, 7, 4, 0, 0),
    ("Halloween", "HALLOWN", CONSTANT, 10, 31, 0, 0),
    ("Thanksgiving", "THANKS", VARIABLE, 11, 4, 4, 0),  # 4th Thursday of November
    ("Christmas", "XMAS", CONSTANT, 12, 25, 0, 0),
    ("Friday the 13th", "DV3074", INTERNAL, 0, 0, 0, 0),
]


def holiday_record(name, code, kind, d1, d2, d3, d4):
    rec = (pstr(name, 30) + pstr(code, 8) + bytes(4) + bytes([0, 1, kind]) +
           struct.pack("<HHHb", d1, d2, d3, d4) + bytes(10))
    assert len(rec) == 64
    return rec


def ansi_screen(title, lines):
    out = [ESC + "[1;33m" + "=" * 40, ESC + "[1;37m  " + title, ESC + "[1;33m" + "=" * 40 + ESC + "[0m"]
    out += [ESC + "[36m  " + line + ESC + "[0m" for line in lines]
    return "\r\n".join(out) + "\r\n"


def ascii_screen(title, lines):
    out = ["=" * 40, "  " + title, "=" * 40] + ["  " + line for line in lines]
    return "\r\n".join(out) + "\r\n"


def rip_screen(title):
    return "!|*|W0000|c0F|@0101" + title + "|#|#|#\r\n"


def screens(code, title, lines):
    return {code + ".SCR": ansi_screen(title, lines), code + ".BBS": ascii_screen(title, lines),
            code + ".RIP": rip_screen(title)}


def all_screens():
    s = {}
    for n in (1, 2, 3):
        s.update(screens("WELCOME%d" % n, "Welcome to the Example Board (%d)" % n, ["Glad you called!"]))
        s.update(screens("NEWS%d" % n, "System news, page %d" % n, ["New files are online."]))
    for n in (1, 2):
        s.update(screens("BYE%d" % n, "Thanks for calling (%d)" % n, ["Call again soon."]))
        s.update(screens("BULL%d" % n, "Bulletin %d" % n, ["Nothing new."]))
    for name, code, *_ in HOLIDAYS:
        s.update(screens(code, "Happy " + name + "!", ["The whole board wishes you well."]))
    return s


def main():
    shutil.rmtree(BOARD, ignore_errors=True)
    os.makedirs(os.path.join(BOARD, "SCREENS"))
    os.makedirs(os.path.join(BOARD, "BOARD"))
    with open(os.path.join(BOARD, "DORVEX.INI"), "wb") as f:
        f.write(ini_record())
    entries = [swap_entry(*t) for t in TARGETS]
    entries += [bytes(1014)] * (20 - len(entries))
    with open(os.path.join(BOARD, "DORVEX.SWP"), "wb") as f:
        f.write(b"".join(entries))
    with open(os.path.join(BOARD, "DORVEX.DAT"), "wb") as f:
        f.write(b"".join(holiday_record(*h) for h in HOLIDAYS))

    # With an archive set, the source directory is only the extraction area: every screen,
    # holiday or not, lies in the archive.
    with zipfile.ZipFile(os.path.join(BOARD, "SCREENS", "HOLISCRN.ZIP"), "w") as z:
        for name, text in sorted(all_screens().items()):
            info = zipfile.ZipInfo(name, ARCHIVE_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, text.encode("cp437"))

    # The board's screens before the first run.
    current = {}
    for target, *_ in TARGETS:
        current.update(screens(target, "The old " + target.lower() + " screen", ["Installed by hand."]))
    for name, text in current.items():
        with open(os.path.join(BOARD, "BOARD", name), "wb") as f:
            f.write(text.encode("cp437"))


if __name__ == "__main__":
    main()
