#!/usr/bin/env python3
"""Writes the mouse page layouts (data/skin/XML/DeviceXml/mousedevice.xml and
mousedevice1.xml) from one description, so that the two stay alike: the
second also carries the fixed-range DPI controls ("numra_DPI_...").

The button and zone rectangles come from make_mouse_images.py. Run from
anywhere; rewrites the files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_mouse_images  # noqa: E402  the picture's rectangles

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "skin", "XML", "DeviceXml")
IMG = "images/mouse/"
PICTURE_X = 10  # the picture's offset inside the select panel

KEYS = [make_mouse_images.KEYS[k] for k in sorted(make_mouse_images.KEYS)]
# The zone at each place of the light strip, from the left front round the
# rear to the right front. The mouse lights its zones in mirrored pairs (0 and
# 13, 1 and 12, ... 5 and 8) with 6, 14 and 7 together at the rear, so that
# the wave and the ripple run symmetrically on the picture as on the mouse.
STRIP_ORDER = [0, 1, 2, 3, 4, 5, 6, 14, 7, 8, 9, 10, 11, 12, 13]
_PLACES = [(round(x - make_mouse_images.ZONE_SIZE / 2), round(y - make_mouse_images.ZONE_SIZE / 2))
           for (x, y) in make_mouse_images.zone_centres()]
ZONES = [_PLACES[STRIP_ORDER.index(zone)] for zone in range(len(STRIP_ORDER))]
STAGE_COLOURS = ["#FFFF0000", "#FF00FF00", "#FF0000FF", "#FFFFFF00", "#FF00FFFF", "#FFFF00FF", "#FFFFFFFF"]
OFF_ON = ["off_text", "on_text"]
RATES = ["125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz", "4000 Hz"]

TEXT = 'textcolor="#FFE6E9EF"'
DIM = 'textcolor="#FF8A93A3"'
PANEL = 'bkcolor="#FF1F2228" borderround="8,8"'
CHECK = ('normalimage="%scheck_off.png" selectedimage="%scheck_on.png" disabledimage="%scheck_off.png"'
         % (IMG, IMG, IMG))
CHECK_WITH_TEXT = ("normalimage=\"file='%scheck_off.png' dest='0,3,16,19'\" "
                   "selectedimage=\"file='%scheck_on.png' dest='0,3,16,19'\"" % (IMG, IMG))
RADIO = 'normalimage="%sradio_off.png" selectedimage="%sradio_on.png"' % (IMG, IMG)
CHOICE = ('bkcolor="#FF2A2E36" selectedbkcolor="#FF0099FF" hotbkcolor="#FF353A44" textcolor="#FFE6E9EF" '
          'selectedtextcolor="#FFFFFFFF" align="center" borderround="6,6"')
SLIDER = ('bkcolor="#FF2A2E36" fgcolor="#FF0099FF" thumbsize="14,14" thumbimage="%sthumb.png" '
          'padding="0,4,0,4"' % IMG)
EDIT = ('bkcolor="#FF2A2E36" bordercolor="#FF3A404A" bordersize="1" textpadding="6,0,6,0" textcolor="#FFE6E9EF" '
        'disabledtextcolor="#FFB8C0CC"')


def txt(key):
    """A text key of the language tables (data/lang), shown in the user's language."""
    return 'text="%s" resourcetext="true"' % key


def key_buttons():
    lines = []
    for i, (x, y, w, h) in enumerate(KEYS):
        lines.append('<DeviceKeyButton name="key_%d" pos="%d,%d,%d,%d" hotimage="file=\'%skey_hot.png\' corner=\'6,6,6,6\'" '
                     'keysetimage="file=\'%skey_set.png\' dest=\'0,0,8,8\'" '
                     'keyunsetimage="file=\'%skey_unset.png\' dest=\'0,0,8,8\'"/>'
                     % (i, x + PICTURE_X, y, w, h, IMG, IMG, IMG))
    for i, (x, y) in enumerate(ZONES):
        lines.append('<DeviceKeyButton name="light_%d" pos="%d,%d,14,14" mouse="false" lightimage="%szone_light.png"/>'
                     % (i, x + PICTURE_X, y, IMG))
    return lines


def stage_rows(numra):
    lines = []
    for s in range(7):
        lines += [
            '<HorizontalLayout height="32" childpadding="8" childvalign="vcenter">',
            '  <CheckBox name="DPI_enable_check_%d" width="16" height="16" %s/>' % (s, CHECK),
            '  <Label text="%d" width="14" height="20" %s/>' % (s + 1, DIM),
            '  <HorizontalLayout name="DPI_layout_%d" height="28" childpadding="8" childvalign="vcenter">' % s,
            '    <Option name="DPI_select_check_%d" group="DPI_select" width="16" height="16" %s/>' % (s, RADIO),
            '    <Slider name="DPI_slider_%d" min="50" max="26000" step="50" height="22" %s/>' % (s, SLIDER),
            '    <CDPIEditUI name="DPI_edit_%d" width="64" height="24" numberonly="true" maxchar="5" %s/>' % (s, EDIT),
            '    <Button name="DPI_color_option_%d" width="22" height="22" bkcolor="%s" borderround="11,11" '
            'bordercolor="#FF3A404A" bordersize="1"/>' % (s, STAGE_COLOURS[s]),
            '  </HorizontalLayout>',
            '</HorizontalLayout>',
        ]
    if numra:
        lines.append('<Label %s height="22" %s/>' % (txt("fixed_range_dpi_text"), DIM))
        for s in range(2):
            lines += [
                '<HorizontalLayout height="30" childpadding="8" childvalign="vcenter">',
                '  <Slider name="numra_DPI_slider_%d" min="200" max="6500" step="50" height="22" %s/>' % (s, SLIDER),
                '  <Edit name="numra_DPI_edit_%d" width="64" height="24" numberonly="true" maxchar="4" %s/>' % (s, EDIT),
                '</HorizontalLayout>',
            ]
    return lines


def choices(prefix, texts, group, height=28, extra=""):
    out = ['<HorizontalLayout height="%d" childpadding="6"%s>' % (height, extra)]
    for n, text in enumerate(texts):
        shown = text if text[0].isdigit() else None  # a rate is a number with its unit
        out.append('  <Option name="%s%d" group="%s" %s height="%d" %s/>'
                   % (prefix, n, group, 'text="%s"' % text if shown else txt(text), height, CHOICE))
    out.append('</HorizontalLayout>')
    return out


def combo(name, items, unit):
    out = ['<Combo name="%s" width="150" height="28" itemheight="24" %s>' % (name, EDIT)]
    for value in items:
        out.append('  <Item text="%d %s" userdata="%d"/>' % (value, unit, value))
    out.append('</Combo>')
    return out


def titled(title, body):
    return ['<Label %s height="22" %s/>' % (txt(title), DIM)] + body


def indent(lines, n):
    return [" " * n + line for line in lines]


def page(numra):
    root = "mouse_device1" if numra else "mouse_device"
    performance = (['<VerticalLayout inset="14,10,14,10" childpadding="4" %s>' % PANEL,
                    '  <Label %s height="24" %s font="1"/>' % (txt("dpi_stages_text"), TEXT)]
                   + indent(stage_rows(numra), 2)
                   + indent(titled("report_rate_text", choices("polling_rate_option_", RATES, "polling_rate")), 2)
                   + ['</VerticalLayout>'])
    sensor = (['<VerticalLayout childpadding="6" inset="0,8,0,0">']
              + indent(titled("lift_off_distance_text", choices("Silent_Altitude_option_", ["low_text", "high_text"], "lift")), 2)
              + indent(titled("angle_snapping_text", choices("Linear_Calibration_option_", OFF_ON, "snap")), 2)
              + indent(titled("motion_sync_text", choices("motion_sync_option_", OFF_ON, "sync")), 2)
              + indent(titled("lift_off_sensor_text", choices("sensor_lif_option_", OFF_ON, "lif")), 2)
              + ['</VerticalLayout>'])
    power = (['<VerticalLayout childpadding="6" inset="0,8,0,0">']
             + indent(titled("sleep_after_text", combo("Dormancy_combo_timeSelect", [1, 2, 3, 5, 10, 15, 20, 30], "min")), 2)
             + ['  <VerticalLayout name="deep_sleep_Layout" height="58" childpadding="6">']
             + indent(titled("deep_sleep_text", choices("deep_sleep_option_", OFF_ON, "deep")), 4)
             + ['  </VerticalLayout>',
                '  <HorizontalLayout name="deep_sleep_Layout1" height="22">',
                '    <Label %s height="22" %s/>' % (txt("deep_sleep_hint_text"), DIM),
                '  </HorizontalLayout>',
                '</VerticalLayout>'])
    buttons = (['<VerticalLayout childpadding="6" inset="0,8,0,0">']
               + indent(titled("key_response_text", combo("Key_Delay_combo_timeSelect", [0, 2, 4, 8, 12, 16], "ms")), 2)
               + indent(titled("debounce_text", combo("Anti_Shake_combo_timeSelect", [0, 1, 2, 3, 4, 5], "ms")), 2)
               + ['</VerticalLayout>'])
    system = (['<VerticalLayout inset="14,10,14,10" childpadding="6" %s>' % PANEL,
               '  <HorizontalLayout name="mouse_option_layout" height="30" childpadding="6">']
              + ['    <Option name="mouse_device_seting_option_%d" group="mouse_setting_tab" %s height="30" %s%s/>'
                 % (n, txt(t), CHOICE, ' selected="true"' if n == 0 else "")
                 for n, t in enumerate(["sensor_text", "power_text", "buttons_text"])]
              + ['  </HorizontalLayout>',
                 '  <TabLayout name="mouse_device_seting_layout">']
              + indent(sensor + power + buttons, 4)
              + ['  </TabLayout>', '</VerticalLayout>'])
    cursor = (['<VerticalLayout inset="14,10,14,10" childpadding="6" %s>' % PANEL,
               '  <Label %s height="24" %s font="1"/>' % (txt("pointer_and_wheel_text"), TEXT)]
              + indent(titled("pointer_speed_text", ['<Slider name="pointer_speed_slider" min="1" max="20" height="22" %s/>' % SLIDER]), 2)
              + ['  <CheckBox name="pointer_precision_check" %s height="22" '
                 'textpadding="24,0,0,0" %s %s/>' % (txt("pointer_precision_text"), TEXT, CHECK_WITH_TEXT),
                 ]
              + indent(titled("wheel_lines_text", ['<Slider name="scroll_speed_slider" min="1" max="20" height="22" %s/>' % SLIDER]), 2)
              + ['  <CheckBox name="scrolls_page_check" %s height="22" '
                 'textpadding="24,0,0,0" %s %s/>' % (txt("wheel_page_text"), TEXT, CHECK_WITH_TEXT)]
              + indent(titled("double_click_speed_text", ['<Slider name="double_click_slider" min="200" max="900" height="22" %s/>' % SLIDER]), 2)
              + ['</VerticalLayout>'])
    lighting = ['<VerticalLayout inset="14,10,14,10" %s>' % PANEL,
                '  <TabLayout name="device_key_function_switch">',
                '    <LightControl name="LightControlItem"><LightSetControlUI/></LightControl>',
                '    <VerticalLayout childpadding="6">',
                '      <Label %s height="24" %s font="1"/>' % (txt("buttons_text"), TEXT),
                '      <KeySetControl name="KeySetControlItem" height="116" visible="false"><KeySetControlUI/></KeySetControl>',
                '      <List name="device_setkeyinfo_list" bkcolor="#00000000" itemheight="25" itemhotbkcolor="#FF2A2E36" '
                'itemselectedbkcolor="#FF2A2E36"/>',
                '    </VerticalLayout>',
                '    <Container/>',
                '  </TabLayout>',
                '</VerticalLayout>']
    macros = ['<VerticalLayout inset="14,10,14,10" childpadding="8" %s>' % PANEL,
              '  <MacroControl name="MacroControlItem"><MacroSetControlUI/></MacroControl>',
              '  <ShootControl name="ShootControlItem" height="160"><ShootSetControlUI/></ShootControl>',
              '</VerticalLayout>']
    about = ['<VerticalLayout inset="14,10,14,10" %s>' % PANEL,
             '  <Label %s height="24" %s font="1"/>' % (txt("mouse_about_text"), TEXT),
             '  <Control height="12" mouse="false"/>',
             '  <CheckBox name="autostart_check" %s height="22" align="left" textpadding="24,0,0,0" %s %s/>'
             % (txt("autostart_text"), TEXT, CHECK_WITH_TEXT),
             '</VerticalLayout>']

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The mouse page. Written by tools/skin-render/make_mouse_layouts.py: change it there. -->',
             '<TessarinMouseDevice name="%s" inset="12,10,12,10" childpadding="12">' % root,
             '  <VerticalLayout width="330" childpadding="8">',
             '    <DeviceProfileUI height="110"/>',
             '    <SelectPanel name="SelectPanel" height="420" bkimage="file=\'%smouse_body.png\' dest=\'%d,0,%d,420\'">'
             % (IMG, PICTURE_X, PICTURE_X + 300)]
    lines += indent(key_buttons(), 6)
    lines += ['      <Label name="device_tishi_info" pos="0,0,330,16" mouse="false" '
              '%s %s/>' % (txt("device_tishi_text"), DIM),
              '    </SelectPanel>',
              '  </VerticalLayout>',
              '  <TabLayout name="device_function_switch">']
    for body in (lighting, macros, cursor, performance, system, about):
        lines += indent(body, 4)
    lines += ['  </TabLayout>', '</TessarinMouseDevice>', '']
    return "\n".join(lines)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, numra in (("mousedevice.xml", False), ("mousedevice1.xml", True)):
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(page(numra))


if __name__ == "__main__":
    main()
