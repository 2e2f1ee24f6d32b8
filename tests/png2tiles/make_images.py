#!/usr/bin/env python3
"""Writes the small PNG images of the golden cases, so that they can be made again and read.

    make_images.py DIR     writes every image below DIR/<case>/
"""
import os
import struct
import sys
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, rows, colour_type=0, depth=8, palette=None):
    """rows: one bytes object a row, already packed for the colour type and depth."""
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0))
    if palette:
        data += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    raw = b"".join(b"\x00" + row for row in rows)
    data += chunk(b"IDAT", zlib.compress(raw))
    data += chunk(b"IEND", b"")
    return data


def grey_image(width, height, level):
    """8-bit grey; level(x, y) gives the grey."""
    return png(width, height, [bytes(level(x, y) for x in range(width)) for y in range(height)])


GREYS = [0xFF, 0xAA, 0x55, 0x00]


def tiny(x, y):
    # Four 8x8 cells: a ring of the four greys, a diagonal, stripes, and the ring again, which
    # the map shows as a merged tile.
    cell, px, py = (x // 8, y // 8), x % 8, y % 8
    if cell in ((0, 0), (1, 1)):
        return GREYS[min(px, py, 7 - px, 7 - py) % 4]
    if cell == (1, 0):
        return GREYS[3] if px == py else GREYS[0]
    return GREYS[(px + py) % 4]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    root = sys.argv[1]
    tiny_png = grey_image(16, 16, tiny)
    for case in ["c_source", "assembly", "sprite_order", "no_map", "keeps_user_file"]:
        write(os.path.join(root, case, "tiny.png"), tiny_png)
    errors = os.path.join(root, "errors")
    write(os.path.join(errors, "tiny.png"), tiny_png)
    write(os.path.join(errors, "wide.png"), grey_image(12, 8, lambda x, y: 0))
    write(os.path.join(errors, "tall.png"), grey_image(8, 12, lambda x, y: 0))
    write(os.path.join(errors, "short.png"), grey_image(8, 8, lambda x, y: 0))
    write(os.path.join(errors, "five.png"),
          grey_image(8, 8, lambda x, y: [0, 0x40, 0x80, 0xC0, 0xFF][min(x, 4)]))
    # 257 distinct tiles: tile k holds k in the dark pixels of its first two rows.
    width = 8 * 257
    write(os.path.join(errors, "many.png"),
          grey_image(width, 8, lambda x, y: 0 if y < 2 and (x // 8) >> (y * 8 + x % 8) & 1 else 0xFF))
    write(os.path.join(errors, "cut.png"), tiny_png[: len(tiny_png) // 2])
    # Entries dark red, pale yellow, navy and silver: numbered by lightness, not by entry.
    indexed = png(8, 8, [bytes((x // 2) for x in range(8)) for _ in range(8)], colour_type=3,
                  palette=[(0x80, 0x00, 0x00), (0xF0, 0xF0, 0xA0), (0x10, 0x10, 0x60),
                           (0xC0, 0xC0, 0xC0)])
    write(os.path.join(root, "indexed", "pal.png"), indexed)
    # Entry 3 of a palette of three, at pixel (5, 2): an error naming the pixel.
    past = png(8, 8, [bytes(3 if (x, y) == (5, 2) else x % 3 for x in range(8)) for y in range(8)],
               colour_type=3, palette=[(0, 0, 0), (0x80, 0x80, 0x80), (0xFF, 0xFF, 0xFF)])
    write(os.path.join(errors, "past.png"), past)

    colour = os.path.join(root, "colour")
    write(os.path.join(colour, "sea.png"), rgb_image(24, 16, sea))
    write(os.path.join(colour, "five.png"),
          rgb_image(16, 8, lambda x, y: (SEA + [SAND[1]])[min(x, 4)] if x < 8 else SAND[0]))
    write(os.path.join(colour, "nine.png"),
          rgb_image(72, 8, lambda x, y: (x // 8 * 28, 255 - x // 8 * 28, (x + y) % 4 * 80)))


def rgb_image(width, height, colour):
    """8-bit RGB; colour(x, y) gives (red, green, blue)."""
    return png(width, height, [b"".join(bytes(colour(x, y)) for x in range(width))
                               for y in range(height)], colour_type=2)


# Blues of the sea and yellows of the sand, four each: cells of the sea palette and of the sand
# palette (a tile shared by two cells of either), and a cell of two sea colours that needs no
# palette of its own.
SEA = [(0xF8, 0xF8, 0xF8), (0x40, 0x80, 0xF8), (0x00, 0x40, 0xC0), (0x00, 0x00, 0x40)]
SAND = [(0xF8, 0xF8, 0xC0), (0xF8, 0xE0, 0x40), (0xC0, 0x80, 0x00), (0x60, 0x40, 0x00)]


def sea(x, y):
    cell, px, py = (x // 8, y // 8), x % 8, y % 8
    if cell in ((0, 0), (1, 1)):
        return SEA[(px + py) % 4]
    if cell in ((1, 0), (2, 1)):
        return SAND[(px + py) % 4]
    if cell == (0, 1):
        return SEA[1] if px < 4 else SEA[3]
    return SAND[3 - (px + py) % 4]


if __name__ == "__main__":
    main()
