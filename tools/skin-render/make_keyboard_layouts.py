#!/usr/bin/env python3
"""Writes the keyboard's page layout (data/skin/XML/DeviceXml/keyboarddevice.xml)
and the keycap light image (data/skin/images/keyboard/key_light.png).

The keyboard is drawn on the grid its lighting effects run on: GRID below is
the grid of src/lighting/keyboard/keyboard_geometry.cpp (kKeyGrid), row 0 the
function row, and every key sits in its cell, so that a wave or a ripple runs
across the picture as across the keyboard. A key whose neighbouring cells hold
only filler keys (the keys whose default code is empty) spans them: the space
bar, the right Shift and Ctrl, keypad 0 and keypad Enter. Filler keys and the
keys off the grid have their buttons too, hidden.

Each key is two buttons in one place: "light_N" below, its lit rim tinted
with the key's colour, and "key_N" above, the keycap with its legend, which
takes the clicks. Run from anywhere; rewrites the files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_mouse_images as images  # noqa: E402  the PNG writer and shapes
import make_mouse_layouts as mouse  # noqa: E402  the shared styles

OUT = os.path.join(mouse.OUT, "keyboarddevice.xml")
IMG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "skin", "images", "keyboard")
IMG = "images/keyboard/"
KEY_COUNT = 170
N = None

# kKeyGrid of keyboard_geometry.cpp; a test holds the layout to it.
GRID = [
    [N, N, 0, 1, 2, 3, 4, 18, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, N, N, N, N],
    [120, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 101, 35, 36, 37, 38, 39, 40, 41],
    [121, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 103, 56, 57, 58, 59, 60, 61, 16],
    [122, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 62, 75, 79, 82, 83, 17, 76, 77, 78, 119],
    [123, 84, 102, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 100, 19, 95, 80, 96, 81, 97, 98, 99, 118],
    [124, 105, 106, 20, 107, 126, 127, 108, 128, 129, 109, 125, 110, 111, 130, 112, 113, 114, 115, 116, 104, 117, 131],
]
# Keys whose default code is empty: they fill the cells of wider keys.
FILLERS = {18, 19, 20, 104} | set(range(126, 170))
# Wide keys: cells added on the left, on the right and below their own.
SPANS = {
    108: (2, 2, 0),  # space over 126, 127 and 128, 129
    107: (1, 0, 0),  # left Alt over 20
    95: (1, 0, 0),   # right Shift over 19
    112: (1, 0, 0),  # right Ctrl over 130
    116: (0, 1, 0),  # keypad 0 over 104
    118: (0, 0, 1),  # keypad Enter over 131
}

LEGENDS = {
    0: "Esc", 13: "PrtSc", 14: "ScrLk", 15: "Pause", 16: "GM", 17: "FX",
    21: "`", 32: "-", 33: "=", 34: "Bksp", 35: "Ins", 36: "Home", 37: "PgUp",
    38: "Num", 39: "/", 40: "*", 41: "-", 42: "Tab", 53: "[", 54: "]", 55: "\\",
    56: "Del", 57: "End", 58: "PgDn", 59: "7", 60: "8", 61: "9", 62: "#", 63: "Caps",
    73: ";", 74: "'", 75: "Enter", 76: "4", 77: "5", 78: "6", 79: "Hen", 80: "Muh",
    81: "L1", 82: "L2", 83: "Kana", 84: "Shift", 92: ",", 93: ".", 94: "/", 95: "Shift",
    96: "\u2191", 97: "1", 98: "2", 99: "3", 100: "Ro", 101: "\u00a5", 102: "\\", 103: ",",
    105: "Ctrl", 106: "Win", 107: "Alt", 108: "", 109: "Alt", 110: "Fn", 111: "Menu",
    112: "Ctrl", 113: "\u2190", 114: "\u2193", 115: "\u2192", 116: "0", 117: ".",
    118: "Ent", 119: "+", 125: "Win",
}
LEGENDS.update({k: "F%d" % k for k in range(1, 13)})
LEGENDS.update({22 + i: str((i + 1) % 10) for i in range(10)})
LEGENDS.update({43 + i: c for i, c in enumerate("QWERTYUIOP")})
LEGENDS.update({64 + i: c for i, c in enumerate("ASDFGHJKL")})
LEGENDS.update({85 + i: c for i, c in enumerate("ZXCVBNM")})
LEGENDS.update({120 + i: "M%d" % (i + 1) for i in range(5)})

UNIT = 26         # one grid cell
RIM = 2           # the lit rim round a keycap
GAP = 1           # between two keys' rims
FUNCTION_GAP = 6  # below the function row
BODY_PAD = 12
PANEL_WIDTH = 622
ORIGIN = (BODY_PAD, BODY_PAD)  # the first cell inside the body
BODY = (0, 0, PANEL_WIDTH, 2 * BODY_PAD + 6 * UNIT + FUNCTION_GAP)
PANEL_HEIGHT = BODY[3]


def cells():
    """Each key on the grid: (column, row)."""
    found = {}
    for r, row in enumerate(GRID):
        for c, key in enumerate(row):
            if key is not None and key not in found:
                found[key] = (c, r)
    return found


def rect_of(key, column, row):
    left, right, down = SPANS.get(key, (0, 0, 0))
    x = ORIGIN[0] + (column - left) * UNIT
    y = ORIGIN[1] + row * UNIT + (FUNCTION_GAP if row > 0 else 0)
    return x, y, (1 + left + right) * UNIT - GAP, (1 + down) * UNIT - GAP


def buttons():
    placed = cells()
    lights, keys = [], []
    for key in range(KEY_COUNT):
        shown = key in placed and key not in FILLERS
        if key in placed:
            x, y, w, h = rect_of(key, *placed[key])
        else:
            x, y, w, h = 0, 0, UNIT - GAP, UNIT - GAP
        hidden = "" if shown else ' visible="false"'
        lights.append('<DeviceKeyButton name="light_%d" pos="%d,%d,%d,%d" mouse="false"%s '
                      'lightimage="file=\'%skey_light.png\' corner=\'5,5,5,5\'"/>' % (key, x, y, w, h, hidden, IMG))
        legend = LEGENDS.get(key, "")
        keys.append('<DeviceKeyButton name="key_%d" pos="%d,%d,%d,%d"%s text="%s" font="5" align="center" '
                    'textcolor="#FFE6E9EF" bkcolor="#C8121419" hotbkcolor="#C82A2E36" borderround="3,3" '
                    'keysetimage="file=\'%skey_set.png\' dest=\'0,0,6,6\'" '
                    'keyunsetimage="file=\'%skey_unset.png\' dest=\'0,0,6,6\'"/>'
                    % (key, x + RIM, y + RIM, w - 2 * RIM, h - 2 * RIM, hidden, escape(legend), mouse.IMG, mouse.IMG))
    return lights + keys


def escape(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;")


def picture():
    x, y, w, h = BODY
    lines = ['<Control name="keyboard_body" pos="%d,%d,%d,%d" mouse="false" bkcolor="#FF15171B" '
             'bordercolor="#FF3A404A" bordersize="2" borderround="10,10"/>' % (x, y, w, h),
             '<Container name="keyboard_device_key_light" pos="0,0,%d,%d">' % (PANEL_WIDTH, PANEL_HEIGHT)]
    lines += mouse.indent(buttons(), 2)
    lines.append('</Container>')
    return lines


def settings():
    """The keyboard's own settings: polling rate, the three flags, key repeat."""
    rates = ["125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz"]
    delays = ["250 ms", "500 ms", "750 ms", "1000 ms"]

    def flag(name, text):
        return ('<CheckBox name="%s" %s height="22" align="left" textpadding="24,0,0,0" %s %s/>'
                % (name, mouse.txt(text), mouse.TEXT, mouse.CHECK_WITH_TEXT))

    return (['<VerticalLayout inset="14,10,14,10" childpadding="6" %s>' % mouse.PANEL,
             '  <Label %s height="24" %s font="1"/>' % (mouse.txt("keyboard_settings_text"), mouse.TEXT)]
            + mouse.indent(mouse.titled("report_rate_text", mouse.choices("polling_rate_option_", rates, "kb_polling_rate")), 2)
            + ['  ' + flag("winlockflag_option", "keyboard_winlock_text"),
               '  ' + flag("wflag_option", "keyboard_wflag_text"),
               '  ' + flag("6flag_option", "keyboard_6key_text")]
            + mouse.indent(mouse.titled("keyboard_repeat_rate_text",
                                        ['<Slider name="repeat_rate_slider" min="0" max="20" height="22" %s/>' % mouse.SLIDER]), 2)
            + mouse.indent(mouse.titled("keyboard_repeat_delay_text",
                                        mouse.choices("repeat_delay_check_", delays, "kb_repeat_delay")), 2)
            + ['  <Label name="repeat_delay_time_label1" height="20" %s/>' % mouse.DIM,
               '  <Edit name="repeat_input_richedit" height="28" %s/>' % mouse.EDIT,
               '</VerticalLayout>'])


def page():
    # The Buttons and Macros pages stay hidden until the keyboard's key and
    # macro downloads drive them.
    lighting = ['<VerticalLayout inset="10,8,10,8" %s>' % mouse.PANEL,
                '  <TabLayout name="device_key_function_switch">',
                '    <LightControl name="LightControlItem"><LightSetControlUI/></LightControl>',
                '    <KeySetControl name="KeySetControlItem" visible="false"><KeySetControlUI/></KeySetControl>',
                '    <Container/>',
                '  </TabLayout>',
                '</VerticalLayout>']
    macros = ['<VerticalLayout inset="14,10,14,10" %s>' % mouse.PANEL,
              '  <MacroControl name="MacroControlItem" visible="false"><MacroSetControlUI/></MacroControl>',
              '</VerticalLayout>']
    not_here = ['<VerticalLayout inset="14,10,14,10" childpadding="8" %s>' % mouse.PANEL,
                '  <Label %s height="24" %s font="1"/>' % (mouse.txt("keyboard_about_text"), mouse.TEXT),
                '  <Label %s height="64" wordwrap="true" %s/>' % (mouse.txt("keyboard_keys_elsewhere_text"), mouse.DIM),
                '</VerticalLayout>']
    about = ['<VerticalLayout inset="14,10,14,10" %s>' % mouse.PANEL,
             '  <Label %s height="24" %s font="1"/>' % (mouse.txt("keyboard_about_text"), mouse.TEXT),
             '  <Control height="12" mouse="false"/>',
             '  <CheckBox name="autostart_check" %s height="22" align="left" textpadding="24,0,0,0" %s %s/>'
             % (mouse.txt("autostart_text"), mouse.TEXT, mouse.CHECK_WITH_TEXT),
             '</VerticalLayout>']
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The keyboard page. Written by tools/skin-render/make_keyboard_layouts.py: change it there. -->',
             '<TessarinKeyboardDevice name="keyboard_device" inset="12,10,12,10" childpadding="12">',
             '  <VerticalLayout width="%d" childpadding="8">' % PANEL_WIDTH,
             '    <DeviceProfileUI height="110"/>',
             '    <SelectPanel name="SelectPanel" height="%d">' % PANEL_HEIGHT]
    lines += mouse.indent(picture(), 6)
    lines += ['    </SelectPanel>',
              '    <Label name="device_tishi_info" height="40" wordwrap="true" %s %s/>'
              % (mouse.txt("keyboard_tishi_text"), mouse.DIM),
              '  </VerticalLayout>',
              '  <TabLayout name="device_function_switch">']
    for body in (lighting, macros, settings(), about, not_here):
        lines += mouse.indent(body, 4)
    lines += ['  </TabLayout>', '</TessarinKeyboardDevice>', '']
    return "\n".join(lines)


def key_light():
    """The lit rim: a white rounded square, scaled with fixed corners."""
    size, radius = 16, 5
    pixels = []
    for y in range(size):
        for x in range(size):
            inside = images.in_round_rect(x + 0.5, y + 0.5, (0, 0, size, size), radius)
            pixels.append((255, 255, 255, 255) if inside else (0, 0, 0, 0))
    images.OUT = IMG_DIR
    images.png("key_light.png", size, size, pixels)


def main():
    os.makedirs(IMG_DIR, exist_ok=True)
    key_light()
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(page())


if __name__ == "__main__":
    main()
