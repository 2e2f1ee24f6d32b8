#!/usr/bin/env python3
"""Draws meadow.png, the starfall example's background: sky, sun, clouds, hills and grass,
and meadow_colour.png, the same picture in colour for the colour build.

Colours are GameBoy colour numbers, 0 white to 3 black; meadow.png is a greyscale PNG of
2 bits a pixel. Shapes repeat on the 8-pixel grid so that their tiles are stored once:
the kit's driver converts the image with tiles from number 0, and the font starts at
tile 32, so the picture must need at most 32 different tiles. meadow_colour.png gives each
region (sky, sun, hills, grass, earth) colours of its own for the numbers, at most four in a
cell, each lighter where the number is lower, so that png2tiles -c makes the same tiles.

    python3 make_meadow.py               # writes both beside this script
    python3 make_meadow.py FILE [CFILE]  # writes FILE (and CFILE) instead
"""
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 160, 144
WHITE, LIGHT, DARK, BLACK = 0, 1, 2, 3

picture = [[WHITE] * WIDTH for _ in range(HEIGHT)]


def plot(x, y, colour):
    if 0 <= x < WIDTH and 0 <= y < HEIGHT:
        picture[y][x] = colour


def disc(cx, cy, r, colour):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                plot(x, y, colour)


def sun(cx, cy):
    disc(cx, cy, 9, DARK)
    disc(cx, cy, 7, LIGHT)


def cloud(left, top):
    # 32 x 16 pixels from a cell corner: each copy reuses the same tiles.
    for cx, cy, r in ((9, 10, 5), (16, 7, 6), (23, 10, 5)):
        disc(left + cx, top + cy, r + 1, DARK)
    for cx, cy, r in ((9, 10, 5), (16, 7, 6), (23, 10, 5)):
        disc(left + cx, top + cy, r, LIGHT)
    for x in range(left + 4, left + 29):
        for y in range(top + 10, top + 16):
            if y == top + 15:
                plot(x, y, DARK)
            else:
                plot(x, y, LIGHT)


def hills():
    # One hump every 40 pixels, so four copies of the same five columns of tiles.
    for x in range(WIDTH):
        top = 96 + round(8 * math.cos(2 * math.pi * (x % 40) / 40))
        for y in range(top, 120):
            plot(x, y, LIGHT)
        plot(x, top, DARK)


def ground():
    # Grass on row 15, earth below, patterned every 8 pixels.
    for y in range(120, HEIGHT):
        for x in range(WIDTH):
            if y < 128:
                blade = (x % 8) in (1, 4, 6) and y < 123
                plot(x, y, BLACK if y == 120 or blade else DARK)
            else:
                speck = (x % 8, y % 8) in ((2, 1), (6, 5), (4, 3))
                plot(x, y, LIGHT if speck else BLACK)


sun(128, 24)
cloud(16, 16)
cloud(72, 40)
cloud(8, 64)
hills()
ground()


def distinct_tiles():
    cells = set()
    for row in range(0, HEIGHT, 8):
        for col in range(0, WIDTH, 8):
            cells.add(tuple(tuple(picture[y][col:col + 8]) for y in range(row, row + 8)))
    return len(cells)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_bytes():
    # Grey level 3 is white in a PNG, colour 0 is white on the GameBoy.
    rows = b""
    for line in picture:
        packed = bytearray(WIDTH // 4)
        for x, colour in enumerate(line):
            packed[x // 4] |= (3 - colour) << (6 - 2 * (x % 4))
        rows += b"\0" + bytes(packed)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 2, 0, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(rows, 9)) + png_chunk(b"IEND", b""))


# The colours of the numbers 0-3 in each region, lightest first. Grass and earth share their
# darkest, so that the cells of both take one palette of three colours numbered as here.
SKY = (0xC8, 0xE8, 0xF8)
REGIONS = {
    "sky": [SKY, (0xA0, 0xB8, 0xD0), (0x58, 0x70, 0x98), (0, 0, 0)],
    "sun": [SKY, (0xF8, 0xE0, 0x38), (0xE0, 0x70, 0x18), (0, 0, 0)],
    "hills": [SKY, (0x88, 0xD0, 0x58), (0x30, 0x80, 0x28), (0, 0, 0)],
    "grass": [SKY, SKY, (0x40, 0xA8, 0x30), (0x20, 0x30, 0x10)],
    "earth": [SKY, (0xC8, 0x98, 0x58), SKY, (0x20, 0x30, 0x10)],
}


def region(x, y):
    if y >= 128:
        return "earth"
    if y >= 120:
        return "grass"
    if y >= 88:
        return "hills"
    if 112 <= x < 144 and 8 <= y < 40:
        return "sun"
    return "sky"


def colour_png_bytes():
    rows = b""
    for y, line in enumerate(picture):
        rows += b"\0" + b"".join(bytes(REGIONS[region(x, y)][c]) for x, c in enumerate(line))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(rows, 9)) + png_chunk(b"IEND", b""))


count = distinct_tiles()
if count > 32:
    raise SystemExit(f"meadow needs {count} tiles; the font starts at tile 32")
here = os.path.dirname(os.path.abspath(__file__))
path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "meadow.png")
with open(path, "wb") as out:
    out.write(png_bytes())
print(f"wrote {path}: {count} tiles")
if len(sys.argv) != 2:
    path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "meadow_colour.png")
    with open(path, "wb") as out:
        out.write(colour_png_bytes())
    print(f"wrote {path}")
