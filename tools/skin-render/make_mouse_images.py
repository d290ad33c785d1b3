#!/usr/bin/env python3
"""Draws the images of the mouse page (data/skin/images/mouse/).

The mouse seen from above, its buttons, the light strip along its rear
edge, and the small marks of the key and zone buttons. Shapes are computed
per pixel with 4 x 4 samples for smooth edges. Prints the rectangles of the
buttons and zones for the page layouts. Run from anywhere; rewrites the files.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "skin", "images", "mouse")
W, H = 300, 420
CX, CY, B = 150.0, 212.0, 192.0
SAMPLES = 4


def png(name, width, height, pixels):
    rows = b"".join(b"\0" + b"".join(struct.pack("BBBB", *pixels[y * width + x]) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def half_width(y):
    """The body's half width at height y: an egg, wider towards the rear."""
    t = (y - (CY - B)) / (2 * B)
    a = 98.0 + 26.0 * t
    v = (y - CY) / B
    return a * math.sqrt(max(0.0, 1.0 - v * v))


def body_radius(x, y):
    """0 at the centre line, 1 on the outline (by width at that height)."""
    hw = half_width(y)
    if hw <= 0.0:
        return 2.0
    return abs(x - CX) / hw


def in_round_rect(x, y, rect, radius):
    rx, ry, rw, rh = rect
    qx = max(rx + radius - x, 0.0, x - (rx + rw - radius))
    qy = max(ry + radius - y, 0.0, y - (ry + rh - radius))
    return qx * qx + qy * qy <= radius * radius and rx <= x <= rx + rw and ry <= y <= ry + rh


# Button rectangles (x, y, w, h) in the picture, by logical key.
KEYS = {
    0: (78, 40, 66, 124),     # left
    1: (140, 62, 20, 60),     # middle: the wheel
    2: (156, 40, 66, 124),    # right
    3: (40, 240, 11, 34),     # back (side)
    4: (39, 198, 11, 34),     # forward (side)
    5: (142, 132, 16, 22),    # DPI loop
    6: (116, 66, 14, 20),     # DPI up
    7: (116, 92, 14, 20),     # DPI down
    8: (140, 164, 20, 10),    # game mode
    9: (41, 276, 10, 20),     # M8 (side)
    10: (170, 66, 14, 20),    # fire
}
ROUND = {1: 9, 3: 5, 4: 5, 5: 6, 6: 6, 7: 6, 8: 5, 9: 5, 10: 6}

ZONE_COUNT = 15
ZONE_SIZE = 14
STRIP_FROM, STRIP_TO = 0.895, 0.955   # the strip between these radii
STRIP_TOP = 300.0                     # ... below this height


def zone_centres():
    """Equal steps along the middle of the strip: down the left side, round the rear, up the right."""
    r = (STRIP_FROM + STRIP_TO) / 2
    path = []
    y = STRIP_TOP + 8.0
    while half_width(y) * r > 1.0 and y < CY + B:
        path.append((CX - half_width(y) * r, y))
        y += 0.25
    path = path + [(2 * CX - x, y) for (x, y) in reversed(path)]
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    centres = []
    for i in range(ZONE_COUNT):
        want = lengths[-1] * i / (ZONE_COUNT - 1)
        k = max(j for j in range(len(path)) if lengths[j] <= want + 1e-9)
        if k + 1 < len(path):
            t = (want - lengths[k]) / max(lengths[k + 1] - lengths[k], 1e-9)
            (x0, y0), (x1, y1) = path[k], path[k + 1]
            centres.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
        else:
            centres.append(path[k])
    return centres


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


BODY = (38, 42, 49)
BODY_LIGHT = (58, 63, 72)
RIM = (72, 78, 88)
GROOVE = (16, 18, 22)
WHEEL = (88, 94, 104)
WHEEL_RIB = (52, 56, 63)
BUTTON = (50, 55, 63)
BUTTON_EDGE = (22, 24, 28)
STRIP = (78, 84, 95)
STRIP_EDGE = (24, 26, 31)


def sample(x, y):
    """The colour (r, g, b) at a point of the body, or None outside."""
    r = body_radius(x, y)
    if r > 1.0 or y < CY - B or y > CY + B:
        return None
    # Light from the upper left.
    shade = max(0.0, min(1.0, 0.55 - 0.45 * (x - CX) / 130.0 - 0.25 * (y - CY) / B))
    colour = mix(BODY, BODY_LIGHT, shade * (1.0 - r * r))
    if r > 0.975:
        colour = mix(colour, RIM, 0.7)
    if y > STRIP_TOP and STRIP_FROM - 0.012 <= r <= STRIP_TO + 0.012:
        colour = STRIP if STRIP_FROM <= r <= STRIP_TO else STRIP_EDGE
    # The groove between the two main buttons, and the one that ends them.
    boundary = 172.0 + 0.0022 * (x - CX) ** 2
    if abs(y - boundary) < 1.3 and r < 0.97:
        colour = GROOVE
    if abs(x - CX) < 1.2 and y < boundary and not in_round_rect(x, y, (136, 58, 28, 68), 12):
        colour = GROOVE
    for key, rect in KEYS.items():
        if key in (0, 2):
            continue
        radius = ROUND.get(key, 4)
        if in_round_rect(x, y, rect, radius):
            inner = (rect[0] + 1.2, rect[1] + 1.2, rect[2] - 2.4, rect[3] - 2.4)
            if not in_round_rect(x, y, inner, max(radius - 1.2, 0.5)):
                colour = BUTTON_EDGE
            elif key == 1:
                colour = WHEEL_RIB if int(y - rect[1]) % 6 in (0, 1) else WHEEL
            else:
                colour = BUTTON
    # The logo ring on the palm.
    d = math.hypot(x - CX, y - 306.0)
    if 17.0 <= d <= 19.5 or (d < 6.0):
        colour = mix(colour, (110, 116, 128), 0.85)
    return colour


def mouse_body():
    pixels = []
    step = 1.0 / SAMPLES
    for py in range(H):
        for px in range(W):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = sample(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    if c is not None:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits == 0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append(tuple(int(round(v / hits)) for v in acc) + (int(round(255 * hits / SAMPLES ** 2)),))
    png("mouse_body.png", W, H, pixels)


def disc(name, size, colour, soft):
    pixels = []
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2.0)
            alpha = 1.0 if d < 1.0 - soft else max(0.0, (1.0 - d) / soft)
            pixels.append(colour + (int(255 * alpha),))
    png(name, size, size, pixels)


def outline(name, width, height, colour, radius):
    pixels = []
    for y in range(height):
        for x in range(width):
            inside = in_round_rect(x + 0.5, y + 0.5, (0, 0, width, height), radius)
            inner = in_round_rect(x + 0.5, y + 0.5, (1.5, 1.5, width - 3, height - 3), max(radius - 1.5, 0.5))
            pixels.append(colour + (200,) if inside and not inner else (0, 0, 0, 0))
    png(name, width, height, pixels)


def check(name, on):
    size = 16
    pixels = []
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            inside = in_round_rect(px, py, (0.5, 0.5, 15, 15), 3.5)
            inner = in_round_rect(px, py, (2, 2, 12, 12), 2.0)
            if not inside:
                pixels.append((0, 0, 0, 0))
            elif on:
                # A tick from (4, 8) to (7, 11) to (12, 5).
                d1 = abs((py - 8) - (px - 4)) / math.sqrt(2) if 4 <= px <= 7.5 else 9
                d2 = abs((py - 11) + (px - 7)) / math.sqrt(2) if 7 <= px <= 12.5 else 9
                pixels.append((255, 255, 255, 255) if min(d1, d2) < 1.1 else (0, 153, 255, 255))
            else:
                pixels.append((120, 127, 138, 255) if not inner else (30, 33, 39, 255))
    png(name, size, size, pixels)


def radio(name, on):
    size = 16
    pixels = []
    c = 7.5
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            ring = (0, 153, 255) if on else (120, 127, 138)
            if d > 7.5:
                pixels.append((0, 0, 0, 0))
            elif d > 6.0:
                pixels.append(ring + (255,))
            elif on and d < 3.5:
                pixels.append(ring + (255,))
            else:
                pixels.append((30, 33, 39, 255))
    png(name, size, size, pixels)


def main():
    os.makedirs(OUT, exist_ok=True)
    mouse_body()
    disc("zone_light.png", ZONE_SIZE, (255, 255, 255), 0.45)
    disc("key_set.png", 8, (0, 153, 255), 0.3)
    disc("key_unset.png", 8, (140, 146, 156), 0.3)
    outline("key_hot.png", 24, 24, (0, 153, 255), 6)
    disc("thumb.png", 14, (240, 244, 250), 0.25)
    check("check_off.png", False)
    check("check_on.png", True)
    radio("radio_off.png", False)
    radio("radio_on.png", True)
    for key, rect in sorted(KEYS.items()):
        print('key_%d pos="%d,%d,%d,%d"' % ((key,) + rect))
    for i, (x, y) in enumerate(zone_centres()):
        print('light_%d pos="%d,%d,%d,%d"' % (i, round(x - ZONE_SIZE / 2), round(y - ZONE_SIZE / 2), ZONE_SIZE, ZONE_SIZE))


if __name__ == "__main__":
    main()
