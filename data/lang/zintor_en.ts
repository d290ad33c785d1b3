<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The program's texts in one language. Each message is a text key (its id)
     and its text; the first language's text is the source the others translate.
     Add a key to every language's file; the text table test names what is missing.
     Open in Qt Linguist, or edit by hand; lrelease compiles it at build time. -->
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="Key_Set">
        <source>Set to:</source>
        <translation>Set to:</translation>
    </message>
    <message id="Repeat_Delay_Time">
        <source>Repeat delay: </source>
        <translation>Repeat delay: </translation>
    </message>
    <message id="Repeat_input_text">
        <source>Hold a key here to try the repeat</source>
        <translation>Hold a key here to try the repeat</translation>
    </message>
    <message id="about_licence_fonts_text">
        <source>Fonts: Noto (SIL Open Font License 1.1), Droid Sans Fallback (Apache License 2.0), DejaVu (Bitstream Vera licence)</source>
        <translation>Fonts: Noto (SIL Open Font License 1.1), Droid Sans Fallback (Apache License 2.0), DejaVu (Bitstream Vera licence)</translation>
    </message>
    <message id="about_licence_jsoncpp_text">
        <source>JsonCpp: MIT licence / public domain</source>
        <translation>JsonCpp: MIT licence / public domain</translation>
    </message>
    <message id="about_licence_program_text">
        <source>Zintor's own licence is in /usr/share/doc/zintor/copyright.</source>
        <translation>Zintor's own licence is in /usr/share/doc/zintor/copyright.</translation>
    </message>
    <message id="about_licence_qt_text">
        <source>Qt 6: GNU Lesser General Public License, version 3</source>
        <translation>Qt 6: GNU Lesser General Public License, version 3</translation>
    </message>
    <message id="about_licences_text">
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message id="about_summary_text">
        <source>Configures the mouse, keyboard, mouse pad and headset of the Pyrel family.</source>
        <translation>Configures the mouse, keyboard, mouse pad and headset of the Pyrel family.</translation>
    </message>
    <message id="about_tab_text">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="about_text">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="about_title_text">
        <source>About Pyrel Device</source>
        <translation>About Pyrel Device</translation>
    </message>
    <message id="all_lit_text">
        <source>All lit</source>
        <translation>All lit</translation>
    </message>
    <message id="all_off_text">
        <source>All off</source>
        <translation>All off</translation>
    </message>
    <message id="angle_snapping_text">
        <source>Angle snapping</source>
        <translation>Angle snapping</translation>
    </message>
    <message id="Audio reactive">
        <source>Audio reactive</source>
        <translation>Audio reactive</translation>
    </message>
    <message id="Audio spectrum">
        <source>Audio spectrum</source>
        <translation>Audio spectrum</translation>
    </message>
    <message id="audio_background_text">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="audio_foreground_text">
        <source>Foreground</source>
        <translation>Foreground</translation>
    </message>
    <message id="audio_mode_bars_text">
        <source>Level bars</source>
        <translation>Level bars</translation>
    </message>
    <message id="audio_mode_pulse_text">
        <source>Pulse</source>
        <translation>Pulse</translation>
    </message>
    <message id="audio_mode_rainbow_text">
        <source>Rainbow (own colours)</source>
        <translation>Rainbow (own colours)</translation>
    </message>
    <message id="audio_mode_text">
        <source>Audio mode</source>
        <translation>Audio mode</translation>
    </message>
    <message id="Aurora">
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message id="audio_mode_wave_text">
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message id="audio_no_background_text">
        <source>No background</source>
        <translation>No background</translation>
    </message>
    <message id="audio_style_1_text">
        <source>Style 1</source>
        <translation>Style 1</translation>
    </message>
    <message id="audio_style_2_text">
        <source>Style 2</source>
        <translation>Style 2</translation>
    </message>
    <message id="audio_style_3_text">
        <source>Style 3</source>
        <translation>Style 3</translation>
    </message>
    <message id="audio_style_4_text">
        <source>Style 4</source>
        <translation>Style 4</translation>
    </message>
    <message id="audio_styles_text">
        <source>Styles…</source>
        <translation>Styles…</translation>
    </message>
    <message id="audio_styles_title_text">
        <source>Audio lighting styles</source>
        <translation>Audio lighting styles</translation>
    </message>
    <message id="autostart_text">
        <source>Start Zintor in the tray when I log in</source>
        <translation>Start Zintor in the tray when I log in</translation>
    </message>
    <message id="Breathing">
        <source>Breathing</source>
        <translation>Breathing</translation>
    </message>
    <message id="brightness_text">
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="buttons_text">
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message id="cancel_text">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="charging_text">
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
    <message id="close_text">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message id="close_window_text">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="Colour fade">
        <source>Colour fade</source>
        <translation>Colour fade</translation>
    </message>
    <message id="confirm_text">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Cross">
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message id="custem_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="custem_cut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="custem_find">
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message id="custem_magnify">
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message id="custem_narrow">
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message id="custem_new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="custem_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="custem_paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="custem_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="custem_select_all">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="custem_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="Custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="Custom sequence">
        <source>Custom sequence</source>
        <translation>Custom sequence</translation>
    </message>
    <message id="debounce_text">
        <source>Debounce</source>
        <translation>Debounce</translation>
    </message>
    <message id="deep_sleep_hint_text">
        <source>Deep sleep saves the battery through the receiver.</source>
        <translation>Deep sleep saves the battery through the receiver.</translation>
    </message>
    <message id="deep_sleep_text">
        <source>Deep sleep</source>
        <translation>Deep sleep</translation>
    </message>
    <message id="device_tishi_text">
        <source>Click a button of the mouse to change what it does.</source>
        <translation>Click a button of the mouse to change what it does.</translation>
    </message>
    <message id="double_click_speed_text">
        <source>Double-click speed</source>
        <translation>Double-click speed</translation>
    </message>
    <message id="DownloadIngText">
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message id="DownloadOkText">
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message id="DownloadWaitText">
        <source>Waiting to download</source>
        <translation>Waiting to download</translation>
    </message>
    <message id="dpi_stages_text">
        <source>DPI stages</source>
        <translation>DPI stages</translation>
    </message>
    <message id="Ear cups">
        <source>Ear cups</source>
        <translation>Ear cups</translation>
    </message>
    <message id="Edge">
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
    <message id="Effect 6">
        <source>Effect 6</source>
        <translation>Effect 6</translation>
    </message>
    <message id="Effect 7">
        <source>Effect 7</source>
        <translation>Effect 7</translation>
    </message>
    <message id="exit_text">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="Falling wave">
        <source>Falling wave</source>
        <translation>Falling wave</translation>
    </message>
    <message id="Fireworks">
        <source>Fireworks</source>
        <translation>Fireworks</translation>
    </message>
    <message id="Fixed effects">
        <source>Fixed effects</source>
        <translation>Fixed effects</translation>
    </message>
    <message id="fixed_range_dpi_text">
        <source>Fixed-range DPI</source>
        <translation>Fixed-range DPI</translation>
    </message>
    <message id="Flashing">
        <source>Flashing</source>
        <translation>Flashing</translation>
    </message>
    <message id="Flowers">
        <source>Flowers</source>
        <translation>Flowers</translation>
    </message>
    <message id="Four-colour breathing">
        <source>Four-colour breathing</source>
        <translation>Four-colour breathing</translation>
    </message>
    <message id="Four-colour flashing">
        <source>Four-colour flashing</source>
        <translation>Four-colour flashing</translation>
    </message>
    <message id="GetUpdateInfoText">
        <source>Asking the update service…</source>
        <translation>Asking the update service…</translation>
    </message>
    <message id="Group ripple">
        <source>Group ripple</source>
        <translation>Group ripple</translation>
    </message>
    <message id="gun_1_txt">
        <source>Recoil table 1</source>
        <translation>Recoil table 1</translation>
    </message>
    <message id="gun_2_txt">
        <source>Recoil table 2</source>
        <translation>Recoil table 2</translation>
    </message>
    <message id="gun_3_txt">
        <source>Recoil table 3</source>
        <translation>Recoil table 3</translation>
    </message>
    <message id="gun_4_txt">
        <source>Recoil table 4</source>
        <translation>Recoil table 4</translation>
    </message>
    <message id="hard_mp_device_name_text">
        <source>Mouse pad</source>
        <translation>Mouse pad</translation>
    </message>
    <message id="HaveUpdateInfoText">
        <source>Updates are available</source>
        <translation>Updates are available</translation>
    </message>
    <message id="hd_device_name_text">
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message id="high_text">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="homepage_text">
        <source>Home page</source>
        <translation>Home page</translation>
    </message>
    <message id="hub_device_name_text">
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message id="ISUpdateINGText">
        <source>Updating…</source>
        <translation>Updating…</translation>
    </message>
    <message id="kb_device_name_text">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="key_response_text">
        <source>Key response</source>
        <translation>Key response</translation>
    </message>
    <message id="keyboard_6key_text">
        <source>Six-key mode</source>
        <translation>Six-key mode</translation>
    </message>
    <message id="keyboard_about_text">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="keyboard_custom_group_text">
        <source>Custom group</source>
        <translation>Custom group</translation>
    </message>
    <message id="keyboard_fixed_colour_text">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="keyboard_key_'">
        <source>'</source>
        <translation>'</translation>
    </message>
    <message id="keyboard_key_-">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="keyboard_key_.">
        <source>.</source>
        <translation>.</translation>
    </message>
    <message id="keyboard_key_/">
        <source>/</source>
        <translation>/</translation>
    </message>
    <message id="keyboard_key_0">
        <source>0</source>
        <translation>0</translation>
    </message>
    <message id="keyboard_key_1">
        <source>1</source>
        <translation>1</translation>
    </message>
    <message id="keyboard_key_2">
        <source>2</source>
        <translation>2</translation>
    </message>
    <message id="keyboard_key_3">
        <source>3</source>
        <translation>3</translation>
    </message>
    <message id="keyboard_key_4">
        <source>4</source>
        <translation>4</translation>
    </message>
    <message id="keyboard_key_5">
        <source>5</source>
        <translation>5</translation>
    </message>
    <message id="keyboard_key_6">
        <source>6</source>
        <translation>6</translation>
    </message>
    <message id="keyboard_key_7">
        <source>7</source>
        <translation>7</translation>
    </message>
    <message id="keyboard_key_8">
        <source>8</source>
        <translation>8</translation>
    </message>
    <message id="keyboard_key_9">
        <source>9</source>
        <translation>9</translation>
    </message>
    <message id="keyboard_key_;">
        <source>;</source>
        <translation>;</translation>
    </message>
    <message id="keyboard_key_&lt;">
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message id="keyboard_key_=">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="keyboard_key_[">
        <source>[</source>
        <translation>[</translation>
    </message>
    <message id="keyboard_key_]">
        <source>]</source>
        <translation>]</translation>
    </message>
    <message id="keyboard_key_`">
        <source>`</source>
        <translation>`</translation>
    </message>
    <message id="keyboard_key_A">
        <source>A</source>
        <translation>A</translation>
    </message>
    <message id="keyboard_key_App">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="keyboard_key_B">
        <source>B</source>
        <translation>B</translation>
    </message>
    <message id="keyboard_key_BackSpace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="keyboard_key_Browaer Home">
        <source>Browser home</source>
        <translation>Browser home</translation>
    </message>
    <message id="keyboard_key_Browser Back">
        <source>Browser back</source>
        <translation>Browser back</translation>
    </message>
    <message id="keyboard_key_Browser Favorites">
        <source>Browser favourites</source>
        <translation>Browser favourites</translation>
    </message>
    <message id="keyboard_key_Browser ForWard">
        <source>Browser forward</source>
        <translation>Browser forward</translation>
    </message>
    <message id="keyboard_key_Browser Refresh">
        <source>Browser refresh</source>
        <translation>Browser refresh</translation>
    </message>
    <message id="keyboard_key_Browser Search">
        <source>Browser search</source>
        <translation>Browser search</translation>
    </message>
    <message id="keyboard_key_C">
        <source>C</source>
        <translation>C</translation>
    </message>
    <message id="keyboard_key_Caplk">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="keyboard_key_COLOR">
        <source>Lighting switch</source>
        <translation>Lighting switch</translation>
    </message>
    <message id="keyboard_key_Computer">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="keyboard_key_D">
        <source>D</source>
        <translation>D</translation>
    </message>
    <message id="keyboard_key_Decimal">
        <source>Num .</source>
        <translation>Num .</translation>
    </message>
    <message id="keyboard_key_Delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="keyboard_key_Down">
        <source>Down arrow</source>
        <translation>Down arrow</translation>
    </message>
    <message id="keyboard_key_E">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="keyboard_key_End">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="keyboard_key_Enter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="keyboard_key_Esc">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="keyboard_key_F">
        <source>F</source>
        <translation>F</translation>
    </message>
    <message id="keyboard_key_F1">
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message id="keyboard_key_F10">
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message id="keyboard_key_F11">
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message id="keyboard_key_F12">
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message id="keyboard_key_F2">
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message id="keyboard_key_F3">
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message id="keyboard_key_F4">
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message id="keyboard_key_F5">
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message id="keyboard_key_F6">
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message id="keyboard_key_F7">
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message id="keyboard_key_F8">
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message id="keyboard_key_F9">
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message id="keyboard_key_FN">
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message id="keyboard_key_G">
        <source>G</source>
        <translation>G</translation>
    </message>
    <message id="keyboard_key_GM">
        <source>Game mode</source>
        <translation>Game mode</translation>
    </message>
    <message id="keyboard_key_H">
        <source>H</source>
        <translation>H</translation>
    </message>
    <message id="keyboard_key_Home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="keyboard_key_I">
        <source>I</source>
        <translation>I</translation>
    </message>
    <message id="keyboard_key_Insert">
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message id="keyboard_key_J">
        <source>J</source>
        <translation>J</translation>
    </message>
    <message id="keyboard_key_K">
        <source>K</source>
        <translation>K</translation>
    </message>
    <message id="keyboard_key_K107">
        <source>Keypad , (JIS)</source>
        <translation>Keypad , (JIS)</translation>
    </message>
    <message id="keyboard_key_K131">
        <source>Muhenkan (JIS)</source>
        <translation>Muhenkan (JIS)</translation>
    </message>
    <message id="keyboard_key_K132">
        <source>Henkan (JIS)</source>
        <translation>Henkan (JIS)</translation>
    </message>
    <message id="keyboard_key_K133">
        <source>Katakana/Hiragana (JIS)</source>
        <translation>Katakana/Hiragana (JIS)</translation>
    </message>
    <message id="keyboard_key_K14">
        <source>Yen (JIS)</source>
        <translation>Yen (JIS)</translation>
    </message>
    <message id="keyboard_key_K150">
        <source>Hangul/English</source>
        <translation>Hangul/English</translation>
    </message>
    <message id="keyboard_key_K151">
        <source>Hanja</source>
        <translation>Hanja</translation>
    </message>
    <message id="keyboard_key_K42">
        <source># (ISO)</source>
        <translation># (ISO)</translation>
    </message>
    <message id="keyboard_key_K45">
        <source>&lt; &gt; (ISO)</source>
        <translation>&lt; &gt; (ISO)</translation>
    </message>
    <message id="keyboard_key_K56">
        <source>Ro (JIS)</source>
        <translation>Ro (JIS)</translation>
    </message>
    <message id="keyboard_key_L">
        <source>L</source>
        <translation>L</translation>
    </message>
    <message id="keyboard_key_LAlt">
        <source>Left Alt</source>
        <translation>Left Alt</translation>
    </message>
    <message id="keyboard_key_Launch App2">
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message id="keyboard_key_Launch Mail">
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message id="keyboard_key_Launch Media Select">
        <source>Media player</source>
        <translation>Media player</translation>
    </message>
    <message id="keyboard_key_LCtrl">
        <source>Left Ctrl</source>
        <translation>Left Ctrl</translation>
    </message>
    <message id="keyboard_key_Left">
        <source>Left arrow</source>
        <translation>Left arrow</translation>
    </message>
    <message id="keyboard_key_LShift">
        <source>Left Shift</source>
        <translation>Left Shift</translation>
    </message>
    <message id="keyboard_key_LWin">
        <source>Left Super</source>
        <translation>Left Super</translation>
    </message>
    <message id="keyboard_key_M">
        <source>M</source>
        <translation>M</translation>
    </message>
    <message id="keyboard_key_M1">
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message id="keyboard_key_M2">
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message id="keyboard_key_M3">
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message id="keyboard_key_M4">
        <source>M4</source>
        <translation>M4</translation>
    </message>
    <message id="keyboard_key_M5">
        <source>M5</source>
        <translation>M5</translation>
    </message>
    <message id="keyboard_key_Media Next Track">
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message id="keyboard_key_Media Play Pause">
        <source>Play/pause</source>
        <translation>Play/pause</translation>
    </message>
    <message id="keyboard_key_Media Prev Track">
        <source>Previous track</source>
        <translation>Previous track</translation>
    </message>
    <message id="keyboard_key_Media Stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="keyboard_key_N">
        <source>N</source>
        <translation>N</translation>
    </message>
    <message id="keyboard_key_Num *">
        <source>Num *</source>
        <translation>Num *</translation>
    </message>
    <message id="keyboard_key_Num +">
        <source>Num +</source>
        <translation>Num +</translation>
    </message>
    <message id="keyboard_key_Num -">
        <source>Num -</source>
        <translation>Num -</translation>
    </message>
    <message id="keyboard_key_Num /">
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message id="keyboard_key_Num 0">
        <source>Num 0</source>
        <translation>Num 0</translation>
    </message>
    <message id="keyboard_key_Num 1">
        <source>Num 1</source>
        <translation>Num 1</translation>
    </message>
    <message id="keyboard_key_Num 2">
        <source>Num 2</source>
        <translation>Num 2</translation>
    </message>
    <message id="keyboard_key_Num 3">
        <source>Num 3</source>
        <translation>Num 3</translation>
    </message>
    <message id="keyboard_key_Num 4">
        <source>Num 4</source>
        <translation>Num 4</translation>
    </message>
    <message id="keyboard_key_Num 5">
        <source>Num 5</source>
        <translation>Num 5</translation>
    </message>
    <message id="keyboard_key_Num 6">
        <source>Num 6</source>
        <translation>Num 6</translation>
    </message>
    <message id="keyboard_key_Num 7">
        <source>Num 7</source>
        <translation>Num 7</translation>
    </message>
    <message id="keyboard_key_Num 8">
        <source>Num 8</source>
        <translation>Num 8</translation>
    </message>
    <message id="keyboard_key_Num 9">
        <source>Num 9</source>
        <translation>Num 9</translation>
    </message>
    <message id="keyboard_key_Num Enter">
        <source>Num Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message id="keyboard_key_Num Lock">
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message id="keyboard_key_O">
        <source>O</source>
        <translation>O</translation>
    </message>
    <message id="keyboard_key_P">
        <source>P</source>
        <translation>P</translation>
    </message>
    <message id="keyboard_key_Page Down">
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message id="keyboard_key_Page Up">
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message id="keyboard_key_Pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="keyboard_key_Power">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="keyboard_key_Print Scr">
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message id="keyboard_key_Q">
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message id="keyboard_key_R">
        <source>R</source>
        <translation>R</translation>
    </message>
    <message id="keyboard_key_RAlt">
        <source>Right Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message id="keyboard_key_RCtrl">
        <source>Right Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message id="keyboard_key_Right">
        <source>Right arrow</source>
        <translation>Right arrow</translation>
    </message>
    <message id="keyboard_key_RShift">
        <source>Right Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message id="keyboard_key_RWin">
        <source>Right Super</source>
        <translation>Right Super</translation>
    </message>
    <message id="keyboard_key_S">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="keyboard_key_Scroll Lock">
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message id="keyboard_key_Sleep">
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message id="keyboard_key_Space">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="keyboard_key_T">
        <source>T</source>
        <translation>T</translation>
    </message>
    <message id="keyboard_key_Tab">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="keyboard_key_U">
        <source>U</source>
        <translation>U</translation>
    </message>
    <message id="keyboard_key_Up">
        <source>Up arrow</source>
        <translation>Up arrow</translation>
    </message>
    <message id="keyboard_key_V">
        <source>V</source>
        <translation>V</translation>
    </message>
    <message id="keyboard_key_Volume Down">
        <source>Volume down</source>
        <translation>Volume down</translation>
    </message>
    <message id="keyboard_key_Volume Mute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="keyboard_key_Volume Up">
        <source>Volume up</source>
        <translation>Volume up</translation>
    </message>
    <message id="keyboard_key_W">
        <source>W</source>
        <translation>W</translation>
    </message>
    <message id="keyboard_key_Wakeup">
        <source>Wake up</source>
        <translation>Wake up</translation>
    </message>
    <message id="keyboard_key_X">
        <source>X</source>
        <translation>X</translation>
    </message>
    <message id="keyboard_key_xiegang">
        <source>\</source>
        <translation>\</translation>
    </message>
    <message id="keyboard_key_Y">
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message id="keyboard_key_Z">
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message id="Keys">
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message id="keyboard_keys_elsewhere_text">
        <source>The keyboard's buttons and macros are not set in this window yet.</source>
        <translation>The keyboard's buttons and macros are not set in this window yet.</translation>
    </message>
    <message id="keyboard_repeat_delay_text">
        <source>Key repeat delay</source>
        <translation>Key repeat delay</translation>
    </message>
    <message id="keyboard_repeat_rate_text">
        <source>Key repeat rate</source>
        <translation>Key repeat rate</translation>
    </message>
    <message id="keyboard_settings_text">
        <source>Keyboard settings</source>
        <translation>Keyboard settings</translation>
    </message>
    <message id="keyboard_tishi_text">
        <source>In the custom lighting mode, click a key to paint it with the chosen colour.</source>
        <translation>In the custom lighting mode, click a key to paint it with the chosen colour.</translation>
    </message>
    <message id="keyboard_wflag_text">
        <source>W key option</source>
        <translation>W key option</translation>
    </message>
    <message id="keyboard_winlock_text">
        <source>Windows key lock</source>
        <translation>Windows key lock</translation>
    </message>
    <message id="keys_tab_text">
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message id="keyset_apply_text">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="keyset_count_text">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="keyset_default_hint_text">
        <source>The button does what it does out of the box.</source>
        <translation>The button does what it does out of the box.</translation>
    </message>
    <message id="keyset_default_text">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="keyset_delay_text">
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message id="keyset_fn_combo_text">
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message id="keyset_fn_default_text">
        <source>Default function</source>
        <translation>Default function</translation>
    </message>
    <message id="keyset_fn_dpi_text">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="keyset_fn_fire_text">
        <source>Fire key</source>
        <translation>Fire key</translation>
    </message>
    <message id="keyset_fn_gun_text">
        <source>Recoil table</source>
        <translation>Recoil table</translation>
    </message>
    <message id="keyset_fn_keyboard_text">
        <source>Keyboard key</source>
        <translation>Keyboard key</translation>
    </message>
    <message id="keyset_fn_macro_text">
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message id="keyset_fn_media_text">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="keyset_fn_mouse_text">
        <source>Mouse button</source>
        <translation>Mouse button</translation>
    </message>
    <message id="keyset_fn_swing_text">
        <source>Horizontal scroll</source>
        <translation>Horizontal scroll</translation>
    </message>
    <message id="keyset_fn_system_text">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="keyset_fn_wheel_text">
        <source>Vertical scroll</source>
        <translation>Vertical scroll</translation>
    </message>
    <message id="keyset_interval_text">
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message id="keyset_repeat_count_text">
        <source>Repeat a number of times</source>
        <translation>Repeat a number of times</translation>
    </message>
    <message id="keyset_repeat_held_text">
        <source>Repeat while held</source>
        <translation>Repeat while held</translation>
    </message>
    <message id="keyset_repeat_once_text">
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message id="keyset_repeat_release_text">
        <source>Play on release</source>
        <translation>Play on release</translation>
    </message>
    <message id="keyset_repeat_toggle_text">
        <source>Repeat until pressed again</source>
        <translation>Repeat until pressed again</translation>
    </message>
    <message id="keyset_revert_text">
        <source>Revert</source>
        <translation>Revert</translation>
    </message>
    <message id="keyset_shots_text">
        <source>Shots</source>
        <translation>Shots</translation>
    </message>
    <message id="keyset_speed_text">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="keyset_times_text">
        <source>times</source>
        <translation>times</translation>
    </message>
    <message id="keyset_write_text">
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message id="language_de_text">
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message id="language_en_text">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="language_zh_CN_text">
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message id="Laser">
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message id="LessUpdateText">
        <source>Not checked</source>
        <translation>Not checked</translation>
    </message>
    <message id="lift_off_distance_text">
        <source>Lift-off distance</source>
        <translation>Lift-off distance</translation>
    </message>
    <message id="lift_off_sensor_text">
        <source>Lift-off sensor</source>
        <translation>Lift-off sensor</translation>
    </message>
    <message id="Light_Set">
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message id="light_set_anticlockwise_text">
        <source>Anticlockwise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message id="light_set_clockwise_text">
        <source>Clockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message id="light_set_down_to_up_text">
        <source>Bottom to top</source>
        <translation>Bottom to top</translation>
    </message>
    <message id="light_set_inside_to_outside_text">
        <source>Inside out</source>
        <translation>Inside out</translation>
    </message>
    <message id="light_set_left_to_right_text">
        <source>Left to right</source>
        <translation>Left to right</translation>
    </message>
    <message id="light_set_outside_to_inside_text">
        <source>Outside in</source>
        <translation>Outside in</translation>
    </message>
    <message id="light_set_right_to_left_text">
        <source>Right to left</source>
        <translation>Right to left</translation>
    </message>
    <message id="light_set_up_to_down_text">
        <source>Top to bottom</source>
        <translation>Top to bottom</translation>
    </message>
    <message id="lighting_effect_text">
        <source>Lighting effect</source>
        <translation>Lighting effect</translation>
    </message>
    <message id="lighting_tab_text">
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message id="Logo">
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message id="low_text">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="macro_bottom_text">
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="macro_bottom_tip_text">
        <source>Move the selected event to the bottom</source>
        <translation>Move the selected event to the bottom</translation>
    </message>
    <message id="macro_clear_text">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="macro_clear_tip_text">
        <source>Remove every event</source>
        <translation>Remove every event</translation>
    </message>
    <message id="macro_click_text">
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message id="macro_delete_text">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="macro_delete_tip_text">
        <source>Delete the selected macro</source>
        <translation>Delete the selected macro</translation>
    </message>
    <message id="macro_down_text">
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message id="macro_export_text">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="macro_export_tip_text">
        <source>Write the selected macro to a .mac file</source>
        <translation>Write the selected macro to a .mac file</translation>
    </message>
    <message id="macro_fixed_pause_text">
        <source>Fixed pause</source>
        <translation>Fixed pause</translation>
    </message>
    <message id="macro_import_text">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="macro_import_tip_text">
        <source>Add a macro from a .mac file</source>
        <translation>Add a macro from a .mac file</translation>
    </message>
    <message id="macro_insert_move_text">
        <source>Insert a move</source>
        <translation>Insert a move</translation>
    </message>
    <message id="macro_left_text">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="macro_move_down_text">
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message id="macro_move_down_tip_text">
        <source>Move the selected event down</source>
        <translation>Move the selected event down</translation>
    </message>
    <message id="macro_move_up_text">
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message id="macro_move_up_tip_text">
        <source>Move the selected event up</source>
        <translation>Move the selected event up</translation>
    </message>
    <message id="macro_new_text">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="macro_new_tip_text">
        <source>Make a new macro</source>
        <translation>Make a new macro</translation>
    </message>
    <message id="macro_pauses_fixed_text">
        <source>With the fixed pause</source>
        <translation>With the fixed pause</translation>
    </message>
    <message id="macro_pauses_none_text">
        <source>Without pauses</source>
        <translation>Without pauses</translation>
    </message>
    <message id="macro_pauses_played_text">
        <source>With the pauses as played</source>
        <translation>With the pauses as played</translation>
    </message>
    <message id="macro_record_after_text">
        <source>Record after this event</source>
        <translation>Record after this event</translation>
    </message>
    <message id="macro_record_before_text">
        <source>Record before this event</source>
        <translation>Record before this event</translation>
    </message>
    <message id="macro_record_text">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="macro_record_tip_text">
        <source>Record keys and mouse buttons, from any window</source>
        <translation>Record keys and mouse buttons, from any window</translation>
    </message>
    <message id="macro_remove_text">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="macro_remove_tip_text">
        <source>Remove the selected event</source>
        <translation>Remove the selected event</translation>
    </message>
    <message id="macro_rename_text">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="macro_rename_tip_text">
        <source>Give the macro the name in the edit above</source>
        <translation>Give the macro the name in the edit above</translation>
    </message>
    <message id="macro_replace_event_text">
        <source>Replace this event with the next key or button</source>
        <translation>Replace this event with the next key or button</translation>
    </message>
    <message id="macro_revert_text">
        <source>Revert</source>
        <translation>Revert</translation>
    </message>
    <message id="macro_revert_tip_text">
        <source>Show the macro as last saved</source>
        <translation>Show the macro as last saved</translation>
    </message>
    <message id="macro_right_text">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="macro_save_text">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="macro_stop_text">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="macro_tab_text">
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message id="macro_title_text">
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message id="macro_top_text">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="macro_top_tip_text">
        <source>Move the selected event to the top</source>
        <translation>Move the selected event to the top</translation>
    </message>
    <message id="macro_up_text">
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message id="media_calc">
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message id="media_mail">
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message id="media_mute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="media_mypc">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="media_next">
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message id="media_play">
        <source>Play/pause</source>
        <translation>Play/pause</translation>
    </message>
    <message id="media_prev">
        <source>Previous track</source>
        <translation>Previous track</translation>
    </message>
    <message id="media_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="media_text">
        <source>Media player</source>
        <translation>Media player</translation>
    </message>
    <message id="media_vol_add">
        <source>Volume up</source>
        <translation>Volume up</translation>
    </message>
    <message id="media_vol_sub">
        <source>Volume down</source>
        <translation>Volume down</translation>
    </message>
    <message id="menu_about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="menu_exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="menu_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="message_text_16">
        <source>The macros the buttons use do not fit into the mouse: about %1 events too many. Shorten or unassign a macro; nothing was written.</source>
        <translation>The macros the buttons use do not fit into the mouse: about %1 events too many. Shorten or unassign a macro; nothing was written.</translation>
    </message>
    <message id="message_text_17">
        <source>The macro holds 250 events or more; the mouse may not play all of them.</source>
        <translation>The macro holds 250 events or more; the mouse may not play all of them.</translation>
    </message>
    <message id="message_text_22">
        <source>Reset this profile to the default settings?</source>
        <translation>Reset this profile to the default settings?</translation>
    </message>
    <message id="message_text_25">
        <source>The name must not be empty.</source>
        <translation>The name must not be empty.</translation>
    </message>
    <message id="message_text_26">
        <source>Copy this profile?</source>
        <translation>Copy this profile?</translation>
    </message>
    <message id="message_text_27">
        <source>Add a new profile?</source>
        <translation>Add a new profile?</translation>
    </message>
    <message id="message_text_28">
        <source>Make a new macro?</source>
        <translation>Make a new macro?</translation>
    </message>
    <message id="message_text_29">
        <source>Delete this profile? This cannot be undone.</source>
        <translation>Delete this profile? This cannot be undone.</translation>
    </message>
    <message id="message_text_30">
        <source>The mouse's firmware is older than this program supports. Update it now? Cancel closes the program.</source>
        <translation>The mouse's firmware is older than this program supports. Update it now? Cancel closes the program.</translation>
    </message>
    <message id="message_text_4">
        <source>Delete this macro? Buttons that play it go back to what they did before.</source>
        <translation>Delete this macro? Buttons that play it go back to what they did before.</translation>
    </message>
    <message id="message_text_5">
        <source>Another profile already has this name.</source>
        <translation>Another profile already has this name.</translation>
    </message>
    <message id="message_text_6">
        <source>The last left button cannot be given another function: another button must click first.</source>
        <translation>The last left button cannot be given another function: another button must click first.</translation>
    </message>
    <message id="message_text_7">
        <source>The keys could not be written to the mouse.</source>
        <translation>The keys could not be written to the mouse.</translation>
    </message>
    <message id="message_title_text">
        <source>Pyrel Device</source>
        <translation>Pyrel Device</translation>
    </message>
    <message id="Meteor">
        <source>Meteor</source>
        <translation>Meteor</translation>
    </message>
    <message id="minimise_text">
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message id="motion_sync_text">
        <source>Motion sync</source>
        <translation>Motion sync</translation>
    </message>
    <message id="mouse_about_text">
        <source>Tri-mode gaming mouse</source>
        <translation>Tri-mode gaming mouse</translation>
    </message>
    <message id="mouse_cursor_text">
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message id="mouse_key_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="mouse_key_down_Swing">
        <source>Wheel down</source>
        <translation>Wheel down</translation>
    </message>
    <message id="mouse_key_DPI_add">
        <source>DPI up</source>
        <translation>DPI up</translation>
    </message>
    <message id="mouse_key_DPI_loop">
        <source>DPI cycle</source>
        <translation>DPI cycle</translation>
    </message>
    <message id="mouse_key_DPI_shift">
        <source>DPI shift</source>
        <translation>DPI shift</translation>
    </message>
    <message id="mouse_key_DPI_sub">
        <source>DPI down</source>
        <translation>DPI down</translation>
    </message>
    <message id="mouse_key_fire_key">
        <source>Fire key</source>
        <translation>Fire key</translation>
    </message>
    <message id="mouse_key_forward">
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message id="mouse_key_left">
        <source>Left button</source>
        <translation>Left button</translation>
    </message>
    <message id="mouse_key_left_Swing">
        <source>Tilt left</source>
        <translation>Tilt left</translation>
    </message>
    <message id="mouse_key_M8_key">
        <source>Button 8</source>
        <translation>Button 8</translation>
    </message>
    <message id="mouse_key_middle">
        <source>Middle button</source>
        <translation>Middle button</translation>
    </message>
    <message id="mouse_key_report_loop">
        <source>Report rate cycle</source>
        <translation>Report rate cycle</translation>
    </message>
    <message id="mouse_key_right">
        <source>Right button</source>
        <translation>Right button</translation>
    </message>
    <message id="mouse_key_right_Swing">
        <source>Tilt right</source>
        <translation>Tilt right</translation>
    </message>
    <message id="mouse_key_shortcut_key">
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message id="mouse_key_smart_key">
        <source>Smart key</source>
        <translation>Smart key</translation>
    </message>
    <message id="mouse_key_up_Swing">
        <source>Wheel up</source>
        <translation>Wheel up</translation>
    </message>
    <message id="mouse_move_to_down_text">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="mouse_move_to_left_text">
        <source>Move left</source>
        <translation>Move left</translation>
    </message>
    <message id="mouse_move_to_right_text">
        <source>Move right</source>
        <translation>Move right</translation>
    </message>
    <message id="mouse_move_to_up_text">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="mousepad_about_text">
        <source>Illuminated mouse pad</source>
        <translation>Illuminated mouse pad</translation>
    </message>
    <message id="mousepad_lighting_only_text">
        <source>The mouse pad has no buttons, macros or sensor settings: its lighting is on the Lighting tab.</source>
        <translation>The mouse pad has no buttons, macros or sensor settings: its lighting is on the Lighting tab.</translation>
    </message>
    <message id="mousepad_tishi_text">
        <source>The pad's 15 lighting zones show its lighting effect.</source>
        <translation>The pad's 15 lighting zones show its lighting effect.</translation>
    </message>
    <message id="ms_device_name_text">
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message id="NeedUpdateText">
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message id="Neon">
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message id="no_device_hint_text">
        <source>Plug in the mouse or its receiver; it shows up here by itself.</source>
        <translation>Plug in the mouse or its receiver; it shows up here by itself.</translation>
    </message>
    <message id="no_device_text">
        <source>No device connected</source>
        <translation>No device connected</translation>
    </message>
    <message id="None">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="NoUpdateInfoText">
        <source>The update service could not be reached</source>
        <translation>The update service could not be reached</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="off_text">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="on_text">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="Overall_Light_Set">
        <source>Effect: </source>
        <translation>Effect: </translation>
    </message>
    <message id="palette_collected_hint_text">
        <source>Choose an empty square, then a colour, to keep that colour here.</source>
        <translation>Choose an empty square, then a colour, to keep that colour here.</translation>
    </message>
    <message id="palette_collected_text">
        <source>My colours</source>
        <translation>My colours</translation>
    </message>
    <message id="palette_presets_text">
        <source>Preset colours</source>
        <translation>Preset colours</translation>
    </message>
    <message id="palette_title_text">
        <source>Choose a colour</source>
        <translation>Choose a colour</translation>
    </message>
    <message id="performance_tab_text">
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message id="Phone_type_iphone">
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message id="Phone_type_no_device">
        <source>No phone</source>
        <translation>No phone</translation>
    </message>
    <message id="Phone_type_other">
        <source>Other phone</source>
        <translation>Other phone</translation>
    </message>
    <message id="Phone_type_samsung">
        <source>Samsung phone</source>
        <translation>Samsung phone</translation>
    </message>
    <message id="pointer_and_wheel_text">
        <source>Pointer and wheel (kept in the profile)</source>
        <translation>Pointer and wheel (kept in the profile)</translation>
    </message>
    <message id="pointer_precision_text">
        <source>Enhance pointer precision</source>
        <translation>Enhance pointer precision</translation>
    </message>
    <message id="pointer_speed_text">
        <source>Pointer speed</source>
        <translation>Pointer speed</translation>
    </message>
    <message id="power_text">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="profile_add_text">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="profile_copy_text">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="profile_delete_text">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="profile_export_done_text">
        <source>The profile has been exported.</source>
        <translation>The profile has been exported.</translation>
    </message>
    <message id="profile_export_text">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="profile_import_text">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="profile_more_text">
        <source>More profile actions</source>
        <translation>More profile actions</translation>
    </message>
    <message id="profile_reset_text">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="profile_save_text">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="Raindrops">
        <source>Raindrops</source>
        <translation>Raindrops</translation>
    </message>
    <message id="Reactive">
        <source>Reactive</source>
        <translation>Reactive</translation>
    </message>
    <message id="Reactive wave">
        <source>Reactive wave</source>
        <translation>Reactive wave</translation>
    </message>
    <message id="report_rate_text">
        <source>Report rate</source>
        <translation>Report rate</translation>
    </message>
    <message id="Reserved">
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message id="Ripple">
        <source>Ripple</source>
        <translation>Ripple</translation>
    </message>
    <message id="Rising wave">
        <source>Rising wave</source>
        <translation>Rising wave</translation>
    </message>
    <message id="Rolling wave">
        <source>Rolling wave</source>
        <translation>Rolling wave</translation>
    </message>
    <message id="Rotation">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="same_mode_text">
        <source>Same mode on all devices</source>
        <translation>Same mode on all devices</translation>
    </message>
    <message id="sample_note">
        <source>A sample of every control class.</source>
        <translation>A sample of every control class.</translation>
    </message>
    <message id="sample_title">
        <source>Every control</source>
        <translation>Every control</translation>
    </message>
    <message id="sensor_text">
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message id="settings_title_text">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="seven_colours_text">
        <source>Seven colours</source>
        <translation>Seven colours</translation>
    </message>
    <message id="shoot_gun_0_text">
        <source>Rifle pattern</source>
        <translation>Rifle pattern</translation>
    </message>
    <message id="shoot_gun_1_text">
        <source>SMG pattern</source>
        <translation>SMG pattern</translation>
    </message>
    <message id="shoot_gun_2_text">
        <source>LMG pattern</source>
        <translation>LMG pattern</translation>
    </message>
    <message id="shoot_gun_3_text">
        <source>Marksman pattern</source>
        <translation>Marksman pattern</translation>
    </message>
    <message id="shoot_pause_text">
        <source>Pause (ms)</source>
        <translation>Pause (ms)</translation>
    </message>
    <message id="shoot_shot_text">
        <source>Shot</source>
        <translation>Shot</translation>
    </message>
    <message id="shoot_title_text">
        <source>Recoil tables</source>
        <translation>Recoil tables</translation>
    </message>
    <message id="shoot_write_failed_text">
        <source>The recoil tables could not be written to the mouse.</source>
        <translation>The recoil tables could not be written to the mouse.</translation>
    </message>
    <message id="shoot_write_text">
        <source>Write to mouse</source>
        <translation>Write to mouse</translation>
    </message>
    <message id="show_window">
        <source>Show window</source>
        <translation>Show window</translation>
    </message>
    <message id="Sides">
        <source>Sides</source>
        <translation>Sides</translation>
    </message>
    <message id="skin_colours_text">
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message id="skin_custom_text">
        <source>Own image…</source>
        <translation>Own image…</translation>
    </message>
    <message id="skin_images_text">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="skin_reset_text">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="skin_tip_text">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="sleep_after_text">
        <source>Sleep after</source>
        <translation>Sleep after</translation>
    </message>
    <message id="Snake">
        <source>Snake</source>
        <translation>Snake</translation>
    </message>
    <message id="soft_mp_device_name_text">
        <source>Mouse pad</source>
        <translation>Mouse pad</translation>
    </message>
    <message id="software_rev_text">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="Spectrum">
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message id="speed_text">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="Spiral">
        <source>Spiral</source>
        <translation>Spiral</translation>
    </message>
    <message id="Stars">
        <source>Stars</source>
        <translation>Stars</translation>
    </message>
    <message id="Steady">
        <source>Steady</source>
        <translation>Steady</translation>
    </message>
    <message id="sub_mode_text">
        <source>Sub-mode</source>
        <translation>Sub-mode</translation>
    </message>
    <message id="synchro_tip_text">
        <source>Synchronise lighting with the other devices</source>
        <translation>Synchronise lighting with the other devices</translation>
    </message>
    <message id="system_power">
        <source>Power off</source>
        <translation>Power off</translation>
    </message>
    <message id="system_sleep">
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message id="system_tab_text">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="system_wake_up">
        <source>Wake up</source>
        <translation>Wake up</translation>
    </message>
    <message id="tips_text">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="Trail">
        <source>Trail</source>
        <translation>Trail</translation>
    </message>
    <message id="unknow_device_name_text">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="update_confirm_text">
        <source>The chosen updates are downloaded and installed. Keep the devices connected until they are done.</source>
        <translation>The chosen updates are downloaded and installed. Keep the devices connected until they are done.</translation>
    </message>
    <message id="update_failed_text">
        <source>Update failed!</source>
        <translation>Update failed!</translation>
    </message>
    <message id="update_now_text">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="update_page_text">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="UpdateFailText">
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message id="UpdateIngText">
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message id="UpdateNotConfiguredText">
        <source>Updates are not configured (zintorctl update service URL sets the service)</source>
        <translation>Updates are not configured (zintorctl update service URL sets the service)</translation>
    </message>
    <message id="UpdateOkText">
        <source>Up to date</source>
        <translation>Up to date</translation>
    </message>
    <message id="Wave">
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message id="web_refresh">
        <source>Browser refresh</source>
        <translation>Browser refresh</translation>
    </message>
    <message id="web_search">
        <source>Browser search</source>
        <translation>Browser search</translation>
    </message>
    <message id="web_text">
        <source>Browser home</source>
        <translation>Browser home</translation>
    </message>
    <message id="wed_back">
        <source>Browser back</source>
        <translation>Browser back</translation>
    </message>
    <message id="wed_favorite">
        <source>Browser favourites</source>
        <translation>Browser favourites</translation>
    </message>
    <message id="wed_forward">
        <source>Browser forward</source>
        <translation>Browser forward</translation>
    </message>
    <message id="wed_stop">
        <source>Browser stop</source>
        <translation>Browser stop</translation>
    </message>
    <message id="Wheel">
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message id="wheel_lines_text">
        <source>Lines per wheel step</source>
        <translation>Lines per wheel step</translation>
    </message>
    <message id="wheel_page_text">
        <source>One page per wheel step</source>
        <translation>One page per wheel step</translation>
    </message>
    <message id="win_key_text">
        <source>Windows key lock</source>
        <translation>Windows key lock</translation>
    </message>
    <message id="wired_text">
        <source>Wired</source>
        <translation>Wired</translation>
    </message>
    <message id="wireless_text">
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message id="hs_sound_tab_text">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="hs_voice_tab_text">
        <source>Voice changer</source>
        <translation>Voice changer</translation>
    </message>
    <message id="hs_about_text">
        <source>USB headset</source>
        <translation>USB headset</translation>
    </message>
    <message id="hs_no_keys_text">
        <source>The headset has no buttons, macros or sensor settings: its sound and voice changer are on the tabs below its picture, its lighting on the Lighting tab.</source>
        <translation>The headset has no buttons, macros or sensor settings: its sound and voice changer are on the tabs below its picture, its lighting on the Lighting tab.</translation>
    </message>
    <message id="hs_mic_text">
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message id="hs_monitor_text">
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message id="hs_eq_text">
        <source>Equaliser</source>
        <translation>Equaliser</translation>
    </message>
    <message id="hs_eq_curve_1_text">
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message id="hs_eq_curve_2_text">
        <source>Deep V</source>
        <translation>Deep V</translation>
    </message>
    <message id="hs_eq_curve_3_text">
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message id="hs_eq_curve_4_text">
        <source>Treble</source>
        <translation>Treble</translation>
    </message>
    <message id="hs_eq_curve_5_text">
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message id="hs_eq_curve_6_text">
        <source>Punch</source>
        <translation>Punch</translation>
    </message>
    <message id="hs_eq_curve_7_text">
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message id="hs_eq_curve_8_text">
        <source>Bright</source>
        <translation>Bright</translation>
    </message>
    <message id="hs_eq_curve_9_text">
        <source>Crisp</source>
        <translation>Crisp</translation>
    </message>
    <message id="hs_eq_curve_10_text">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="hs_eq_curve_11_text">
        <source>Bass+</source>
        <translation>Bass+</translation>
    </message>
    <message id="hs_eq_curve_12_text">
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message id="hs_eq_curve_13_text">
        <source>Own</source>
        <translation>Own</translation>
    </message>
    <message id="hs_eq_name_tip_text">
        <source>Name of a new curve; empty saves over the chosen one</source>
        <translation>Name of a new curve; empty saves over the chosen one</translation>
    </message>
    <message id="hs_eq_save_text">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="hs_eq_delete_text">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="hs_eq_name_taken_text">
        <source>A curve of this name exists already.</source>
        <translation>A curve of this name exists already.</translation>
    </message>
    <message id="hs_eq_full_text">
        <source>Twenty curves are kept at most: delete one first.</source>
        <translation>Twenty curves are kept at most: delete one first.</translation>
    </message>
    <message id="hs_eq_name_needed_text">
        <source>Give the new curve a name, or choose the curve to save over.</source>
        <translation>Give the new curve a name, or choose the curve to save over.</translation>
    </message>
    <message id="hs_audio_unavailable_text">
        <source>The sound settings are kept in the profile but do not reach the headset:</source>
        <translation>The sound settings are kept in the profile but do not reach the headset:</translation>
    </message>
    <message id="hs_eq_stored_only_text">
        <source>The equaliser is kept in the profile; this system's sound does not pass through it.</source>
        <translation>The equaliser is kept in the profile; this system's sound does not pass through it.</translation>
    </message>
    <message id="hs_stored_only_text">
        <source>The voice changer is kept in the profile only: on this system nothing reaches the headset's sound chip.</source>
        <translation>The voice changer is kept in the profile only: on this system nothing reaches the headset's sound chip.</translation>
    </message>
    <message id="hs_voice_enable_text">
        <source>Voice changer on</source>
        <translation>Voice changer on</translation>
    </message>
    <message id="hs_voice_effect_text">
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message id="hs_voice_effect_1_text">
        <source>Deep</source>
        <translation>Deep</translation>
    </message>
    <message id="hs_voice_effect_2_text">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="hs_voice_effect_3_text">
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message id="hs_voice_effect_4_text">
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
</context>
</TS>
