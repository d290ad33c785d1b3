#!/usr/bin/env python3
"""Writes the mouse pad's page layout (data/skin/XML/DeviceXml/mousepaddevice.xml).

The pad is drawn with the layout's own controls: a dark rounded body with its
15 lighting zones round the edge. Zone 0 sits at the middle of the left edge,
zones 1 to 7 run along the top from left to right and zones 8 to 14 back
along the bottom, so that the pairs the group ripple lights together (zone
g + 1 and zone 14 - g) stand one above the other and every zone's neighbours
on the picture are its neighbours on the pad. Run from anywhere; rewrites
the file.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_mouse_layouts as mouse  # noqa: E402  the shared styles

OUT = os.path.join(mouse.OUT, "mousepaddevice.xml")
IMG = mouse.IMG
ZONE = 14
BODY = (15, 120, 300, 190)  # x, y, w, h inside the select panel
ZONE_COUNT = 15
SIDE = 7  # zones along the top, and along the bottom


def zone_places():
    x, y, w, h = BODY
    places = [None] * ZONE_COUNT
    places[0] = (x - ZONE // 2, y + h // 2 - ZONE // 2)
    for i in range(SIDE):
        left = x + round(w * (i + 1) / (SIDE + 1)) - ZONE // 2
        places[1 + i] = (left, y - ZONE // 2)                   # top, left to right
        places[ZONE_COUNT - 1 - i] = (left, y + h - ZONE // 2)  # bottom: zone 14 - i below zone 1 + i
    return places


def picture():
    x, y, w, h = BODY
    lines = ['<Control name="mousepad_body" pos="%d,%d,%d,%d" mouse="false" bkcolor="#FF15171B" '
             'bordercolor="#FF3A404A" bordersize="2" borderround="18,18"/>' % (x, y, w, h),
             '<Control pos="%d,%d,%d,%d" mouse="false" bkcolor="#FF1F2228" borderround="12,12"/>'
             % (x + 18, y + 18, w - 36, h - 36),
             '<Container name="mousepad_device_key_light" pos="0,0,330,420" mouse="false">']
    for zone, (zx, zy) in enumerate(zone_places()):
        lines.append('  <DeviceKeyButton name="light_%d" pos="%d,%d,%d,%d" mouse="false" lightimage="%szone_light.png"/>'
                     % (zone, zx, zy, ZONE, ZONE, IMG))
    lines.append('</Container>')
    return lines


def page():
    lighting = ['<VerticalLayout inset="14,10,14,10" %s>' % mouse.PANEL,
                '  <TabLayout name="device_key_function_switch">',
                '    <LightControl name="LightControlItem"><LightSetControlUI/></LightControl>',
                '  </TabLayout>',
                '</VerticalLayout>']
    nothing_here = ['<VerticalLayout inset="14,10,14,10" childpadding="8" %s>' % mouse.PANEL,
                    '  <Label %s height="24" %s font="1"/>' % (mouse.txt("mousepad_about_text"), mouse.TEXT),
                    '  <Label %s height="44" wordwrap="true" %s/>' % (mouse.txt("mousepad_lighting_only_text"), mouse.DIM),
                    '</VerticalLayout>']
    about = ['<VerticalLayout inset="14,10,14,10" %s>' % mouse.PANEL,
             '  <Label %s height="24" %s font="1"/>' % (mouse.txt("mousepad_about_text"), mouse.TEXT),
             '  <Control height="12" mouse="false"/>',
             '  <CheckBox name="autostart_check" %s height="22" align="left" textpadding="24,0,0,0" %s %s/>'
             % (mouse.txt("autostart_text"), mouse.TEXT, mouse.CHECK_WITH_TEXT),
             '</VerticalLayout>']
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The mouse pad page. Written by tools/skin-render/make_pad_layouts.py: change it there. -->',
             '<TessarinMousePadDevice name="mousepad_device" inset="12,10,12,10" childpadding="12">',
             '  <VerticalLayout width="330" childpadding="8">',
             '    <DeviceProfileUI height="110"/>',
             '    <SelectPanel name="SelectPanel" height="420">']
    lines += mouse.indent(picture(), 6)
    lines += ['      <Label name="device_tishi_info" pos="0,0,330,16" mouse="false" %s %s/>'
              % (mouse.txt("mousepad_tishi_text"), mouse.DIM),
              '    </SelectPanel>',
              '  </VerticalLayout>',
              '  <TabLayout name="device_function_switch">']
    for body in (lighting, nothing_here, about):
        lines += mouse.indent(body, 4)
    lines += ['  </TabLayout>', '</TessarinMousePadDevice>', '']
    return "\n".join(lines)


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(page())


if __name__ == "__main__":
    main()
