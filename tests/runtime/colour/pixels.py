#!/usr/bin/env python3
"""Checks pixels of a screenshot that gbrun wrote (8-bit RGB, not interlaced).

    pixels.py SHOT.png TABLE     each line of TABLE: X Y RRGGBB; '#' lines are comments
    pixels.py SHOT.png --grey    every pixel a grey (red, green and blue equal)
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type != 2:
                sys.exit(f"{path}: not 8-bit RGB")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - 3] if i >= 3 else 0
            up = previous[i]
            corner = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                near = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))
                row[i] = (row[i] + near[2]) & 0xFF
        rows.append(row)
        previous = row
    return width, height, rows


def pixel(rows, x, y):
    r, g, b = rows[y][3 * x:3 * x + 3]
    return r << 16 | g << 8 | b


def main():
    width, height, rows = read_png(sys.argv[1])
    wrong = 0
    if sys.argv[2] == "--grey":
        for y in range(height):
            for x in range(width):
                r, g, b = rows[y][3 * x:3 * x + 3]
                if not r == g == b:
                    print(f"pixel ({x}, {y}) is {r:02X}{g:02X}{b:02X}, no grey")
                    return 1
        return 0
    for line in open(sys.argv[2]):
        if not line.strip() or line.startswith("#"):
            continue
        x, y, want = line.split()[:3]
        got = pixel(rows, int(x), int(y))
        if got != int(want, 16):
            print(f"pixel ({x}, {y}) is {got:06X}, expected {want}")
            wrong += 1
    return 1 if wrong else 0


sys.exit(main())
