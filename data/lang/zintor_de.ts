<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The program's texts in one language. Each message is a text key (its id)
     and its text; the first language's text is the source the others translate.
     Add a key to every language's file; the text table test names what is missing.
     Open in Qt Linguist, or edit by hand; lrelease compiles it at build time. -->
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="Key_Set">
        <source>Set to:</source>
        <translation>Belegt mit:</translation>
    </message>
    <message id="Repeat_Delay_Time">
        <source>Repeat delay: </source>
        <translation>Verzögerung: </translation>
    </message>
    <message id="Repeat_input_text">
        <source>Hold a key here to try the repeat</source>
        <translation>Hier eine Taste halten, um die Wiederholung zu testen</translation>
    </message>
    <message id="about_licence_fonts_text">
        <source>Fonts: Noto (SIL Open Font License 1.1), Droid Sans Fallback (Apache License 2.0), DejaVu (Bitstream Vera licence)</source>
        <translation>Schriften: Noto (SIL Open Font License 1.1), Droid Sans Fallback (Apache License 2.0), DejaVu (Bitstream-Vera-Lizenz)</translation>
    </message>
    <message id="about_licence_jsoncpp_text">
        <source>JsonCpp: MIT licence / public domain</source>
        <translation>JsonCpp: MIT-Lizenz / gemeinfrei</translation>
    </message>
    <message id="about_licence_program_text">
        <source>Zintor's own licence is in /usr/share/doc/zintor/copyright.</source>
        <translation>Die Lizenz von Zintor selbst steht in /usr/share/doc/zintor/copyright.</translation>
    </message>
    <message id="about_licence_qt_text">
        <source>Qt 6: GNU Lesser General Public License, version 3</source>
        <translation>Qt 6: GNU Lesser General Public License, Version 3</translation>
    </message>
    <message id="about_licences_text">
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message id="about_summary_text">
        <source>Configures the mouse, keyboard, mouse pad and headset of the Pyrel family.</source>
        <translation>Richtet Maus, Tastatur, Mauspad und Headset der Pyrel-Familie ein.</translation>
    </message>
    <message id="about_tab_text">
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message id="about_text">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="about_title_text">
        <source>About Pyrel Device</source>
        <translation>Über Pyrel Device</translation>
    </message>
    <message id="all_lit_text">
        <source>All lit</source>
        <translation>Alle an</translation>
    </message>
    <message id="all_off_text">
        <source>All off</source>
        <translation>Alle aus</translation>
    </message>
    <message id="angle_snapping_text">
        <source>Angle snapping</source>
        <translation>Winkelkorrektur</translation>
    </message>
    <message id="Audio reactive">
        <source>Audio reactive</source>
        <translation>Musikreaktiv</translation>
    </message>
    <message id="Audio spectrum">
        <source>Audio spectrum</source>
        <translation>Audiospektrum</translation>
    </message>
    <message id="audio_background_text">
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="audio_foreground_text">
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message id="audio_mode_bars_text">
        <source>Level bars</source>
        <translation>Pegelbalken</translation>
    </message>
    <message id="audio_mode_pulse_text">
        <source>Pulse</source>
        <translation>Puls</translation>
    </message>
    <message id="audio_mode_rainbow_text">
        <source>Rainbow (own colours)</source>
        <translation>Regenbogen (eigene Farben)</translation>
    </message>
    <message id="audio_mode_text">
        <source>Audio mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message id="Aurora">
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message id="audio_mode_wave_text">
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message id="audio_no_background_text">
        <source>No background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message id="audio_style_1_text">
        <source>Style 1</source>
        <translation>Stil 1</translation>
    </message>
    <message id="audio_style_2_text">
        <source>Style 2</source>
        <translation>Stil 2</translation>
    </message>
    <message id="audio_style_3_text">
        <source>Style 3</source>
        <translation>Stil 3</translation>
    </message>
    <message id="audio_style_4_text">
        <source>Style 4</source>
        <translation>Stil 4</translation>
    </message>
    <message id="audio_styles_text">
        <source>Styles…</source>
        <translation>Stile…</translation>
    </message>
    <message id="audio_styles_title_text">
        <source>Audio lighting styles</source>
        <translation>Audio-Lichtstile</translation>
    </message>
    <message id="autostart_text">
        <source>Start Zintor in the tray when I log in</source>
        <translation>Zintor bei der Anmeldung im Infobereich starten</translation>
    </message>
    <message id="Breathing">
        <source>Breathing</source>
        <translation>Atmen</translation>
    </message>
    <message id="brightness_text">
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message id="buttons_text">
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message id="cancel_text">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="charging_text">
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message id="close_text">
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message id="close_window_text">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="Colour fade">
        <source>Colour fade</source>
        <translation>Farbverlauf</translation>
    </message>
    <message id="confirm_text">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Cross">
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message id="custem_copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="custem_cut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="custem_find">
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message id="custem_magnify">
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="custem_narrow">
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="custem_new">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="custem_open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="custem_paste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="custem_save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="custem_select_all">
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="custem_undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="Custom">
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message id="Custom sequence">
        <source>Custom sequence</source>
        <translation>Eigene Folge</translation>
    </message>
    <message id="debounce_text">
        <source>Debounce</source>
        <translation>Entprellung</translation>
    </message>
    <message id="deep_sleep_hint_text">
        <source>Deep sleep saves the battery through the receiver.</source>
        <translation>Der Tiefschlaf schont den Akku im Funkbetrieb.</translation>
    </message>
    <message id="deep_sleep_text">
        <source>Deep sleep</source>
        <translation>Tiefschlaf</translation>
    </message>
    <message id="device_tishi_text">
        <source>Click a button of the mouse to change what it does.</source>
        <translation>Klicken Sie auf eine Taste der Maus, um ihre Funktion zu ändern.</translation>
    </message>
    <message id="double_click_speed_text">
        <source>Double-click speed</source>
        <translation>Doppelklickgeschwindigkeit</translation>
    </message>
    <message id="DownloadIngText">
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message id="DownloadOkText">
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message id="DownloadWaitText">
        <source>Waiting to download</source>
        <translation>Wartet auf Download</translation>
    </message>
    <message id="dpi_stages_text">
        <source>DPI stages</source>
        <translation>DPI-Stufen</translation>
    </message>
    <message id="Ear cups">
        <source>Ear cups</source>
        <translation>Ohrmuscheln</translation>
    </message>
    <message id="Edge">
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message id="Effect 6">
        <source>Effect 6</source>
        <translation>Effekt 6</translation>
    </message>
    <message id="Effect 7">
        <source>Effect 7</source>
        <translation>Effekt 7</translation>
    </message>
    <message id="exit_text">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="Falling wave">
        <source>Falling wave</source>
        <translation>Fallende Welle</translation>
    </message>
    <message id="Fireworks">
        <source>Fireworks</source>
        <translation>Feuerwerk</translation>
    </message>
    <message id="Fixed effects">
        <source>Fixed effects</source>
        <translation>Feste Effekte</translation>
    </message>
    <message id="fixed_range_dpi_text">
        <source>Fixed-range DPI</source>
        <translation>DPI mit festem Bereich</translation>
    </message>
    <message id="Flashing">
        <source>Flashing</source>
        <translation>Blinken</translation>
    </message>
    <message id="Flowers">
        <source>Flowers</source>
        <translation>Blumen</translation>
    </message>
    <message id="Four-colour breathing">
        <source>Four-colour breathing</source>
        <translation>Vierfarbiges Atmen</translation>
    </message>
    <message id="Four-colour flashing">
        <source>Four-colour flashing</source>
        <translation>Vierfarbiges Blinken</translation>
    </message>
    <message id="GetUpdateInfoText">
        <source>Asking the update service…</source>
        <translation>Der Aktualisierungsdienst wird gefragt …</translation>
    </message>
    <message id="Group ripple">
        <source>Group ripple</source>
        <translation>Gruppenkräuseln</translation>
    </message>
    <message id="gun_1_txt">
        <source>Recoil table 1</source>
        <translation>Rückstoßtabelle 1</translation>
    </message>
    <message id="gun_2_txt">
        <source>Recoil table 2</source>
        <translation>Rückstoßtabelle 2</translation>
    </message>
    <message id="gun_3_txt">
        <source>Recoil table 3</source>
        <translation>Rückstoßtabelle 3</translation>
    </message>
    <message id="gun_4_txt">
        <source>Recoil table 4</source>
        <translation>Rückstoßtabelle 4</translation>
    </message>
    <message id="hard_mp_device_name_text">
        <source>Mouse pad</source>
        <translation>Mauspad</translation>
    </message>
    <message id="HaveUpdateInfoText">
        <source>Updates are available</source>
        <translation>Aktualisierungen sind verfügbar</translation>
    </message>
    <message id="hd_device_name_text">
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message id="high_text">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="homepage_text">
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message id="hub_device_name_text">
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message id="ISUpdateINGText">
        <source>Updating…</source>
        <translation>Aktualisierung läuft …</translation>
    </message>
    <message id="kb_device_name_text">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="key_response_text">
        <source>Key response</source>
        <translation>Tastenreaktion</translation>
    </message>
    <message id="keyboard_6key_text">
        <source>Six-key mode</source>
        <translation>Sechs-Tasten-Modus</translation>
    </message>
    <message id="keyboard_about_text">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="keyboard_custom_group_text">
        <source>Custom group</source>
        <translation>Eigene Gruppe</translation>
    </message>
    <message id="keyboard_fixed_colour_text">
        <source>Colour</source>
        <translation>Farbe</translation>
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
        <translation>Menü</translation>
    </message>
    <message id="keyboard_key_B">
        <source>B</source>
        <translation>B</translation>
    </message>
    <message id="keyboard_key_BackSpace">
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message id="keyboard_key_Browaer Home">
        <source>Browser home</source>
        <translation>Browser-Startseite</translation>
    </message>
    <message id="keyboard_key_Browser Back">
        <source>Browser back</source>
        <translation>Browser zurück</translation>
    </message>
    <message id="keyboard_key_Browser Favorites">
        <source>Browser favourites</source>
        <translation>Browser-Favoriten</translation>
    </message>
    <message id="keyboard_key_Browser ForWard">
        <source>Browser forward</source>
        <translation>Browser vorwärts</translation>
    </message>
    <message id="keyboard_key_Browser Refresh">
        <source>Browser refresh</source>
        <translation>Browser aktualisieren</translation>
    </message>
    <message id="keyboard_key_Browser Search">
        <source>Browser search</source>
        <translation>Browser-Suche</translation>
    </message>
    <message id="keyboard_key_C">
        <source>C</source>
        <translation>C</translation>
    </message>
    <message id="keyboard_key_Caplk">
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message id="keyboard_key_COLOR">
        <source>Lighting switch</source>
        <translation>Beleuchtung umschalten</translation>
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
        <translation>Num ,</translation>
    </message>
    <message id="keyboard_key_Delete">
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message id="keyboard_key_Down">
        <source>Down arrow</source>
        <translation>Pfeil unten</translation>
    </message>
    <message id="keyboard_key_E">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="keyboard_key_End">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="keyboard_key_Enter">
        <source>Enter</source>
        <translation>Eingabe</translation>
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
        <translation>Spielmodus</translation>
    </message>
    <message id="keyboard_key_H">
        <source>H</source>
        <translation>H</translation>
    </message>
    <message id="keyboard_key_Home">
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message id="keyboard_key_I">
        <source>I</source>
        <translation>I</translation>
    </message>
    <message id="keyboard_key_Insert">
        <source>Insert</source>
        <translation>Einfg</translation>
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
        <translation>Num , (JIS)</translation>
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
        <translation>Hangul/Englisch</translation>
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
        <translation>&lt; &gt;</translation>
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
        <translation>Alt links</translation>
    </message>
    <message id="keyboard_key_Launch App2">
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message id="keyboard_key_Launch Mail">
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="keyboard_key_Launch Media Select">
        <source>Media player</source>
        <translation>Mediaplayer</translation>
    </message>
    <message id="keyboard_key_LCtrl">
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message id="keyboard_key_Left">
        <source>Left arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message id="keyboard_key_LShift">
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message id="keyboard_key_LWin">
        <source>Left Super</source>
        <translation>Super links</translation>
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
        <translation>Nächster Titel</translation>
    </message>
    <message id="keyboard_key_Media Play Pause">
        <source>Play/pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message id="keyboard_key_Media Prev Track">
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message id="keyboard_key_Media Stop">
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Num Eingabe</translation>
    </message>
    <message id="keyboard_key_Num Lock">
        <source>Num Lock</source>
        <translation>Num</translation>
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
        <translation>Bild ab</translation>
    </message>
    <message id="keyboard_key_Page Up">
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message id="keyboard_key_Pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="keyboard_key_Power">
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message id="keyboard_key_Print Scr">
        <source>Print Screen</source>
        <translation>Druck</translation>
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
        <translation>Alt Gr</translation>
    </message>
    <message id="keyboard_key_RCtrl">
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message id="keyboard_key_Right">
        <source>Right arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message id="keyboard_key_RShift">
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message id="keyboard_key_RWin">
        <source>Right Super</source>
        <translation>Super rechts</translation>
    </message>
    <message id="keyboard_key_S">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="keyboard_key_Scroll Lock">
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message id="keyboard_key_Sleep">
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message id="keyboard_key_Space">
        <source>Space</source>
        <translation>Leertaste</translation>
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
        <translation>Pfeil oben</translation>
    </message>
    <message id="keyboard_key_V">
        <source>V</source>
        <translation>V</translation>
    </message>
    <message id="keyboard_key_Volume Down">
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message id="keyboard_key_Volume Mute">
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message id="keyboard_key_Volume Up">
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message id="keyboard_key_W">
        <source>W</source>
        <translation>W</translation>
    </message>
    <message id="keyboard_key_Wakeup">
        <source>Wake up</source>
        <translation>Aufwecken</translation>
    </message>
    <message id="keyboard_key_X">
        <source>X</source>
        <translation>X</translation>
    </message>
    <message id="keyboard_key_xiegang">
        <source>\</source>
        <translation>#</translation>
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
        <translation>Tasten</translation>
    </message>
    <message id="keyboard_keys_elsewhere_text">
        <source>The keyboard's buttons and macros are not set in this window yet.</source>
        <translation>Die Tasten und Makros der Tastatur werden in diesem Fenster noch nicht eingestellt.</translation>
    </message>
    <message id="keyboard_repeat_delay_text">
        <source>Key repeat delay</source>
        <translation>Verzögerung der Tastenwiederholung</translation>
    </message>
    <message id="keyboard_repeat_rate_text">
        <source>Key repeat rate</source>
        <translation>Wiederholrate</translation>
    </message>
    <message id="keyboard_settings_text">
        <source>Keyboard settings</source>
        <translation>Tastatureinstellungen</translation>
    </message>
    <message id="keyboard_tishi_text">
        <source>In the custom lighting mode, click a key to paint it with the chosen colour.</source>
        <translation>Im eigenen Lichtmodus färbt ein Klick auf eine Taste sie in der gewählten Farbe.</translation>
    </message>
    <message id="keyboard_wflag_text">
        <source>W key option</source>
        <translation>W-Tasten-Option</translation>
    </message>
    <message id="keyboard_winlock_text">
        <source>Windows key lock</source>
        <translation>Windows-Taste sperren</translation>
    </message>
    <message id="keys_tab_text">
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message id="keyset_apply_text">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="keyset_count_text">
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message id="keyset_default_hint_text">
        <source>The button does what it does out of the box.</source>
        <translation>Die Taste tut, was sie ab Werk tut.</translation>
    </message>
    <message id="keyset_default_text">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="keyset_delay_text">
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message id="keyset_fn_combo_text">
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="keyset_fn_default_text">
        <source>Default function</source>
        <translation>Standardfunktion</translation>
    </message>
    <message id="keyset_fn_dpi_text">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="keyset_fn_fire_text">
        <source>Fire key</source>
        <translation>Feuertaste</translation>
    </message>
    <message id="keyset_fn_gun_text">
        <source>Recoil table</source>
        <translation>Rückstoßtabelle</translation>
    </message>
    <message id="keyset_fn_keyboard_text">
        <source>Keyboard key</source>
        <translation>Tastaturtaste</translation>
    </message>
    <message id="keyset_fn_macro_text">
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message id="keyset_fn_media_text">
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message id="keyset_fn_mouse_text">
        <source>Mouse button</source>
        <translation>Maustaste</translation>
    </message>
    <message id="keyset_fn_swing_text">
        <source>Horizontal scroll</source>
        <translation>Horizontal scrollen</translation>
    </message>
    <message id="keyset_fn_system_text">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="keyset_fn_wheel_text">
        <source>Vertical scroll</source>
        <translation>Vertikal scrollen</translation>
    </message>
    <message id="keyset_interval_text">
        <source>Interval (ms)</source>
        <translation>Abstand (ms)</translation>
    </message>
    <message id="keyset_repeat_count_text">
        <source>Repeat a number of times</source>
        <translation>Mehrmals wiederholen</translation>
    </message>
    <message id="keyset_repeat_held_text">
        <source>Repeat while held</source>
        <translation>Wiederholen, solange gedrückt</translation>
    </message>
    <message id="keyset_repeat_once_text">
        <source>Play once</source>
        <translation>Einmal abspielen</translation>
    </message>
    <message id="keyset_repeat_release_text">
        <source>Play on release</source>
        <translation>Beim Loslassen abspielen</translation>
    </message>
    <message id="keyset_repeat_toggle_text">
        <source>Repeat until pressed again</source>
        <translation>Wiederholen bis zum nächsten Druck</translation>
    </message>
    <message id="keyset_revert_text">
        <source>Revert</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="keyset_shots_text">
        <source>Shots</source>
        <translation>Schüsse</translation>
    </message>
    <message id="keyset_speed_text">
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message id="keyset_times_text">
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message id="keyset_write_text">
        <source>Write</source>
        <translation>Schreiben</translation>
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
        <translation>Nicht geprüft</translation>
    </message>
    <message id="lift_off_distance_text">
        <source>Lift-off distance</source>
        <translation>Abhebedistanz</translation>
    </message>
    <message id="lift_off_sensor_text">
        <source>Lift-off sensor</source>
        <translation>Abhebesensor</translation>
    </message>
    <message id="Light_Set">
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message id="light_set_anticlockwise_text">
        <source>Anticlockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message id="light_set_clockwise_text">
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message id="light_set_down_to_up_text">
        <source>Bottom to top</source>
        <translation>Von unten nach oben</translation>
    </message>
    <message id="light_set_inside_to_outside_text">
        <source>Inside out</source>
        <translation>Von innen nach außen</translation>
    </message>
    <message id="light_set_left_to_right_text">
        <source>Left to right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message id="light_set_outside_to_inside_text">
        <source>Outside in</source>
        <translation>Von außen nach innen</translation>
    </message>
    <message id="light_set_right_to_left_text">
        <source>Right to left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message id="light_set_up_to_down_text">
        <source>Top to bottom</source>
        <translation>Von oben nach unten</translation>
    </message>
    <message id="lighting_effect_text">
        <source>Lighting effect</source>
        <translation>Lichteffekt</translation>
    </message>
    <message id="lighting_tab_text">
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message id="Logo">
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message id="low_text">
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message id="macro_bottom_text">
        <source>Bottom</source>
        <translation>Ende</translation>
    </message>
    <message id="macro_bottom_tip_text">
        <source>Move the selected event to the bottom</source>
        <translation>Das gewählte Ereignis ans Ende setzen</translation>
    </message>
    <message id="macro_clear_text">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="macro_clear_tip_text">
        <source>Remove every event</source>
        <translation>Alle Ereignisse entfernen</translation>
    </message>
    <message id="macro_click_text">
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message id="macro_delete_text">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="macro_delete_tip_text">
        <source>Delete the selected macro</source>
        <translation>Das gewählte Makro löschen</translation>
    </message>
    <message id="macro_down_text">
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message id="macro_export_text">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="macro_export_tip_text">
        <source>Write the selected macro to a .mac file</source>
        <translation>Das gewählte Makro in eine .mac-Datei schreiben</translation>
    </message>
    <message id="macro_fixed_pause_text">
        <source>Fixed pause</source>
        <translation>Feste Pause</translation>
    </message>
    <message id="macro_import_text">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="macro_import_tip_text">
        <source>Add a macro from a .mac file</source>
        <translation>Ein Makro aus einer .mac-Datei hinzufügen</translation>
    </message>
    <message id="macro_insert_move_text">
        <source>Insert a move</source>
        <translation>Bewegung einfügen</translation>
    </message>
    <message id="macro_left_text">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="macro_move_down_text">
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message id="macro_move_down_tip_text">
        <source>Move the selected event down</source>
        <translation>Das gewählte Ereignis nach unten schieben</translation>
    </message>
    <message id="macro_move_up_text">
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message id="macro_move_up_tip_text">
        <source>Move the selected event up</source>
        <translation>Das gewählte Ereignis nach oben schieben</translation>
    </message>
    <message id="macro_new_text">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="macro_new_tip_text">
        <source>Make a new macro</source>
        <translation>Ein neues Makro anlegen</translation>
    </message>
    <message id="macro_pauses_fixed_text">
        <source>With the fixed pause</source>
        <translation>Mit der festen Pause</translation>
    </message>
    <message id="macro_pauses_none_text">
        <source>Without pauses</source>
        <translation>Ohne Pausen</translation>
    </message>
    <message id="macro_pauses_played_text">
        <source>With the pauses as played</source>
        <translation>Mit den gespielten Pausen</translation>
    </message>
    <message id="macro_record_after_text">
        <source>Record after this event</source>
        <translation>Nach diesem Ereignis aufnehmen</translation>
    </message>
    <message id="macro_record_before_text">
        <source>Record before this event</source>
        <translation>Vor diesem Ereignis aufnehmen</translation>
    </message>
    <message id="macro_record_text">
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message id="macro_record_tip_text">
        <source>Record keys and mouse buttons, from any window</source>
        <translation>Tasten und Maustasten aufnehmen, aus jedem Fenster</translation>
    </message>
    <message id="macro_remove_text">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="macro_remove_tip_text">
        <source>Remove the selected event</source>
        <translation>Das gewählte Ereignis entfernen</translation>
    </message>
    <message id="macro_rename_text">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="macro_rename_tip_text">
        <source>Give the macro the name in the edit above</source>
        <translation>Dem Makro den Namen aus dem Feld darüber geben</translation>
    </message>
    <message id="macro_replace_event_text">
        <source>Replace this event with the next key or button</source>
        <translation>Dieses Ereignis durch die nächste Taste ersetzen</translation>
    </message>
    <message id="macro_revert_text">
        <source>Revert</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="macro_revert_tip_text">
        <source>Show the macro as last saved</source>
        <translation>Das Makro wie zuletzt gespeichert zeigen</translation>
    </message>
    <message id="macro_right_text">
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message id="macro_save_text">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="macro_stop_text">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="macro_tab_text">
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message id="macro_title_text">
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message id="macro_top_text">
        <source>Top</source>
        <translation>Anfang</translation>
    </message>
    <message id="macro_top_tip_text">
        <source>Move the selected event to the top</source>
        <translation>Das gewählte Ereignis an den Anfang setzen</translation>
    </message>
    <message id="macro_up_text">
        <source>Release</source>
        <translation>Loslassen</translation>
    </message>
    <message id="media_calc">
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message id="media_mail">
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="media_mute">
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message id="media_mypc">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="media_next">
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message id="media_play">
        <source>Play/pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message id="media_prev">
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message id="media_stop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="media_text">
        <source>Media player</source>
        <translation>Mediaplayer</translation>
    </message>
    <message id="media_vol_add">
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message id="media_vol_sub">
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message id="menu_about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="menu_exit">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="menu_settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="message_text_16">
        <source>The macros the buttons use do not fit into the mouse: about %1 events too many. Shorten or unassign a macro; nothing was written.</source>
        <translation>Die Makros der Tasten passen nicht in die Maus: etwa %1 Ereignisse zu viel. Kürzen Sie ein Makro oder heben Sie eine Zuweisung auf; nichts wurde geschrieben.</translation>
    </message>
    <message id="message_text_17">
        <source>The macro holds 250 events or more; the mouse may not play all of them.</source>
        <translation>Das Makro umfasst 250 oder mehr Ereignisse; die Maus spielt womöglich nicht alle ab.</translation>
    </message>
    <message id="message_text_22">
        <source>Reset this profile to the default settings?</source>
        <translation>Dieses Profil auf die Standardeinstellungen zurücksetzen?</translation>
    </message>
    <message id="message_text_25">
        <source>The name must not be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message id="message_text_26">
        <source>Copy this profile?</source>
        <translation>Dieses Profil kopieren?</translation>
    </message>
    <message id="message_text_27">
        <source>Add a new profile?</source>
        <translation>Ein neues Profil anlegen?</translation>
    </message>
    <message id="message_text_28">
        <source>Make a new macro?</source>
        <translation>Ein neues Makro anlegen?</translation>
    </message>
    <message id="message_text_29">
        <source>Delete this profile? This cannot be undone.</source>
        <translation>Dieses Profil löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="message_text_30">
        <source>The mouse's firmware is older than this program supports. Update it now? Cancel closes the program.</source>
        <translation>Die Firmware der Maus ist älter, als dieses Programm unterstützt. Jetzt aktualisieren? Abbrechen beendet das Programm.</translation>
    </message>
    <message id="message_text_4">
        <source>Delete this macro? Buttons that play it go back to what they did before.</source>
        <translation>Dieses Makro löschen? Tasten, die es abspielen, tun wieder, was sie vorher taten.</translation>
    </message>
    <message id="message_text_5">
        <source>Another profile already has this name.</source>
        <translation>Ein anderes Profil trägt diesen Namen bereits.</translation>
    </message>
    <message id="message_text_6">
        <source>The last left button cannot be given another function: another button must click first.</source>
        <translation>Die letzte linke Maustaste kann keine andere Funktion bekommen: zuerst muss eine andere Taste klicken.</translation>
    </message>
    <message id="message_text_7">
        <source>The keys could not be written to the mouse.</source>
        <translation>Die Tasten konnten nicht in die Maus geschrieben werden.</translation>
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
        <translation>Minimieren</translation>
    </message>
    <message id="motion_sync_text">
        <source>Motion sync</source>
        <translation>Motion Sync</translation>
    </message>
    <message id="mouse_about_text">
        <source>Tri-mode gaming mouse</source>
        <translation>Gaming-Maus mit drei Verbindungsarten</translation>
    </message>
    <message id="mouse_cursor_text">
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message id="mouse_key_back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="mouse_key_down_Swing">
        <source>Wheel down</source>
        <translation>Rad runter</translation>
    </message>
    <message id="mouse_key_DPI_add">
        <source>DPI up</source>
        <translation>DPI höher</translation>
    </message>
    <message id="mouse_key_DPI_loop">
        <source>DPI cycle</source>
        <translation>DPI durchschalten</translation>
    </message>
    <message id="mouse_key_DPI_shift">
        <source>DPI shift</source>
        <translation>DPI-Umschaltung</translation>
    </message>
    <message id="mouse_key_DPI_sub">
        <source>DPI down</source>
        <translation>DPI niedriger</translation>
    </message>
    <message id="mouse_key_fire_key">
        <source>Fire key</source>
        <translation>Feuertaste</translation>
    </message>
    <message id="mouse_key_forward">
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message id="mouse_key_left">
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message id="mouse_key_left_Swing">
        <source>Tilt left</source>
        <translation>Rad links</translation>
    </message>
    <message id="mouse_key_M8_key">
        <source>Button 8</source>
        <translation>Taste 8</translation>
    </message>
    <message id="mouse_key_middle">
        <source>Middle button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message id="mouse_key_report_loop">
        <source>Report rate cycle</source>
        <translation>Abfragerate durchschalten</translation>
    </message>
    <message id="mouse_key_right">
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message id="mouse_key_right_Swing">
        <source>Tilt right</source>
        <translation>Rad rechts</translation>
    </message>
    <message id="mouse_key_shortcut_key">
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="mouse_key_smart_key">
        <source>Smart key</source>
        <translation>Smart-Taste</translation>
    </message>
    <message id="mouse_key_up_Swing">
        <source>Wheel up</source>
        <translation>Rad hoch</translation>
    </message>
    <message id="mouse_move_to_down_text">
        <source>Move down</source>
        <translation>Nach unten bewegen</translation>
    </message>
    <message id="mouse_move_to_left_text">
        <source>Move left</source>
        <translation>Nach links bewegen</translation>
    </message>
    <message id="mouse_move_to_right_text">
        <source>Move right</source>
        <translation>Nach rechts bewegen</translation>
    </message>
    <message id="mouse_move_to_up_text">
        <source>Move up</source>
        <translation>Nach oben bewegen</translation>
    </message>
    <message id="mousepad_about_text">
        <source>Illuminated mouse pad</source>
        <translation>Beleuchtetes Mauspad</translation>
    </message>
    <message id="mousepad_lighting_only_text">
        <source>The mouse pad has no buttons, macros or sensor settings: its lighting is on the Lighting tab.</source>
        <translation>Das Mauspad hat keine Tasten, Makros oder Sensoreinstellungen: Seine Beleuchtung finden Sie auf der Registerkarte Beleuchtung.</translation>
    </message>
    <message id="mousepad_tishi_text">
        <source>The pad's 15 lighting zones show its lighting effect.</source>
        <translation>Die 15 Leuchtzonen zeigen den Lichteffekt.</translation>
    </message>
    <message id="ms_device_name_text">
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message id="NeedUpdateText">
        <source>Update available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message id="Neon">
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message id="no_device_hint_text">
        <source>Plug in the mouse or its receiver; it shows up here by itself.</source>
        <translation>Schließen Sie die Maus oder ihren Empfänger an; sie erscheint dann von selbst hier.</translation>
    </message>
    <message id="no_device_text">
        <source>No device connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message id="None">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="NoUpdateInfoText">
        <source>The update service could not be reached</source>
        <translation>Der Aktualisierungsdienst ist nicht erreichbar</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="off_text">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="on_text">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="Overall_Light_Set">
        <source>Effect: </source>
        <translation>Effekt: </translation>
    </message>
    <message id="palette_collected_hint_text">
        <source>Choose an empty square, then a colour, to keep that colour here.</source>
        <translation>Wählen Sie ein leeres Feld und dann eine Farbe, um die Farbe hier zu behalten.</translation>
    </message>
    <message id="palette_collected_text">
        <source>My colours</source>
        <translation>Meine Farben</translation>
    </message>
    <message id="palette_presets_text">
        <source>Preset colours</source>
        <translation>Vorgegebene Farben</translation>
    </message>
    <message id="palette_title_text">
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message id="performance_tab_text">
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message id="Phone_type_iphone">
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message id="Phone_type_no_device">
        <source>No phone</source>
        <translation>Kein Telefon</translation>
    </message>
    <message id="Phone_type_other">
        <source>Other phone</source>
        <translation>Anderes Telefon</translation>
    </message>
    <message id="Phone_type_samsung">
        <source>Samsung phone</source>
        <translation>Samsung-Telefon</translation>
    </message>
    <message id="pointer_and_wheel_text">
        <source>Pointer and wheel (kept in the profile)</source>
        <translation>Zeiger und Mausrad (im Profil gespeichert)</translation>
    </message>
    <message id="pointer_precision_text">
        <source>Enhance pointer precision</source>
        <translation>Zeigerpräzision verbessern</translation>
    </message>
    <message id="pointer_speed_text">
        <source>Pointer speed</source>
        <translation>Zeigergeschwindigkeit</translation>
    </message>
    <message id="power_text">
        <source>Power</source>
        <translation>Energie</translation>
    </message>
    <message id="profile_add_text">
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message id="profile_copy_text">
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message id="profile_delete_text">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="profile_export_done_text">
        <source>The profile has been exported.</source>
        <translation>Das Profil wurde exportiert.</translation>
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
        <translation>Weitere Profilaktionen</translation>
    </message>
    <message id="profile_reset_text">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="profile_save_text">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="Raindrops">
        <source>Raindrops</source>
        <translation>Regentropfen</translation>
    </message>
    <message id="Reactive">
        <source>Reactive</source>
        <translation>Reaktiv</translation>
    </message>
    <message id="Reactive wave">
        <source>Reactive wave</source>
        <translation>Reaktive Welle</translation>
    </message>
    <message id="report_rate_text">
        <source>Report rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message id="Reserved">
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message id="Ripple">
        <source>Ripple</source>
        <translation>Kräuseln</translation>
    </message>
    <message id="Rising wave">
        <source>Rising wave</source>
        <translation>Steigende Welle</translation>
    </message>
    <message id="Rolling wave">
        <source>Rolling wave</source>
        <translation>Rollende Welle</translation>
    </message>
    <message id="Rotation">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="same_mode_text">
        <source>Same mode on all devices</source>
        <translation>Gleicher Modus auf allen Geräten</translation>
    </message>
    <message id="sample_note">
        <source>A sample of every control class.</source>
        <translation>Ein Beispiel jeder Steuerelementklasse.</translation>
    </message>
    <message id="sample_title">
        <source>Every control</source>
        <translation>Alle Steuerelemente</translation>
    </message>
    <message id="sensor_text">
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message id="settings_title_text">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="seven_colours_text">
        <source>Seven colours</source>
        <translation>Sieben Farben</translation>
    </message>
    <message id="shoot_gun_0_text">
        <source>Rifle pattern</source>
        <translation>Gewehr-Muster</translation>
    </message>
    <message id="shoot_gun_1_text">
        <source>SMG pattern</source>
        <translation>MP-Muster</translation>
    </message>
    <message id="shoot_gun_2_text">
        <source>LMG pattern</source>
        <translation>LMG-Muster</translation>
    </message>
    <message id="shoot_gun_3_text">
        <source>Marksman pattern</source>
        <translation>DMR-Muster</translation>
    </message>
    <message id="shoot_pause_text">
        <source>Pause (ms)</source>
        <translation>Pause (ms)</translation>
    </message>
    <message id="shoot_shot_text">
        <source>Shot</source>
        <translation>Schuss</translation>
    </message>
    <message id="shoot_title_text">
        <source>Recoil tables</source>
        <translation>Rückstoßtabellen</translation>
    </message>
    <message id="shoot_write_failed_text">
        <source>The recoil tables could not be written to the mouse.</source>
        <translation>Die Rückstoßtabellen konnten nicht in die Maus geschrieben werden.</translation>
    </message>
    <message id="shoot_write_text">
        <source>Write to mouse</source>
        <translation>In die Maus schreiben</translation>
    </message>
    <message id="show_window">
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message id="Sides">
        <source>Sides</source>
        <translation>Seiten</translation>
    </message>
    <message id="skin_colours_text">
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message id="skin_custom_text">
        <source>Own image…</source>
        <translation>Eigenes Bild …</translation>
    </message>
    <message id="skin_images_text">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="skin_reset_text">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="skin_tip_text">
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="sleep_after_text">
        <source>Sleep after</source>
        <translation>Ruhezustand nach</translation>
    </message>
    <message id="Snake">
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message id="soft_mp_device_name_text">
        <source>Mouse pad</source>
        <translation>Mauspad</translation>
    </message>
    <message id="software_rev_text">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="Spectrum">
        <source>Spectrum</source>
        <translation>Farbspektrum</translation>
    </message>
    <message id="speed_text">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="Spiral">
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message id="Stars">
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message id="Steady">
        <source>Steady</source>
        <translation>Dauerlicht</translation>
    </message>
    <message id="sub_mode_text">
        <source>Sub-mode</source>
        <translation>Untermodus</translation>
    </message>
    <message id="synchro_tip_text">
        <source>Synchronise lighting with the other devices</source>
        <translation>Beleuchtung mit den anderen Geräten abgleichen</translation>
    </message>
    <message id="system_power">
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message id="system_sleep">
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message id="system_tab_text">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="system_wake_up">
        <source>Wake up</source>
        <translation>Aufwecken</translation>
    </message>
    <message id="tips_text">
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message id="Trail">
        <source>Trail</source>
        <translation>Leuchtspur</translation>
    </message>
    <message id="unknow_device_name_text">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="update_confirm_text">
        <source>The chosen updates are downloaded and installed. Keep the devices connected until they are done.</source>
        <translation>Die gewählten Aktualisierungen werden heruntergeladen und installiert. Lassen Sie die Geräte bis zum Ende verbunden.</translation>
    </message>
    <message id="update_failed_text">
        <source>Update failed!</source>
        <translation>Aktualisierung fehlgeschlagen!</translation>
    </message>
    <message id="update_now_text">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="update_page_text">
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message id="UpdateFailText">
        <source>Update failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="UpdateIngText">
        <source>Updating</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message id="UpdateNotConfiguredText">
        <source>Updates are not configured (zintorctl update service URL sets the service)</source>
        <translation>Aktualisierungen sind nicht eingerichtet (zintorctl update service URL legt den Dienst fest)</translation>
    </message>
    <message id="UpdateOkText">
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message id="Wave">
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message id="web_refresh">
        <source>Browser refresh</source>
        <translation>Browser aktualisieren</translation>
    </message>
    <message id="web_search">
        <source>Browser search</source>
        <translation>Browser-Suche</translation>
    </message>
    <message id="web_text">
        <source>Browser home</source>
        <translation>Browser-Startseite</translation>
    </message>
    <message id="wed_back">
        <source>Browser back</source>
        <translation>Browser zurück</translation>
    </message>
    <message id="wed_favorite">
        <source>Browser favourites</source>
        <translation>Browser-Favoriten</translation>
    </message>
    <message id="wed_forward">
        <source>Browser forward</source>
        <translation>Browser vorwärts</translation>
    </message>
    <message id="wed_stop">
        <source>Browser stop</source>
        <translation>Browser stoppen</translation>
    </message>
    <message id="Wheel">
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message id="wheel_lines_text">
        <source>Lines per wheel step</source>
        <translation>Zeilen pro Radschritt</translation>
    </message>
    <message id="wheel_page_text">
        <source>One page per wheel step</source>
        <translation>Eine Seite pro Radschritt</translation>
    </message>
    <message id="win_key_text">
        <source>Windows key lock</source>
        <translation>Windows-Taste sperren</translation>
    </message>
    <message id="wired_text">
        <source>Wired</source>
        <translation>Kabel</translation>
    </message>
    <message id="wireless_text">
        <source>Wireless</source>
        <translation>Funk</translation>
    </message>
    <message id="hs_sound_tab_text">
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message id="hs_voice_tab_text">
        <source>Voice changer</source>
        <translation>Stimmverzerrer</translation>
    </message>
    <message id="hs_about_text">
        <source>USB headset</source>
        <translation>USB-Headset</translation>
    </message>
    <message id="hs_no_keys_text">
        <source>The headset has no buttons, macros or sensor settings: its sound and voice changer are on the tabs below its picture, its lighting on the Lighting tab.</source>
        <translation>Das Headset hat keine Tasten, Makros oder Sensoreinstellungen: Klang und Stimmverzerrer finden Sie auf den Registerkarten unter seinem Bild, die Beleuchtung auf der Registerkarte Beleuchtung.</translation>
    </message>
    <message id="hs_mic_text">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="hs_monitor_text">
        <source>Monitoring</source>
        <translation>Mithören</translation>
    </message>
    <message id="hs_eq_text">
        <source>Equaliser</source>
        <translation>Equalizer</translation>
    </message>
    <message id="hs_eq_curve_1_text">
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message id="hs_eq_curve_2_text">
        <source>Deep V</source>
        <translation>Tiefes V</translation>
    </message>
    <message id="hs_eq_curve_3_text">
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message id="hs_eq_curve_4_text">
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message id="hs_eq_curve_5_text">
        <source>Flat</source>
        <translation>Linear</translation>
    </message>
    <message id="hs_eq_curve_6_text">
        <source>Punch</source>
        <translation>Druck</translation>
    </message>
    <message id="hs_eq_curve_7_text">
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message id="hs_eq_curve_8_text">
        <source>Bright</source>
        <translation>Hell</translation>
    </message>
    <message id="hs_eq_curve_9_text">
        <source>Crisp</source>
        <translation>Klar</translation>
    </message>
    <message id="hs_eq_curve_10_text">
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message id="hs_eq_curve_11_text">
        <source>Bass+</source>
        <translation>Bass+</translation>
    </message>
    <message id="hs_eq_curve_12_text">
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message id="hs_eq_curve_13_text">
        <source>Own</source>
        <translation>Eigene</translation>
    </message>
    <message id="hs_eq_name_tip_text">
        <source>Name of a new curve; empty saves over the chosen one</source>
        <translation>Name einer neuen Kurve; leer überschreibt die gewählte</translation>
    </message>
    <message id="hs_eq_save_text">
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message id="hs_eq_delete_text">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="hs_eq_name_taken_text">
        <source>A curve of this name exists already.</source>
        <translation>Eine Kurve dieses Namens gibt es schon.</translation>
    </message>
    <message id="hs_eq_full_text">
        <source>Twenty curves are kept at most: delete one first.</source>
        <translation>Höchstens zwanzig Kurven werden behalten: Löschen Sie zuerst eine.</translation>
    </message>
    <message id="hs_eq_name_needed_text">
        <source>Give the new curve a name, or choose the curve to save over.</source>
        <translation>Geben Sie der neuen Kurve einen Namen oder wählen Sie die Kurve, die überschrieben wird.</translation>
    </message>
    <message id="hs_audio_unavailable_text">
        <source>The sound settings are kept in the profile but do not reach the headset:</source>
        <translation>Die Klangeinstellungen bleiben im Profil, erreichen das Headset aber nicht:</translation>
    </message>
    <message id="hs_eq_stored_only_text">
        <source>The equaliser is kept in the profile; this system's sound does not pass through it.</source>
        <translation>Der Equalizer bleibt im Profil; der Klang dieses Systems läuft nicht durch ihn.</translation>
    </message>
    <message id="hs_stored_only_text">
        <source>The voice changer is kept in the profile only: on this system nothing reaches the headset's sound chip.</source>
        <translation>Der Stimmverzerrer wird nur im Profil gespeichert: Auf diesem System erreicht nichts den Klangchip des Headsets.</translation>
    </message>
    <message id="hs_voice_enable_text">
        <source>Voice changer on</source>
        <translation>Stimmverzerrer an</translation>
    </message>
    <message id="hs_voice_effect_text">
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message id="hs_voice_effect_1_text">
        <source>Deep</source>
        <translation>Tief</translation>
    </message>
    <message id="hs_voice_effect_2_text">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="hs_voice_effect_3_text">
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message id="hs_voice_effect_4_text">
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
</context>
</TS>
