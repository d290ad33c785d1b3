#!/usr/bin/env python3
"""Writes the headset's page layout (data/skin/XML/DeviceXml/hs6533device.xml)
and its two panels' nested layouts (XML/CustomControlXML/Voice6533Control.xml
and MagicControl.xml).

The headset is drawn with the layout's own controls: two ear cups joined by
the headband, with its 13 lighting zones: zones 0 to 5 round the left cup,
6 to 11 round the right one in the same order, and zone 12 on the headband.
Beside the picture, the two tabs of the headset's own pages (sound and voice
changer) join the caption's page tabs. Run from anywhere; rewrites the files.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_mouse_layouts as mouse  # noqa: E402  the shared styles

CUSTOM = os.path.join(mouse.OUT, "..", "CustomControlXML")
IMG = mouse.IMG
ZONE = 14
CUPS = [(40, 190), (200, 190)]  # x, y of each ear cup's box
CUP = (90, 120)                 # its width and height
CUP_ZONES = 6
BANDS = ["31", "62", "125", "250", "500", "1000", "2000", "4000", "8000", "16000"]  # Hz
MIN_GAIN, MAX_GAIN = -20, 20
BUTTON = ('bkcolor="#FF2A2E36" hotbkcolor="#FF363B45" pushedbkcolor="#FF0F5E9C" textcolor="#FFE6E9EF" '
          'disabledtextcolor="#FF5A616D" align="center" borderround="4,4"')
VSLIDER = ('hor="false" bkcolor="#FF2A2E36" fgcolor="#FF0099FF" thumbsize="14,14" thumbimage="%sthumb.png"'
           % IMG)


def zone_places():
    places = []
    for cx, cy in CUPS:
        w, h = CUP
        for i in range(CUP_ZONES):
            angle = math.pi / 2 + 2 * math.pi * i / CUP_ZONES  # from the bottom, round
            x = cx + w / 2 + (w / 2) * math.cos(angle) - ZONE / 2
            y = cy + h / 2 + (h / 2) * math.sin(angle) - ZONE / 2
            places.append((round(x), round(y)))
    places.append((165 - ZONE // 2, 78))  # the headband's top
    return places


def picture():
    # The headband: the top of a ring, its lower part hidden behind a patch
    # of the page's colour and the cups.
    lines = ['<Control name="headset_band" pos="62,70,206,230" mouse="false" bordercolor="#FF3A404A" '
             'bordersize="10" borderround="103,115"/>',
             '<Control pos="56,190,218,120" mouse="false" bkcolor="#FF16181D"/>']
    for n, (x, y) in enumerate(CUPS):
        lines.append('<Control name="headset_cup_%d" pos="%d,%d,%d,%d" mouse="false" bkcolor="#FF15171B" '
                     'bordercolor="#FF3A404A" bordersize="2" borderround="40,40"/>' % (n, x, y, CUP[0], CUP[1]))
    lines.append('<Container name="headset_device_key_light" pos="0,0,330,330" mouse="false">')
    for zone, (zx, zy) in enumerate(zone_places()):
        lines.append('  <DeviceKeyButton name="light_%d" pos="%d,%d,%d,%d" mouse="false" lightimage="%szone_light.png"/>'
                     % (zone, zx, zy, ZONE, ZONE, IMG))
    lines.append('</Container>')
    return lines


def page_tabs():
    # Members of the caption's group "page_tab": choosing one deselects the caption's tab.
    return ['<HorizontalLayout pos="15,336,300,32" childpadding="8">',
            '  <Option name="6533_voice_Op_tab" group="page_tab" %s height="30" %s/>'
            % (mouse.txt("hs_sound_tab_text"), mouse.CHOICE),
            '  <Option name="magic_Op_tab" group="page_tab" %s height="30" %s/>'
            % (mouse.txt("hs_voice_tab_text"), mouse.CHOICE),
            '</HorizontalLayout>']


def page():
    lighting = ['<VerticalLayout inset="14,10,14,10" %s>' % mouse.PANEL,
                '  <TabLayout name="device_key_function_switch">',
                '    <LightControl name="LightControlItem"><LightSetControlUI/></LightControl>',
                '  </TabLayout>',
                '</VerticalLayout>']
    sound = ['<Voice6533Control name="Voice6533ControlItem" inset="14,8,14,8" %s><Voice6533SetControlUI/>'
             '</Voice6533Control>' % mouse.PANEL]
    voice = ['<MagicControl name="MagicControlItem" inset="14,10,14,10" %s><MagicSetControlUI/></MagicControl>'
             % mouse.PANEL]
    nothing_here = ['<VerticalLayout inset="14,10,14,10" childpadding="8" %s>' % mouse.PANEL,
                    '  <Label %s height="24" %s font="1"/>' % (mouse.txt("hs_about_text"), mouse.TEXT),
                    '  <Label %s height="60" wordwrap="true" %s/>' % (mouse.txt("hs_no_keys_text"), mouse.DIM),
                    '</VerticalLayout>']
    about = ['<VerticalLayout inset="14,10,14,10" %s>' % mouse.PANEL,
             '  <Label %s height="24" %s font="1"/>' % (mouse.txt("hs_about_text"), mouse.TEXT),
             '  <Control height="12" mouse="false"/>',
             '  <CheckBox name="autostart_check" %s height="22" align="left" textpadding="24,0,0,0" %s %s/>'
             % (mouse.txt("autostart_text"), mouse.TEXT, mouse.CHECK_WITH_TEXT),
             '</VerticalLayout>']
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The headset page. Written by tools/skin-render/make_headset_layouts.py: change it there. -->',
             '<TessarinHS6533Device name="hs6533_device" inset="12,10,12,10" childpadding="12">',
             '  <VerticalLayout width="330" childpadding="8">',
             '    <DeviceProfileUI height="110"/>',
             '    <SelectPanel name="SelectPanel" height="420">']
    lines += mouse.indent(picture(), 6)
    lines += mouse.indent(page_tabs(), 6)
    lines += ['    </SelectPanel>',
              '  </VerticalLayout>',
              '  <TabLayout name="device_function_switch">']
    for body in (lighting, sound, voice, nothing_here, about):
        lines += mouse.indent(body, 4)
    lines += ['  </TabLayout>', '</TessarinHS6533Device>', '']
    return "\n".join(lines)


def level_row(option, slider, title):
    return ['<HorizontalLayout height="26" childpadding="8" childvalign="vcenter">',
            '  <CheckBox name="%s" width="120" height="22" align="left" textpadding="24,0,0,0" %s %s %s/>'
            % (option, mouse.txt(title), mouse.TEXT, mouse.CHECK_WITH_TEXT),
            '  <Slider name="%s" min="0" max="100" height="22" %s/>' % (slider, mouse.SLIDER),
            '  <Label name="%s_value" width="34" height="22" align="right" %s/>' % (slider, mouse.DIM),
            '</HorizontalLayout>']


def curve_options():
    rows = []
    for first, last in ((1, 7), (8, 13)):
        rows.append('<HorizontalLayout height="24" childpadding="4">')
        for t in range(first, last + 1):
            rows.append('  <Option name="6533_eq_option_%d" group="hs_eq" %s height="24" %s/>'
                        % (t, mouse.txt("hs_eq_curve_%d_text" % t), mouse.CHOICE))
        if last == 13:
            rows.append('  <Control width="%d"/>' % 56)
        rows.append('</HorizontalLayout>')
    return rows


def band_sliders():
    out = ['<HorizontalLayout height="136" childpadding="4">',
           '  <VerticalLayout width="26">',
           '    <Label text="+%d" height="16" align="right" %s/>' % (MAX_GAIN, mouse.DIM),
           '    <Control/>',
           '    <Label text="0" height="16" align="right" %s/>' % mouse.DIM,
           '    <Control/>',
           '    <Label text="%d" height="16" align="right" %s/>' % (MIN_GAIN, mouse.DIM),
           '  </VerticalLayout>']
    for b, band in enumerate(BANDS):
        out += ['  <VerticalLayout childalign="center">',
                '    <Slider name="6533_eq_hz_slider_%d" min="%d" max="%d" width="14" height="118" %s/>'
                % (b, MIN_GAIN, MAX_GAIN, VSLIDER),
                '    <Label text="%s" height="16" align="center" %s/>' % (band, mouse.DIM),
                '  </VerticalLayout>']
    out.append('</HorizontalLayout>')
    return out


def voice_panel():
    custom = ['<HorizontalLayout name="custom_eq_option_layout" height="28" childpadding="6" visible="false">',
              '  <Combo name="custom_eq_name_combo" width="120" height="28" itemheight="24" %s/>' % mouse.EDIT,
              '  <Edit name="custom_eq_name_edit" maxchar="32" height="28" tooltip="hs_eq_name_tip_text" %s/>'
              % mouse.EDIT,
              '  <Button name="hs_EQ_btn_save" width="64" height="28" %s %s/>' % (mouse.txt("hs_eq_save_text"), BUTTON),
              '  <Button name="hs_EQ_btn_delete" width="64" height="28" %s %s/>'
              % (mouse.txt("hs_eq_delete_text"), BUTTON),
              '</HorizontalLayout>']
    body = (['<Label name="hs_audio_status_label" height="44" wordwrap="true" visible="false" '
             'textcolor="#FFF0B04A"/>']
            + level_row("6533_MicIn_option", "6533_MicIn_slider", "hs_mic_text")
            + level_row("6533_MicMoniter_option", "6533_MicMoniter_slider", "hs_monitor_text")
            + mouse.titled("hs_eq_text", curve_options())
            + ['<ChartView name="hs_eq_chart" view="curve" min="%d" max="%d" height="64" showtext="false" '
               'textcolor="#FF8A93A3" textpadding="30,2,4,2"/>' % (MIN_GAIN, MAX_GAIN)]
            + band_sliders()
            + custom)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The headset\'s sound panel (nested layout "Voice6533SetControlUI"). Written by',
             '     tools/skin-render/make_headset_layouts.py: change it there. -->',
             '<VerticalLayout childpadding="5">']
    lines += mouse.indent(body, 2)
    lines += ['</VerticalLayout>', '']
    return "\n".join(lines)


def magic_panel():
    # The effects and their title show only while the voice changer is on.
    effects = ['<VerticalLayout name="magic_option_layout" height="60" childpadding="6">',
               '  <Label %s height="22" %s/>' % (mouse.txt("hs_voice_effect_text"), mouse.DIM),
               '  <HorizontalLayout height="30" childpadding="6">']
    for n in range(1, 5):
        effects.append('    <Option name="magic_option_%d" group="hs_magic" %s height="30" %s/>'
                       % (n, mouse.txt("hs_voice_effect_%d_text" % n), mouse.CHOICE))
    effects += ['  </HorizontalLayout>', '</VerticalLayout>']
    body = (['<Label name="hs_magic_status_label" height="44" wordwrap="true" textcolor="#FFF0B04A" '
             'text="hs_stored_only_text" resourcetext="true"/>',
             '<CheckBox name="magic_enable_option" height="22" align="left" textpadding="24,0,0,0" %s %s %s/>'
             % (mouse.txt("hs_voice_enable_text"), mouse.TEXT, mouse.CHECK_WITH_TEXT)]
            + effects)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The headset\'s voice changer panel (nested layout "MagicSetControlUI"). Written by',
             '     tools/skin-render/make_headset_layouts.py: change it there. -->',
             '<VerticalLayout childpadding="8">']
    lines += mouse.indent(body, 2)
    lines += ['</VerticalLayout>', '']
    return "\n".join(lines)


def main():
    with open(os.path.join(mouse.OUT, "hs6533device.xml"), "w", encoding="utf-8") as f:
        f.write(page())
    with open(os.path.join(CUSTOM, "Voice6533Control.xml"), "w", encoding="utf-8") as f:
        f.write(voice_panel())
    with open(os.path.join(CUSTOM, "MagicControl.xml"), "w", encoding="utf-8") as f:
        f.write(magic_panel())


if __name__ == "__main__":
    main()
