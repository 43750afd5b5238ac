#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the properties window's file icons into data/ikoner: simple 32x32 pictures of our
own, stored as .ico files that hold one PNG image. Run it again after changing a picture."""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
WHITE = (255, 255, 255, 255)
EDGE = (96, 110, 128, 255)
FOLD = (208, 216, 226, 255)
LINE = (150, 160, 172, 255)


def canvas():
    return [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(y0, 0), min(y1, SIZE)):
        for x in range(max(x0, 0), min(x1, SIZE)):
            img[y][x] = colour


def outline(img, x0, y0, x1, y1, colour):
    rect(img, x0, y0, x1, y0 + 1, colour)
    rect(img, x0, y1 - 1, x1, y1, colour)
    rect(img, x0, y0, x0 + 1, y1, colour)
    rect(img, x1 - 1, y0, x1, y1, colour)


def disc(img, cx, cy, r, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = colour


def page(band=None, lines=True):
    """A sheet with its top right corner folded, text lines and a coloured band."""
    img = canvas()
    rect(img, 6, 2, 26, 30, WHITE)
    outline(img, 6, 2, 26, 30, EDGE)
    for i in range(7):  # the fold
        rect(img, 19 + i, 2, 26, 3 + i, (0, 0, 0, 0))
        img[2 + i][19 + i] = EDGE
        rect(img, 19, 2 + i, 19 + i, 3 + i, FOLD)
    rect(img, 19, 9, 26, 10, EDGE)
    rect(img, 25, 9, 26, 30, EDGE)
    if lines:
        for y in (12, 15, 18):
            rect(img, 9, y, 23, y + 1, LINE)
    if band:
        rect(img, 7, 21, 25, 29, band)
    return img


def program():
    """A window with a title bar: a program."""
    img = canvas()
    rect(img, 3, 5, 29, 27, WHITE)
    outline(img, 3, 5, 29, 27, EDGE)
    rect(img, 4, 6, 28, 11, (46, 104, 178, 255))
    rect(img, 24, 7, 27, 10, (226, 86, 72, 255))
    for y in (14, 18, 22):
        rect(img, 7, y, 20, y + 2, LINE)
    return img


def film():
    img = canvas()
    rect(img, 4, 5, 28, 27, (40, 44, 52, 255))
    for x in range(6, 27, 5):
        rect(img, x, 7, x + 3, 10, WHITE)
        rect(img, x, 22, x + 3, 25, WHITE)
    rect(img, 7, 12, 25, 20, (120, 170, 220, 255))
    return img


def music():
    img = page(lines=False)
    note = (70, 60, 150, 255)
    disc(img, 12, 24, 3, note)
    disc(img, 20, 21, 3, note)
    rect(img, 14, 11, 16, 24, note)
    rect(img, 22, 9, 24, 21, note)
    rect(img, 14, 9, 24, 12, note)
    return img


def picture():
    img = canvas()
    rect(img, 3, 5, 29, 27, (150, 200, 240, 255))
    outline(img, 3, 5, 29, 27, EDGE)
    disc(img, 22, 11, 3, (250, 210, 60, 255))
    for y in range(12, 26):  # a hill
        half = (y - 12)
        rect(img, 12 - half, y, 12 + half + 1, y + 1, (70, 150, 80, 255))
    rect(img, 4, 24, 28, 26, (70, 150, 80, 255))
    return img


def png(img):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in img)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    head = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico(img):
    data = png(img)
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(data), 6 + 16)
    return header + entry + data


ICONS = {
    "ukendt": lambda: page(),
    "txt": lambda: page((190, 196, 204, 255)),
    "vbs": lambda: page((46, 104, 178, 255)),
    "js": lambda: page((232, 196, 40, 255)),
    "wsf": lambda: page((60, 150, 90, 255)),
    "bat": lambda: page((50, 54, 60, 255)),
    "cmd": lambda: page((50, 54, 60, 255)),
    "ps1": lambda: page((36, 64, 120, 255)),
    "html": lambda: page((226, 110, 50, 255)),
    "htm": lambda: page((226, 110, 50, 255)),
    "css": lambda: page((140, 80, 170, 255)),
    "xml": lambda: page((0, 140, 150, 255)),
    "rtf": lambda: page((180, 60, 80, 255)),
    "exe": program,
    "film": film,
    "musik": music,
    "billeder": picture,
}


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "data/ikoner"
    out.mkdir(parents=True, exist_ok=True)
    for key, draw in ICONS.items():
        (out / f"{key}_ikon.ico").write_bytes(ico(draw()))


if __name__ == "__main__":
    main()
