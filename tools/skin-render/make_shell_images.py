#!/usr/bin/env python3
"""Draws the images of the main window (data/skin/common/, data/skin/power/):
the program's icon, the selector items' device icons in their four states,
and the battery display's symbols. Shapes are distance functions sampled
4 x 4 per pixel for smooth edges. Run from anywhere; rewrites the files.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_mouse_images  # noqa: E402  its PNG writer

SKIN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "skin")
SAMPLES = 4

GREY = (138, 147, 163)
WHITE = (255, 255, 255)
ACCENT = (0, 153, 255)
SYNC = (46, 204, 113)
LOW = (231, 76, 60)
CHARGE = (255, 196, 0)


def png(path, width, height, pixels):
    """Writes RGBA pixels as a PNG file at `path`, making its folder."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    make_mouse_images.png(path, width, height, pixels)  # an absolute path replaces its folder


def render(path, width, height, layers):
    """layers: (colour, coverage(x, y) -> bool), painted in order."""
    pixels = []
    step = 1.0 / SAMPLES
    for py in range(height):
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    colour = None
                    for c, inside in layers:
                        if inside(x, y):
                            colour = c
                    if colour is not None:
                        a = colour[3] if len(colour) == 4 else 255
                        for i in range(3):
                            acc[i] += colour[i] * a / 255.0
                        acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append(tuple(int(round(acc[i] / n * 255.0 / alpha)) for i in range(3)) + (int(round(alpha)),))
    png(path, width, height, pixels)


# ---- distance functions -------------------------------------------------------------------

def d_round_rect(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def d_ellipse(x, y, cx, cy, rx, ry):
    # Good enough near the outline for thin strokes.
    k = math.hypot((x - cx) / rx, (y - cy) / ry)
    return (k - 1.0) * min(rx, ry)


def d_segment(x, y, ax, ay, bx, by):
    px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - vx * t, py - vy * t)


def inside_polygon(x, y, points):
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def stroke(d, width):
    return lambda x, y: abs(d(x, y)) <= width / 2.0


def fill(d):
    return lambda x, y: d(x, y) <= 0.0


def union(*parts):
    return lambda x, y: any(p(x, y) for p in parts)


# ---- device icons (28 x 28) ------------------------------------------------------------------

S = 1.8  # stroke width


def mouse_shape():
    return union(stroke(lambda x, y: d_ellipse(x, y, 14, 14.5, 7.5, 10.5), S),
                 stroke(lambda x, y: d_segment(x, y, 14, 4.5, 14, 11), S),
                 stroke(lambda x, y: d_segment(x, y, 7.5, 12, 20.5, 12), S * 0.8))


def keyboard_shape():
    keys = [stroke(lambda x, y, kx=kx, ky=ky: d_segment(x, y, kx, ky, kx + 1.2, ky), 1.8)
            for ky in (11.5, 15) for kx in (7.5, 11.5, 15.5, 19.5)]
    return union(stroke(lambda x, y: d_round_rect(x, y, 14, 14.5, 11, 7, 2), S),
                 stroke(lambda x, y: d_segment(x, y, 9.5, 18.5, 18.5, 18.5), 1.8), *keys)


def pad_shape(soft):
    return union(stroke(lambda x, y: d_round_rect(x, y, 14, 15, 11.5, 6, 5 if soft else 1.5), S),
                 stroke(lambda x, y: d_segment(x, y, 6, 20.5, 22, 20.5), 1.2))


def headset_shape():
    arc = lambda x, y: abs(math.hypot(x - 14, y - 15) - 9) if y <= 15 else 99
    return union(stroke(arc, S),
                 fill(lambda x, y: d_round_rect(x, y, 6, 18, 2.5, 4.5, 1.5)),
                 fill(lambda x, y: d_round_rect(x, y, 22, 18, 2.5, 4.5, 1.5)))


def hub_shape():
    parts = [fill(lambda x, y: math.hypot(x - 14, y - 14) - 3)]
    for angle in (90, 210, 330):
        ex = 14 + 8.5 * math.cos(math.radians(angle))
        ey = 14 - 8.5 * math.sin(math.radians(angle))
        parts.append(stroke(lambda x, y, ex=ex, ey=ey: d_segment(x, y, 14, 14, ex, ey), S))
        parts.append(fill(lambda x, y, ex=ex, ey=ey: math.hypot(x - ex, y - ey) - 2.4))
    return union(*parts)


def unknown_shape():
    return union(stroke(lambda x, y: math.hypot(x - 14, y - 14) - 9.5, S),
                 stroke(lambda x, y: abs(math.hypot(x - 14, y - 11.5) - 3.2) if (y < 12.5 or x > 14) else 99, S),
                 stroke(lambda x, y: d_segment(x, y, 14, 14.7, 14, 16.2), S),
                 fill(lambda x, y: math.hypot(x - 14, y - 19.5) - 1.2))


DEVICES = {
    "ms_device": mouse_shape,
    "kb_device": keyboard_shape,
    "hard_mp_device": lambda: pad_shape(False),
    "soft_mp_device": lambda: pad_shape(True),
    "hd_device": headset_shape,
    "hub_device": hub_shape,
    "unknow_device": unknown_shape,
}


def device_icons():
    sync_dot = fill(lambda x, y: math.hypot(x - 23.5, y - 4.5) - 3.2)
    for name, shape in DEVICES.items():
        s = shape()
        folder = os.path.join(SKIN, "common", "device_ico")
        render(os.path.join(folder, name + "_normal.png"), 28, 28, [(GREY, s)])
        render(os.path.join(folder, name + "_selected.png"), 28, 28, [(WHITE, s)])
        render(os.path.join(folder, name + "_synchro_normal.png"), 28, 28, [(GREY, s), (SYNC, sync_dot)])
        render(os.path.join(folder, name + "_synchro_selected.png"), 28, 28, [(WHITE, s), (SYNC, sync_dot)])


# ---- battery display --------------------------------------------------------------------------

def power_images():
    folder = os.path.join(SKIN, "power")
    arcs = [stroke(lambda x, y, r=r: abs(math.hypot(x - 9, y - 15) - r)
                   if (y < 15 and abs(x - 9) < (15 - y) * 1.1) else 99, 1.7) for r in (4.5, 8.5, 12.5)]
    render(os.path.join(folder, "WIFI_normal.png"), 18, 18,
           [(GREY, union(fill(lambda x, y: math.hypot(x - 9, y - 14.6) - 1.6), *arcs))])
    battery = union(stroke(lambda x, y: d_round_rect(x, y, 12, 7, 10.5, 5.5, 2), 1.6),
                    fill(lambda x, y: d_round_rect(x, y, 24.2, 7, 1, 2.5, 0.8)))
    # The symbol of a level: the outline filled in quarters from the left,
    # a red sliver when nearly empty; "powering.png" is the full one.
    def level(right):
        return fill(lambda x, y: d_round_rect(x, y, (4 + right) / 2.0, 7, (right - 4) / 2.0, 3, 1))
    render(os.path.join(folder, "powering.png"), 26, 14, [(GREY, battery), (SYNC, level(20))])
    render(os.path.join(folder, "battery_empty.png"), 26, 14, [(GREY, battery)])
    render(os.path.join(folder, "battery_low.png"), 26, 14, [(GREY, battery), (LOW, level(7))])
    for quarters in (1, 2, 3):
        render(os.path.join(folder, "battery_%d.png" % quarters), 26, 14,
               [(GREY, battery), (SYNC, level(4 + 4 * quarters))])
    # Beside the symbol while charging: a lightning bolt.
    bolt = [(1, 7.5), (6.5, 0.5), (5.2, 5.8), (9, 5.8), (3.5, 13.5), (4.8, 8.2), (1, 8.2)]
    render(os.path.join(folder, "charging.png"), 10, 14, [(CHARGE, lambda x, y: inside_polygon(x, y, bolt))])
    phone = stroke(lambda x, y: d_round_rect(x, y, 8, 10, 5.5, 8.5, 2), 1.5)
    marks = {
        "Phone_type_iphone": fill(lambda x, y: d_round_rect(x, y, 8, 3.3, 2, 0.6, 0.6)),
        "Phone_type_samsung": fill(lambda x, y: math.hypot(x - 8, y - 3.6) - 0.9),
        "Phone_type_other": stroke(lambda x, y: d_segment(x, y, 6.5, 16.3, 9.5, 16.3), 1.2),
        "Phone_type_no_device": stroke(lambda x, y: d_segment(x, y, 2, 19, 14, 1), 1.5),
    }
    for name, mark in marks.items():
        render(os.path.join(folder, name + ".png"), 16, 20, [(GREY, phone), (GREY, mark)])


# ---- the program's icon -----------------------------------------------------------------------

def app_icon(size):
    k = size / 256.0

    def background(x, y):
        return d_round_rect(x, y, 128 * k, 128 * k, 116 * k, 116 * k, 52 * k) <= 0

    def gradient(x, y):
        return background(x, y)

    body = lambda x, y: d_ellipse(x, y, 128 * k, 136 * k, 54 * k, 78 * k)
    layers = [((12, 74, 156), gradient),
              ((0, 125, 230, 255), lambda x, y: background(x, y) and y < (200 - 0.3 * x) * k),
              (WHITE, stroke(body, 14 * k)),
              (WHITE, stroke(lambda x, y: d_segment(x, y, 128 * k, 62 * k, 128 * k, 112 * k), 12 * k)),
              (WHITE, stroke(lambda x, y: d_segment(x, y, 78 * k, 118 * k, 178 * k, 118 * k), 10 * k)),
              ((120, 220, 255), fill(lambda x, y: math.hypot(x - 128 * k, y - 168 * k) - 13 * k))]
    render(os.path.join(SKIN, "common", "app_icon.png" if size == 256 else "app_icon_%d.png" % size), size, size,
           layers)


def accent_bar():
    render(os.path.join(SKIN, "common", "tab_line.png"), 8, 3, [(ACCENT, lambda x, y: True)])


def backgrounds():
    """The main window's backgrounds for the skin window: a soft diagonal
    gradient each, stretched over the window."""
    looks = {
        os.path.join("common", "background.png"): ((22, 24, 29), (30, 34, 44)),
        os.path.join("skin", "bg_blue.png"): ((12, 24, 46), (20, 60, 104)),
        os.path.join("skin", "bg_violet.png"): ((30, 16, 44), (72, 34, 96)),
        os.path.join("skin", "bg_green.png"): ((12, 36, 30), (24, 84, 66)),
    }
    width, height = 200, 128
    for name, (a, b) in looks.items():
        pixels = []
        for y in range(height):
            for x in range(width):
                t = (x / width + y / height) / 2
                pixels.append(tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,))
        png(os.path.join(SKIN, name), width, height, pixels)


# ---- title bar symbols (16 x 16) ----------------------------------------------------------------
# Drawn rather than set as text: the interface font has none of them, and a
# fallback font would be looked for and loaded for five symbols.

def title_symbols():
    def d_circle(x, y, r):
        return math.hypot(x - 8, y - 8) - r

    def gear(x, y):
        angle = math.atan2(y - 8, x - 8)
        radius = math.hypot(x - 8, y - 8)
        tooth = abs(((angle / (2 * math.pi / 8)) % 1.0) - 0.5) > 0.25  # four of every eight sixteenths
        outer = 6.5 if tooth else 5.0
        return 2.2 < radius <= outer

    def behind(x, y):  # the back window of "restore", hidden where the front one lies
        return stroke(lambda x, y: d_round_rect(x, y, 9.5, 6.5, 4, 4, 0.5), 1.3)(x, y) and \
            not (abs(x - 6.5) <= 4.65 and abs(y - 9.5) <= 4.65)

    shapes = {
        "skin": union(stroke(lambda x, y: d_circle(x, y, 6), 1.4),
                      lambda x, y: x <= 8 and d_circle(x, y, 6) <= 0),
        "settings": gear,
        "max": stroke(lambda x, y: d_round_rect(x, y, 8, 8, 5, 5, 0.5), 1.3),
        "restore": union(stroke(lambda x, y: d_round_rect(x, y, 6.5, 9.5, 4, 4, 0.5), 1.3), behind),
        "close": union(stroke(lambda x, y: d_segment(x, y, 3.5, 3.5, 12.5, 12.5), 1.4),
                       stroke(lambda x, y: d_segment(x, y, 12.5, 3.5, 3.5, 12.5), 1.4)),
    }
    for name, shape in shapes.items():
        render(os.path.join(SKIN, "common", "title_%s.png" % name), 16, 16, [(GREY, shape)])
        render(os.path.join(SKIN, "common", "title_%s_hot.png" % name), 16, 16, [(WHITE, shape)])


if __name__ == "__main__":
    title_symbols()
    backgrounds()
    accent_bar()
    device_icons()
    power_images()
    app_icon(256)
    app_icon(96)
    app_icon(24)
