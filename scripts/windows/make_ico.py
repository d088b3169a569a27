# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""make_ico.py OUT.ico PNG...: one Windows icon holding each PNG whole (the
PNG form of icon entries, which Windows reads since Vista)."""

import struct
import sys


def main():
    out, pngs = sys.argv[1], sys.argv[2:]
    images = [open(name, "rb").read() for name in pngs]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for data in images:
        width, height = struct.unpack(">II", data[16:24])
        # 0 stands for 256 and more.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as ico:
        ico.write(header + entries + b"".join(images))


if __name__ == "__main__":
    main()
