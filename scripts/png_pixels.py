# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""png_pixels.py OUT.cpp NAME PNG: the PNG's pixels as a C++ source, so the
program can show the image without loading an image decoder. Defines
`const std::uint32_t NAME[]` (0xAARRGGBB, row by row, not premultiplied)
and `const int NAMEWidth, NAMEHeight`. Reads the 8-bit RGBA and RGB PNGs
rsvg-convert writes (not interlaced); any other refuses."""

import struct
import sys
import zlib


def pixels_of(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at = 8
    header = None
    packed = b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError("only 8-bit RGB or RGBA PNGs without interlacing are read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(packed)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + nearest) & 0xFF
            elif kind != 0:
                raise ValueError("unknown row filter %d" % kind)
        rows.append(bytes(line))
        previous = line
    values = []
    for line in rows:
        for x in range(width):
            r, g, b = line[x * channels:x * channels + 3]
            a = line[x * channels + 3] if channels == 4 else 255
            values.append((a << 24) | (r << 16) | (g << 8) | b)
    return width, height, values


def main():
    out, name, png = sys.argv[1:4]
    with open(png, "rb") as source:
        width, height, values = pixels_of(source.read())
    lines = ["// Made from %s by scripts/png_pixels.py." % png.rsplit("/", 1)[-1],
             "#include <cstdint>", "",
             "extern const int %sWidth = %d;" % (name, width),
             "extern const int %sHeight = %d;" % (name, height),
             "extern const std::uint32_t %s[] = {" % name]
    for start in range(0, len(values), 8):
        lines.append("    " + ", ".join("0x%08x" % v for v in values[start:start + 8]) + ",")
    lines.append("};")
    with open(out, "w") as target:
        target.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
