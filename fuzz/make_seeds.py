#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora (fuzz/corpus/) from the example board.

Run again after changing the example board or an input layout of a fuzz target. The TOML seed
is the example board's export: give the built dorvexctl as the first argument to renew it.
"""
import pathlib
import shutil
import struct
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
BOARD = HERE.parent / "example" / "board"
CORPUS = HERE / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def data_files(name, year, month, day, seed, ini, swap, dat):
    head = struct.pack("<HBBQ", year, month - 1, day - 1, seed)
    body = struct.pack("<H", len(ini)) + ini + struct.pack("<H", len(swap)) + swap + dat
    write("data_files_fuzzer", name, head + body)


def main():
    ini = (BOARD / "DORVEX.INI").read_bytes()
    swap = (BOARD / "DORVEX.SWP").read_bytes()
    dat = (BOARD / "DORVEX.DAT").read_bytes()
    data_files("ordinary_day", 2026, 3, 10, 1, ini, swap, dat)
    data_files("christmas", 2026, 12, 25, 2, ini, swap, dat)
    data_files("thanksgiving", 1995, 11, 23, 3, ini, swap, dat)
    data_files("friday_13th", 2026, 11, 13, 4, ini, swap, dat)
    data_files("short_files", 2026, 1, 1, 5, ini[:150], swap[:1014 * 2], dat[:64 * 2 + 10])

    codes = [(2, 0, 0), (2, 2, 1), (4, 3, 0), (1, 0, 2), (3, 2, 1)]  # ClrScrType, PauseScrType, kind
    for (clear, pause, kind), screen in zip(codes, ["WELCOME.BBS", "NEWS.SCR", "GOODBYE.SCR", "BULLETIN.RIP",
                                                     "NEWS.BBS"]):
        text = (BOARD / "BOARD" / screen).read_bytes()
        write("screen_finishing_fuzzer", screen.replace(".", "_"), bytes([clear, pause, kind, 7]) + text)
    lines = b"".join(b"line %d\r\n" % i for i in range(1, 31))
    write("screen_finishing_fuzzer", "thirty_lines_pause", bytes([2, 2, 0, 0]) + lines + b"\x1atail")

    keys = {"letter": b"a", "cursor_up": b"\x1b[A", "ctrl_right": b"\x1b[1;5C", "f1": b"\x1bOP",
            "f5": b"\x1b[15~", "alt_x": b"\x1bx", "utf8": "é░".encode(), "lone_esc": b"\x1b",
            "typed": b"y\r\x1b[B\x7f\t"}
    for name, data in keys.items():
        write("key_decoder_fuzzer", name, data)

    names = {"mixed_case": b"BOARD/Welcome.scr\nScreens/holiscrn.zip\n\nC:\\board\\WELCOME.SCR",
             "new_file": b"BOARD/NEWS.SCR\n\nboard\\NEWS1.SCR",
             "bare_dot": b"main\n\nMAIN.",
             "absolute": b"\n\n\\BBS\\SCREENS\\",
             "relative": b"SCREENS/X.BBS\n\nC:SCREENS\\x.bbs"}
    for name, data in names.items():
        write("dos_name_fuzzer", name, data)

    if len(sys.argv) > 1:
        export = subprocess.run([sys.argv[1], "-C", str(BOARD), "export"], check=True, capture_output=True).stdout
        write("toml_import_fuzzer", "example_board.toml", export)
        write("toml_import_fuzzer", "settings_only.toml", export.split(b"[[swap]]")[0])
    write("toml_import_fuzzer", "short_settings.toml",
          b"[settings]\nSysopName = 'Sysop'\nClrScrType = 2\n[files.\"DORVEX.INI\"]\nlength = 150\n")


if __name__ == "__main__":
    main()
