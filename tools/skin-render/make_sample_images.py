#!/usr/bin/env python3
"""Draws the simple images of the sample skin (data/skin/images/sample/).

Plain shapes only, so that the sample layout shows every control class
without any artwork. Run from anywhere; rewrites the files.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "skin", "images", "sample")


def png(name, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\0" + b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def rounded(width, height, radius, fill, border):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > radius:
            return (0, 0, 0, 0)
        return border if d > radius - 1.2 else fill
    return pixel


def disc(size, fill, border, inner=None):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2:
            return (0, 0, 0, 0)
        if inner and d < size / 4:
            return inner
        return border if d > size / 2 - 1.5 else fill
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    grey, blue, dark = (0x9A, 0xA4, 0xB0, 255), (0x2D, 0x7F, 0xF9, 255), (0x1E, 0x5A, 0xB4, 255)
    png("button_normal.png", 24, 24, rounded(24, 24, 5, (0xF2, 0xF4, 0xF7, 255), grey))
    png("button_hot.png", 24, 24, rounded(24, 24, 5, (0xE1, 0xEC, 0xFD, 255), blue))
    png("button_pushed.png", 24, 24, rounded(24, 24, 5, (0xC5, 0xDA, 0xFB, 255), dark))
    png("radio_off.png", 16, 16, disc(16, (255, 255, 255, 255), grey))
    png("radio_on.png", 16, 16, disc(16, (255, 255, 255, 255), blue, inner=blue))
    box = lambda on: (lambda x, y: grey if x in (0, 15) or y in (0, 15) else
                      (blue if on and 3 <= x <= 12 and 3 <= y <= 12 else (255, 255, 255, 255)))
    png("check_off.png", 16, 16, box(False))
    png("check_on.png", 16, 16, box(True))
    png("thumb.png", 16, 16, disc(16, (255, 255, 255, 255), blue))
    png("key_normal.png", 32, 32, rounded(32, 32, 4, (0x3A, 0x3F, 0x47, 255), (0x5A, 0x61, 0x6B, 255)))
    png("key_light.png", 32, 32, rounded(32, 32, 4, (255, 255, 255, 255), (255, 255, 255, 255)))
    png("key_set.png", 32, 32, lambda x, y: (0x30, 0xD1, 0x58, 255) if x >= 24 and y < 8 else (0, 0, 0, 0))
    png("key_unset.png", 32, 32, lambda x, y: (0xF0, 0x9A, 0x1C, 255) if x < 8 and y < 8 else (0, 0, 0, 0))
    png("hand.png", 48, 48, lambda x, y: (40 + x * 4, 90 + y * 2, 200, 255))
    png("hand_large.png", 240, 160,
        lambda x, y: (0xFF, 0xFF, 0xFF, 255) if (x // 20 + y // 20) % 2 else (0x2D + x // 3, 0x7F, 0xF9 - y // 2, 255))
    cross = lambda hot: (lambda x, y: (255, 255, 255, 255) if abs(x - y) <= 1 or abs(x + y - 19) <= 1 and 4 <= x <= 15
                         else ((0xE5, 0x3E, 0x3E, 255) if hot else (0x80, 0x80, 0x80, 255))
                         if math.hypot(x - 9.5, y - 9.5) < 10 else (0, 0, 0, 0))
    png("delete_normal.png", 20, 20, cross(False))
    png("delete_hot.png", 20, 20, cross(True))


if __name__ == "__main__":
    main()
