<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The program's texts in one language. Each message is a text key (its id)
     and its text; the first language's text is the source the others translate.
     Add a key to every language's file; the text table test names what is missing.
     Open in Qt Linguist, or edit by hand; lrelease compiles it at build time. -->
<TS version="2.1" language="zh_CN" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="Key_Set">
        <source>Set to:</source>
        <translation>设置为：</translation>
    </message>
    <message id="Repeat_Delay_Time">
        <source>Repeat delay: </source>
        <translation>重复延迟：</translation>
    </message>
    <message id="Repeat_input_text">
        <source>Hold a key here to try the repeat</source>
        <translation>在此按住按键测试重复</translation>
    </message>
    <message id="about_licence_fonts_text">
        <source>Fonts: Noto (SIL Open Font License 1.1), Droid Sans Fallback (Apache License 2.0), DejaVu (Bitstream Vera licence)</source>
        <translation>字体：Noto（SIL 开放字体许可证 1.1）、Droid Sans Fallback（Apache 许可证 2.0）、DejaVu（Bitstream Vera 许可证）</translation>
    </message>
    <message id="about_licence_jsoncpp_text">
        <source>JsonCpp: MIT licence / public domain</source>
        <translation>JsonCpp：MIT 许可证 / 公有领域</translation>
    </message>
    <message id="about_licence_program_text">
        <source>Zintor's own licence is in /usr/share/doc/zintor/copyright.</source>
        <translation>Zintor 本身的许可证见 /usr/share/doc/zintor/copyright。</translation>
    </message>
    <message id="about_licence_qt_text">
        <source>Qt 6: GNU Lesser General Public License, version 3</source>
        <translation>Qt 6：GNU 宽通用公共许可证第 3 版</translation>
    </message>
    <message id="about_licences_text">
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message id="about_summary_text">
        <source>Configures the mouse, keyboard, mouse pad and headset of the Pyrel family.</source>
        <translation>配置 Pyrel 系列的鼠标、键盘、鼠标垫和耳机。</translation>
    </message>
    <message id="about_tab_text">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="about_text">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="about_title_text">
        <source>About Pyrel Device</source>
        <translation>关于 Pyrel Device</translation>
    </message>
    <message id="all_lit_text">
        <source>All lit</source>
        <translation>全部点亮</translation>
    </message>
    <message id="all_off_text">
        <source>All off</source>
        <translation>全部熄灭</translation>
    </message>
    <message id="angle_snapping_text">
        <source>Angle snapping</source>
        <translation>直线修正</translation>
    </message>
    <message id="Audio reactive">
        <source>Audio reactive</source>
        <translation>音乐律动</translation>
    </message>
    <message id="Audio spectrum">
        <source>Audio spectrum</source>
        <translation>音频频谱</translation>
    </message>
    <message id="audio_background_text">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="audio_foreground_text">
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
    <message id="audio_mode_bars_text">
        <source>Level bars</source>
        <translation>电平条</translation>
    </message>
    <message id="audio_mode_pulse_text">
        <source>Pulse</source>
        <translation>脉冲</translation>
    </message>
    <message id="audio_mode_rainbow_text">
        <source>Rainbow (own colours)</source>
        <translation>彩虹（自带颜色）</translation>
    </message>
    <message id="audio_mode_text">
        <source>Audio mode</source>
        <translation>音频模式</translation>
    </message>
    <message id="Aurora">
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message id="audio_mode_wave_text">
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message id="audio_no_background_text">
        <source>No background</source>
        <translation>无背景</translation>
    </message>
    <message id="audio_style_1_text">
        <source>Style 1</source>
        <translation>风格 1</translation>
    </message>
    <message id="audio_style_2_text">
        <source>Style 2</source>
        <translation>风格 2</translation>
    </message>
    <message id="audio_style_3_text">
        <source>Style 3</source>
        <translation>风格 3</translation>
    </message>
    <message id="audio_style_4_text">
        <source>Style 4</source>
        <translation>风格 4</translation>
    </message>
    <message id="audio_styles_text">
        <source>Styles…</source>
        <translation>风格…</translation>
    </message>
    <message id="audio_styles_title_text">
        <source>Audio lighting styles</source>
        <translation>音频灯效风格</translation>
    </message>
    <message id="autostart_text">
        <source>Start Zintor in the tray when I log in</source>
        <translation>登录时在托盘中启动 Zintor</translation>
    </message>
    <message id="Breathing">
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message id="brightness_text">
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message id="buttons_text">
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message id="cancel_text">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="charging_text">
        <source>Charging</source>
        <translation>充电中</translation>
    </message>
    <message id="close_text">
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message id="close_window_text">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="Colour fade">
        <source>Colour fade</source>
        <translation>渐变</translation>
    </message>
    <message id="confirm_text">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="Cross">
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message id="custem_copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="custem_cut">
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message id="custem_find">
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message id="custem_magnify">
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message id="custem_narrow">
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message id="custem_new">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="custem_open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="custem_paste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="custem_save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="custem_select_all">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="custem_undo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="Custom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="Custom sequence">
        <source>Custom sequence</source>
        <translation>自定义序列</translation>
    </message>
    <message id="debounce_text">
        <source>Debounce</source>
        <translation>消抖</translation>
    </message>
    <message id="deep_sleep_hint_text">
        <source>Deep sleep saves the battery through the receiver.</source>
        <translation>深度睡眠可在使用接收器时节省电量。</translation>
    </message>
    <message id="deep_sleep_text">
        <source>Deep sleep</source>
        <translation>深度睡眠</translation>
    </message>
    <message id="device_tishi_text">
        <source>Click a button of the mouse to change what it does.</source>
        <translation>点击鼠标上的按键即可更改其功能。</translation>
    </message>
    <message id="double_click_speed_text">
        <source>Double-click speed</source>
        <translation>双击速度</translation>
    </message>
    <message id="DownloadIngText">
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message id="DownloadOkText">
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message id="DownloadWaitText">
        <source>Waiting to download</source>
        <translation>等待下载</translation>
    </message>
    <message id="dpi_stages_text">
        <source>DPI stages</source>
        <translation>DPI 档位</translation>
    </message>
    <message id="Ear cups">
        <source>Ear cups</source>
        <translation>耳罩</translation>
    </message>
    <message id="Edge">
        <source>Edge</source>
        <translation>边缘</translation>
    </message>
    <message id="Effect 6">
        <source>Effect 6</source>
        <translation>灯效 6</translation>
    </message>
    <message id="Effect 7">
        <source>Effect 7</source>
        <translation>灯效 7</translation>
    </message>
    <message id="exit_text">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="Falling wave">
        <source>Falling wave</source>
        <translation>下落波浪</translation>
    </message>
    <message id="Fireworks">
        <source>Fireworks</source>
        <translation>烟花</translation>
    </message>
    <message id="Fixed effects">
        <source>Fixed effects</source>
        <translation>固定灯效</translation>
    </message>
    <message id="fixed_range_dpi_text">
        <source>Fixed-range DPI</source>
        <translation>固定范围 DPI</translation>
    </message>
    <message id="Flashing">
        <source>Flashing</source>
        <translation>闪烁</translation>
    </message>
    <message id="Flowers">
        <source>Flowers</source>
        <translation>花开</translation>
    </message>
    <message id="Four-colour breathing">
        <source>Four-colour breathing</source>
        <translation>四色呼吸</translation>
    </message>
    <message id="Four-colour flashing">
        <source>Four-colour flashing</source>
        <translation>四色闪烁</translation>
    </message>
    <message id="GetUpdateInfoText">
        <source>Asking the update service…</source>
        <translation>正在查询更新服务…</translation>
    </message>
    <message id="Group ripple">
        <source>Group ripple</source>
        <translation>群组涟漪</translation>
    </message>
    <message id="gun_1_txt">
        <source>Recoil table 1</source>
        <translation>压枪表 1</translation>
    </message>
    <message id="gun_2_txt">
        <source>Recoil table 2</source>
        <translation>压枪表 2</translation>
    </message>
    <message id="gun_3_txt">
        <source>Recoil table 3</source>
        <translation>压枪表 3</translation>
    </message>
    <message id="gun_4_txt">
        <source>Recoil table 4</source>
        <translation>压枪表 4</translation>
    </message>
    <message id="hard_mp_device_name_text">
        <source>Mouse pad</source>
        <translation>鼠标垫</translation>
    </message>
    <message id="HaveUpdateInfoText">
        <source>Updates are available</source>
        <translation>有可用的更新</translation>
    </message>
    <message id="hd_device_name_text">
        <source>Headset</source>
        <translation>耳机</translation>
    </message>
    <message id="high_text">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="homepage_text">
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message id="hub_device_name_text">
        <source>Hub</source>
        <translation>扩展坞</translation>
    </message>
    <message id="ISUpdateINGText">
        <source>Updating…</source>
        <translation>正在更新…</translation>
    </message>
    <message id="kb_device_name_text">
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message id="key_response_text">
        <source>Key response</source>
        <translation>按键响应</translation>
    </message>
    <message id="keyboard_6key_text">
        <source>Six-key mode</source>
        <translation>六键模式</translation>
    </message>
    <message id="keyboard_about_text">
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message id="keyboard_custom_group_text">
        <source>Custom group</source>
        <translation>自定义组</translation>
    </message>
    <message id="keyboard_fixed_colour_text">
        <source>Colour</source>
        <translation>颜色</translation>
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
        <translation>菜单</translation>
    </message>
    <message id="keyboard_key_B">
        <source>B</source>
        <translation>B</translation>
    </message>
    <message id="keyboard_key_BackSpace">
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message id="keyboard_key_Browaer Home">
        <source>Browser home</source>
        <translation>浏览器主页</translation>
    </message>
    <message id="keyboard_key_Browser Back">
        <source>Browser back</source>
        <translation>浏览器后退</translation>
    </message>
    <message id="keyboard_key_Browser Favorites">
        <source>Browser favourites</source>
        <translation>浏览器收藏夹</translation>
    </message>
    <message id="keyboard_key_Browser ForWard">
        <source>Browser forward</source>
        <translation>浏览器前进</translation>
    </message>
    <message id="keyboard_key_Browser Refresh">
        <source>Browser refresh</source>
        <translation>浏览器刷新</translation>
    </message>
    <message id="keyboard_key_Browser Search">
        <source>Browser search</source>
        <translation>浏览器搜索</translation>
    </message>
    <message id="keyboard_key_C">
        <source>C</source>
        <translation>C</translation>
    </message>
    <message id="keyboard_key_Caplk">
        <source>Caps Lock</source>
        <translation>大写锁定</translation>
    </message>
    <message id="keyboard_key_COLOR">
        <source>Lighting switch</source>
        <translation>灯光切换</translation>
    </message>
    <message id="keyboard_key_Computer">
        <source>Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message id="keyboard_key_D">
        <source>D</source>
        <translation>D</translation>
    </message>
    <message id="keyboard_key_Decimal">
        <source>Num .</source>
        <translation>小键盘 .</translation>
    </message>
    <message id="keyboard_key_Delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="keyboard_key_Down">
        <source>Down arrow</source>
        <translation>下方向键</translation>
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
        <translation>回车</translation>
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
        <translation>游戏模式</translation>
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
        <translation>小键盘 , (JIS)</translation>
    </message>
    <message id="keyboard_key_K131">
        <source>Muhenkan (JIS)</source>
        <translation>无变换 (JIS)</translation>
    </message>
    <message id="keyboard_key_K132">
        <source>Henkan (JIS)</source>
        <translation>变换 (JIS)</translation>
    </message>
    <message id="keyboard_key_K133">
        <source>Katakana/Hiragana (JIS)</source>
        <translation>片假名/平假名 (JIS)</translation>
    </message>
    <message id="keyboard_key_K14">
        <source>Yen (JIS)</source>
        <translation>日元 (JIS)</translation>
    </message>
    <message id="keyboard_key_K150">
        <source>Hangul/English</source>
        <translation>韩/英</translation>
    </message>
    <message id="keyboard_key_K151">
        <source>Hanja</source>
        <translation>汉字</translation>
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
        <translation>左 Alt</translation>
    </message>
    <message id="keyboard_key_Launch App2">
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message id="keyboard_key_Launch Mail">
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message id="keyboard_key_Launch Media Select">
        <source>Media player</source>
        <translation>媒体播放器</translation>
    </message>
    <message id="keyboard_key_LCtrl">
        <source>Left Ctrl</source>
        <translation>左 Ctrl</translation>
    </message>
    <message id="keyboard_key_Left">
        <source>Left arrow</source>
        <translation>左方向键</translation>
    </message>
    <message id="keyboard_key_LShift">
        <source>Left Shift</source>
        <translation>左 Shift</translation>
    </message>
    <message id="keyboard_key_LWin">
        <source>Left Super</source>
        <translation>左 Super</translation>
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
        <translation>下一曲</translation>
    </message>
    <message id="keyboard_key_Media Play Pause">
        <source>Play/pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message id="keyboard_key_Media Prev Track">
        <source>Previous track</source>
        <translation>上一曲</translation>
    </message>
    <message id="keyboard_key_Media Stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="keyboard_key_N">
        <source>N</source>
        <translation>N</translation>
    </message>
    <message id="keyboard_key_Num *">
        <source>Num *</source>
        <translation>小键盘 *</translation>
    </message>
    <message id="keyboard_key_Num +">
        <source>Num +</source>
        <translation>小键盘 +</translation>
    </message>
    <message id="keyboard_key_Num -">
        <source>Num -</source>
        <translation>小键盘 -</translation>
    </message>
    <message id="keyboard_key_Num /">
        <source>Num /</source>
        <translation>小键盘 /</translation>
    </message>
    <message id="keyboard_key_Num 0">
        <source>Num 0</source>
        <translation>小键盘 0</translation>
    </message>
    <message id="keyboard_key_Num 1">
        <source>Num 1</source>
        <translation>小键盘 1</translation>
    </message>
    <message id="keyboard_key_Num 2">
        <source>Num 2</source>
        <translation>小键盘 2</translation>
    </message>
    <message id="keyboard_key_Num 3">
        <source>Num 3</source>
        <translation>小键盘 3</translation>
    </message>
    <message id="keyboard_key_Num 4">
        <source>Num 4</source>
        <translation>小键盘 4</translation>
    </message>
    <message id="keyboard_key_Num 5">
        <source>Num 5</source>
        <translation>小键盘 5</translation>
    </message>
    <message id="keyboard_key_Num 6">
        <source>Num 6</source>
        <translation>小键盘 6</translation>
    </message>
    <message id="keyboard_key_Num 7">
        <source>Num 7</source>
        <translation>小键盘 7</translation>
    </message>
    <message id="keyboard_key_Num 8">
        <source>Num 8</source>
        <translation>小键盘 8</translation>
    </message>
    <message id="keyboard_key_Num 9">
        <source>Num 9</source>
        <translation>小键盘 9</translation>
    </message>
    <message id="keyboard_key_Num Enter">
        <source>Num Enter</source>
        <translation>小键盘回车</translation>
    </message>
    <message id="keyboard_key_Num Lock">
        <source>Num Lock</source>
        <translation>数字锁定</translation>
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
        <translation>电源</translation>
    </message>
    <message id="keyboard_key_Print Scr">
        <source>Print Screen</source>
        <translation>截屏</translation>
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
        <translation>右 Alt</translation>
    </message>
    <message id="keyboard_key_RCtrl">
        <source>Right Ctrl</source>
        <translation>右 Ctrl</translation>
    </message>
    <message id="keyboard_key_Right">
        <source>Right arrow</source>
        <translation>右方向键</translation>
    </message>
    <message id="keyboard_key_RShift">
        <source>Right Shift</source>
        <translation>右 Shift</translation>
    </message>
    <message id="keyboard_key_RWin">
        <source>Right Super</source>
        <translation>右 Super</translation>
    </message>
    <message id="keyboard_key_S">
        <source>S</source>
        <translation>S</translation>
    </message>
    <message id="keyboard_key_Scroll Lock">
        <source>Scroll Lock</source>
        <translation>滚动锁定</translation>
    </message>
    <message id="keyboard_key_Sleep">
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message id="keyboard_key_Space">
        <source>Space</source>
        <translation>空格</translation>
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
        <translation>上方向键</translation>
    </message>
    <message id="keyboard_key_V">
        <source>V</source>
        <translation>V</translation>
    </message>
    <message id="keyboard_key_Volume Down">
        <source>Volume down</source>
        <translation>音量 -</translation>
    </message>
    <message id="keyboard_key_Volume Mute">
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message id="keyboard_key_Volume Up">
        <source>Volume up</source>
        <translation>音量 +</translation>
    </message>
    <message id="keyboard_key_W">
        <source>W</source>
        <translation>W</translation>
    </message>
    <message id="keyboard_key_Wakeup">
        <source>Wake up</source>
        <translation>唤醒</translation>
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
        <translation>按键</translation>
    </message>
    <message id="keyboard_keys_elsewhere_text">
        <source>The keyboard's buttons and macros are not set in this window yet.</source>
        <translation>此窗口暂不能设置键盘的按键和宏。</translation>
    </message>
    <message id="keyboard_repeat_delay_text">
        <source>Key repeat delay</source>
        <translation>按键重复延迟</translation>
    </message>
    <message id="keyboard_repeat_rate_text">
        <source>Key repeat rate</source>
        <translation>按键重复速度</translation>
    </message>
    <message id="keyboard_settings_text">
        <source>Keyboard settings</source>
        <translation>键盘设置</translation>
    </message>
    <message id="keyboard_tishi_text">
        <source>In the custom lighting mode, click a key to paint it with the chosen colour.</source>
        <translation>在自定义灯效模式下，点击按键即可用所选颜色为其着色。</translation>
    </message>
    <message id="keyboard_wflag_text">
        <source>W key option</source>
        <translation>W 键选项</translation>
    </message>
    <message id="keyboard_winlock_text">
        <source>Windows key lock</source>
        <translation>锁定 Windows 键</translation>
    </message>
    <message id="keys_tab_text">
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message id="keyset_apply_text">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="keyset_count_text">
        <source>Count</source>
        <translation>次数</translation>
    </message>
    <message id="keyset_default_hint_text">
        <source>The button does what it does out of the box.</source>
        <translation>按键恢复出厂功能。</translation>
    </message>
    <message id="keyset_default_text">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="keyset_delay_text">
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message id="keyset_fn_combo_text">
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message id="keyset_fn_default_text">
        <source>Default function</source>
        <translation>默认功能</translation>
    </message>
    <message id="keyset_fn_dpi_text">
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message id="keyset_fn_fire_text">
        <source>Fire key</source>
        <translation>连发键</translation>
    </message>
    <message id="keyset_fn_gun_text">
        <source>Recoil table</source>
        <translation>压枪表</translation>
    </message>
    <message id="keyset_fn_keyboard_text">
        <source>Keyboard key</source>
        <translation>键盘按键</translation>
    </message>
    <message id="keyset_fn_macro_text">
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message id="keyset_fn_media_text">
        <source>Media</source>
        <translation>多媒体</translation>
    </message>
    <message id="keyset_fn_mouse_text">
        <source>Mouse button</source>
        <translation>鼠标按键</translation>
    </message>
    <message id="keyset_fn_swing_text">
        <source>Horizontal scroll</source>
        <translation>水平滚动</translation>
    </message>
    <message id="keyset_fn_system_text">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="keyset_fn_wheel_text">
        <source>Vertical scroll</source>
        <translation>垂直滚动</translation>
    </message>
    <message id="keyset_interval_text">
        <source>Interval (ms)</source>
        <translation>间隔（毫秒）</translation>
    </message>
    <message id="keyset_repeat_count_text">
        <source>Repeat a number of times</source>
        <translation>重复指定次数</translation>
    </message>
    <message id="keyset_repeat_held_text">
        <source>Repeat while held</source>
        <translation>按住时重复</translation>
    </message>
    <message id="keyset_repeat_once_text">
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message id="keyset_repeat_release_text">
        <source>Play on release</source>
        <translation>松开时播放</translation>
    </message>
    <message id="keyset_repeat_toggle_text">
        <source>Repeat until pressed again</source>
        <translation>重复直到再次按下</translation>
    </message>
    <message id="keyset_revert_text">
        <source>Revert</source>
        <translation>还原</translation>
    </message>
    <message id="keyset_shots_text">
        <source>Shots</source>
        <translation>发数</translation>
    </message>
    <message id="keyset_speed_text">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="keyset_times_text">
        <source>times</source>
        <translation>次</translation>
    </message>
    <message id="keyset_write_text">
        <source>Write</source>
        <translation>写入</translation>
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
        <translation>激光</translation>
    </message>
    <message id="LessUpdateText">
        <source>Not checked</source>
        <translation>未检查</translation>
    </message>
    <message id="lift_off_distance_text">
        <source>Lift-off distance</source>
        <translation>静默高度</translation>
    </message>
    <message id="lift_off_sensor_text">
        <source>Lift-off sensor</source>
        <translation>抬起传感器</translation>
    </message>
    <message id="Light_Set">
        <source>Lighting</source>
        <translation>灯光设置</translation>
    </message>
    <message id="light_set_anticlockwise_text">
        <source>Anticlockwise</source>
        <translation>逆时针</translation>
    </message>
    <message id="light_set_clockwise_text">
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message id="light_set_down_to_up_text">
        <source>Bottom to top</source>
        <translation>从下到上</translation>
    </message>
    <message id="light_set_inside_to_outside_text">
        <source>Inside out</source>
        <translation>从内到外</translation>
    </message>
    <message id="light_set_left_to_right_text">
        <source>Left to right</source>
        <translation>从左到右</translation>
    </message>
    <message id="light_set_outside_to_inside_text">
        <source>Outside in</source>
        <translation>从外到内</translation>
    </message>
    <message id="light_set_right_to_left_text">
        <source>Right to left</source>
        <translation>从右到左</translation>
    </message>
    <message id="light_set_up_to_down_text">
        <source>Top to bottom</source>
        <translation>从上到下</translation>
    </message>
    <message id="lighting_effect_text">
        <source>Lighting effect</source>
        <translation>灯效</translation>
    </message>
    <message id="lighting_tab_text">
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message id="Logo">
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message id="low_text">
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message id="macro_bottom_text">
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message id="macro_bottom_tip_text">
        <source>Move the selected event to the bottom</source>
        <translation>将所选事件移到底部</translation>
    </message>
    <message id="macro_clear_text">
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message id="macro_clear_tip_text">
        <source>Remove every event</source>
        <translation>移除所有事件</translation>
    </message>
    <message id="macro_click_text">
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message id="macro_delete_text">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="macro_delete_tip_text">
        <source>Delete the selected macro</source>
        <translation>删除所选的宏</translation>
    </message>
    <message id="macro_down_text">
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message id="macro_export_text">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="macro_export_tip_text">
        <source>Write the selected macro to a .mac file</source>
        <translation>将所选的宏写入 .mac 文件</translation>
    </message>
    <message id="macro_fixed_pause_text">
        <source>Fixed pause</source>
        <translation>固定间隔</translation>
    </message>
    <message id="macro_import_text">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="macro_import_tip_text">
        <source>Add a macro from a .mac file</source>
        <translation>从 .mac 文件添加宏</translation>
    </message>
    <message id="macro_insert_move_text">
        <source>Insert a move</source>
        <translation>插入移动</translation>
    </message>
    <message id="macro_left_text">
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message id="macro_move_down_text">
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message id="macro_move_down_tip_text">
        <source>Move the selected event down</source>
        <translation>将所选事件下移</translation>
    </message>
    <message id="macro_move_up_text">
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message id="macro_move_up_tip_text">
        <source>Move the selected event up</source>
        <translation>将所选事件上移</translation>
    </message>
    <message id="macro_new_text">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="macro_new_tip_text">
        <source>Make a new macro</source>
        <translation>新建一个宏</translation>
    </message>
    <message id="macro_pauses_fixed_text">
        <source>With the fixed pause</source>
        <translation>使用固定间隔</translation>
    </message>
    <message id="macro_pauses_none_text">
        <source>Without pauses</source>
        <translation>无间隔</translation>
    </message>
    <message id="macro_pauses_played_text">
        <source>With the pauses as played</source>
        <translation>保留实际间隔</translation>
    </message>
    <message id="macro_record_after_text">
        <source>Record after this event</source>
        <translation>在此事件之后录制</translation>
    </message>
    <message id="macro_record_before_text">
        <source>Record before this event</source>
        <translation>在此事件之前录制</translation>
    </message>
    <message id="macro_record_text">
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message id="macro_record_tip_text">
        <source>Record keys and mouse buttons, from any window</source>
        <translation>录制任意窗口中的按键和鼠标按键</translation>
    </message>
    <message id="macro_remove_text">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="macro_remove_tip_text">
        <source>Remove the selected event</source>
        <translation>移除所选事件</translation>
    </message>
    <message id="macro_rename_text">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="macro_rename_tip_text">
        <source>Give the macro the name in the edit above</source>
        <translation>使用上方输入框中的名称命名此宏</translation>
    </message>
    <message id="macro_replace_event_text">
        <source>Replace this event with the next key or button</source>
        <translation>用下一个按键替换此事件</translation>
    </message>
    <message id="macro_revert_text">
        <source>Revert</source>
        <translation>还原</translation>
    </message>
    <message id="macro_revert_tip_text">
        <source>Show the macro as last saved</source>
        <translation>显示上次保存的宏</translation>
    </message>
    <message id="macro_right_text">
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message id="macro_save_text">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="macro_stop_text">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="macro_tab_text">
        <source>Macros</source>
        <translation>宏</translation>
    </message>
    <message id="macro_title_text">
        <source>Macros</source>
        <translation>宏</translation>
    </message>
    <message id="macro_top_text">
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message id="macro_top_tip_text">
        <source>Move the selected event to the top</source>
        <translation>将所选事件移到顶部</translation>
    </message>
    <message id="macro_up_text">
        <source>Release</source>
        <translation>松开</translation>
    </message>
    <message id="media_calc">
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message id="media_mail">
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message id="media_mute">
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message id="media_mypc">
        <source>Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message id="media_next">
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message id="media_play">
        <source>Play/pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message id="media_prev">
        <source>Previous track</source>
        <translation>上一曲</translation>
    </message>
    <message id="media_stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="media_text">
        <source>Media player</source>
        <translation>媒体播放器</translation>
    </message>
    <message id="media_vol_add">
        <source>Volume up</source>
        <translation>音量 +</translation>
    </message>
    <message id="media_vol_sub">
        <source>Volume down</source>
        <translation>音量 -</translation>
    </message>
    <message id="menu_about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="menu_exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="menu_settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="message_text_16">
        <source>The macros the buttons use do not fit into the mouse: about %1 events too many. Shorten or unassign a macro; nothing was written.</source>
        <translation>按键使用的宏超出鼠标容量：约多出 %1 个事件。请缩短宏或取消分配；未写入任何内容。</translation>
    </message>
    <message id="message_text_17">
        <source>The macro holds 250 events or more; the mouse may not play all of them.</source>
        <translation>该宏包含 250 个或更多事件，鼠标可能无法全部播放。</translation>
    </message>
    <message id="message_text_22">
        <source>Reset this profile to the default settings?</source>
        <translation>将此配置文件恢复为默认设置？</translation>
    </message>
    <message id="message_text_25">
        <source>The name must not be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message id="message_text_26">
        <source>Copy this profile?</source>
        <translation>复制此配置文件？</translation>
    </message>
    <message id="message_text_27">
        <source>Add a new profile?</source>
        <translation>新建配置文件？</translation>
    </message>
    <message id="message_text_28">
        <source>Make a new macro?</source>
        <translation>新建宏？</translation>
    </message>
    <message id="message_text_29">
        <source>Delete this profile? This cannot be undone.</source>
        <translation>删除此配置文件？此操作无法撤销。</translation>
    </message>
    <message id="message_text_30">
        <source>The mouse's firmware is older than this program supports. Update it now? Cancel closes the program.</source>
        <translation>鼠标固件版本过旧，本程序不支持。现在更新吗？取消将关闭程序。</translation>
    </message>
    <message id="message_text_4">
        <source>Delete this macro? Buttons that play it go back to what they did before.</source>
        <translation>删除此宏？播放此宏的按键将恢复原来的功能。</translation>
    </message>
    <message id="message_text_5">
        <source>Another profile already has this name.</source>
        <translation>已有其他配置文件使用此名称。</translation>
    </message>
    <message id="message_text_6">
        <source>The last left button cannot be given another function: another button must click first.</source>
        <translation>不能更改最后一个左键的功能：请先让另一个按键执行左键单击。</translation>
    </message>
    <message id="message_text_7">
        <source>The keys could not be written to the mouse.</source>
        <translation>无法将按键写入鼠标。</translation>
    </message>
    <message id="message_title_text">
        <source>Pyrel Device</source>
        <translation>Pyrel Device</translation>
    </message>
    <message id="Meteor">
        <source>Meteor</source>
        <translation>流星</translation>
    </message>
    <message id="minimise_text">
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message id="motion_sync_text">
        <source>Motion sync</source>
        <translation>运动同步</translation>
    </message>
    <message id="mouse_about_text">
        <source>Tri-mode gaming mouse</source>
        <translation>三模游戏鼠标</translation>
    </message>
    <message id="mouse_cursor_text">
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message id="mouse_key_back">
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message id="mouse_key_down_Swing">
        <source>Wheel down</source>
        <translation>滚轮向下</translation>
    </message>
    <message id="mouse_key_DPI_add">
        <source>DPI up</source>
        <translation>DPI +</translation>
    </message>
    <message id="mouse_key_DPI_loop">
        <source>DPI cycle</source>
        <translation>DPI 循环</translation>
    </message>
    <message id="mouse_key_DPI_shift">
        <source>DPI shift</source>
        <translation>DPI 切换</translation>
    </message>
    <message id="mouse_key_DPI_sub">
        <source>DPI down</source>
        <translation>DPI -</translation>
    </message>
    <message id="mouse_key_fire_key">
        <source>Fire key</source>
        <translation>连发键</translation>
    </message>
    <message id="mouse_key_forward">
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message id="mouse_key_left">
        <source>Left button</source>
        <translation>左键</translation>
    </message>
    <message id="mouse_key_left_Swing">
        <source>Tilt left</source>
        <translation>滚轮左摆</translation>
    </message>
    <message id="mouse_key_M8_key">
        <source>Button 8</source>
        <translation>按键 8</translation>
    </message>
    <message id="mouse_key_middle">
        <source>Middle button</source>
        <translation>中键</translation>
    </message>
    <message id="mouse_key_report_loop">
        <source>Report rate cycle</source>
        <translation>回报率循环</translation>
    </message>
    <message id="mouse_key_right">
        <source>Right button</source>
        <translation>右键</translation>
    </message>
    <message id="mouse_key_right_Swing">
        <source>Tilt right</source>
        <translation>滚轮右摆</translation>
    </message>
    <message id="mouse_key_shortcut_key">
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message id="mouse_key_smart_key">
        <source>Smart key</source>
        <translation>智能键</translation>
    </message>
    <message id="mouse_key_up_Swing">
        <source>Wheel up</source>
        <translation>滚轮向上</translation>
    </message>
    <message id="mouse_move_to_down_text">
        <source>Move down</source>
        <translation>向下移动</translation>
    </message>
    <message id="mouse_move_to_left_text">
        <source>Move left</source>
        <translation>向左移动</translation>
    </message>
    <message id="mouse_move_to_right_text">
        <source>Move right</source>
        <translation>向右移动</translation>
    </message>
    <message id="mouse_move_to_up_text">
        <source>Move up</source>
        <translation>向上移动</translation>
    </message>
    <message id="mousepad_about_text">
        <source>Illuminated mouse pad</source>
        <translation>发光鼠标垫</translation>
    </message>
    <message id="mousepad_lighting_only_text">
        <source>The mouse pad has no buttons, macros or sensor settings: its lighting is on the Lighting tab.</source>
        <translation>鼠标垫没有按键、宏或传感器设置：其灯光在“灯光”选项卡中设置。</translation>
    </message>
    <message id="mousepad_tishi_text">
        <source>The pad's 15 lighting zones show its lighting effect.</source>
        <translation>鼠标垫的 15 个灯光区域显示其灯光效果。</translation>
    </message>
    <message id="ms_device_name_text">
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message id="NeedUpdateText">
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message id="Neon">
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message id="no_device_hint_text">
        <source>Plug in the mouse or its receiver; it shows up here by itself.</source>
        <translation>请插入鼠标或其接收器，设备会自动显示在这里。</translation>
    </message>
    <message id="no_device_text">
        <source>No device connected</source>
        <translation>未连接设备</translation>
    </message>
    <message id="None">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="NoUpdateInfoText">
        <source>The update service could not be reached</source>
        <translation>无法连接更新服务</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="off_text">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="on_text">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="Overall_Light_Set">
        <source>Effect: </source>
        <translation>整体灯效：</translation>
    </message>
    <message id="palette_collected_hint_text">
        <source>Choose an empty square, then a colour, to keep that colour here.</source>
        <translation>先选择一个空白格，再选择颜色，即可在此保存该颜色。</translation>
    </message>
    <message id="palette_collected_text">
        <source>My colours</source>
        <translation>我的颜色</translation>
    </message>
    <message id="palette_presets_text">
        <source>Preset colours</source>
        <translation>预设颜色</translation>
    </message>
    <message id="palette_title_text">
        <source>Choose a colour</source>
        <translation>选择颜色</translation>
    </message>
    <message id="performance_tab_text">
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message id="Phone_type_iphone">
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message id="Phone_type_no_device">
        <source>No phone</source>
        <translation>无手机</translation>
    </message>
    <message id="Phone_type_other">
        <source>Other phone</source>
        <translation>其他手机</translation>
    </message>
    <message id="Phone_type_samsung">
        <source>Samsung phone</source>
        <translation>三星手机</translation>
    </message>
    <message id="pointer_and_wheel_text">
        <source>Pointer and wheel (kept in the profile)</source>
        <translation>指针与滚轮（保存在配置文件中）</translation>
    </message>
    <message id="pointer_precision_text">
        <source>Enhance pointer precision</source>
        <translation>提高指针精确度</translation>
    </message>
    <message id="pointer_speed_text">
        <source>Pointer speed</source>
        <translation>指针速度</translation>
    </message>
    <message id="power_text">
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message id="profile_add_text">
        <source>Add</source>
        <translation>新建</translation>
    </message>
    <message id="profile_copy_text">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="profile_delete_text">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="profile_export_done_text">
        <source>The profile has been exported.</source>
        <translation>配置文件已导出。</translation>
    </message>
    <message id="profile_export_text">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="profile_import_text">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="profile_more_text">
        <source>More profile actions</source>
        <translation>更多配置文件操作</translation>
    </message>
    <message id="profile_reset_text">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="profile_save_text">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="Raindrops">
        <source>Raindrops</source>
        <translation>雨滴</translation>
    </message>
    <message id="Reactive">
        <source>Reactive</source>
        <translation>触发</translation>
    </message>
    <message id="Reactive wave">
        <source>Reactive wave</source>
        <translation>触发波浪</translation>
    </message>
    <message id="report_rate_text">
        <source>Report rate</source>
        <translation>回报率</translation>
    </message>
    <message id="Reserved">
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message id="Ripple">
        <source>Ripple</source>
        <translation>涟漪</translation>
    </message>
    <message id="Rising wave">
        <source>Rising wave</source>
        <translation>上升波浪</translation>
    </message>
    <message id="Rolling wave">
        <source>Rolling wave</source>
        <translation>滚动波浪</translation>
    </message>
    <message id="Rotation">
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message id="same_mode_text">
        <source>Same mode on all devices</source>
        <translation>所有设备同一模式</translation>
    </message>
    <message id="sample_note">
        <source>A sample of every control class.</source>
        <translation>每种控件类别的示例。</translation>
    </message>
    <message id="sample_title">
        <source>Every control</source>
        <translation>所有控件</translation>
    </message>
    <message id="sensor_text">
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message id="settings_title_text">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="seven_colours_text">
        <source>Seven colours</source>
        <translation>七彩</translation>
    </message>
    <message id="shoot_gun_0_text">
        <source>Rifle pattern</source>
        <translation>步枪弹道</translation>
    </message>
    <message id="shoot_gun_1_text">
        <source>SMG pattern</source>
        <translation>冲锋枪弹道</translation>
    </message>
    <message id="shoot_gun_2_text">
        <source>LMG pattern</source>
        <translation>轻机枪弹道</translation>
    </message>
    <message id="shoot_gun_3_text">
        <source>Marksman pattern</source>
        <translation>精确射手弹道</translation>
    </message>
    <message id="shoot_pause_text">
        <source>Pause (ms)</source>
        <translation>间隔（毫秒）</translation>
    </message>
    <message id="shoot_shot_text">
        <source>Shot</source>
        <translation>子弹</translation>
    </message>
    <message id="shoot_title_text">
        <source>Recoil tables</source>
        <translation>压枪表</translation>
    </message>
    <message id="shoot_write_failed_text">
        <source>The recoil tables could not be written to the mouse.</source>
        <translation>无法将压枪表写入鼠标。</translation>
    </message>
    <message id="shoot_write_text">
        <source>Write to mouse</source>
        <translation>写入鼠标</translation>
    </message>
    <message id="show_window">
        <source>Show window</source>
        <translation>显示窗口</translation>
    </message>
    <message id="Sides">
        <source>Sides</source>
        <translation>侧边</translation>
    </message>
    <message id="skin_colours_text">
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message id="skin_custom_text">
        <source>Own image…</source>
        <translation>自定义图片…</translation>
    </message>
    <message id="skin_images_text">
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message id="skin_reset_text">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="skin_tip_text">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="sleep_after_text">
        <source>Sleep after</source>
        <translation>休眠时间</translation>
    </message>
    <message id="Snake">
        <source>Snake</source>
        <translation>贪吃蛇</translation>
    </message>
    <message id="soft_mp_device_name_text">
        <source>Mouse pad</source>
        <translation>鼠标垫</translation>
    </message>
    <message id="software_rev_text">
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message id="Spectrum">
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message id="speed_text">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="Spiral">
        <source>Spiral</source>
        <translation>螺旋</translation>
    </message>
    <message id="Stars">
        <source>Stars</source>
        <translation>星光</translation>
    </message>
    <message id="Steady">
        <source>Steady</source>
        <translation>常亮</translation>
    </message>
    <message id="sub_mode_text">
        <source>Sub-mode</source>
        <translation>子模式</translation>
    </message>
    <message id="synchro_tip_text">
        <source>Synchronise lighting with the other devices</source>
        <translation>与其他设备同步灯光</translation>
    </message>
    <message id="system_power">
        <source>Power off</source>
        <translation>关机</translation>
    </message>
    <message id="system_sleep">
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message id="system_tab_text">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="system_wake_up">
        <source>Wake up</source>
        <translation>唤醒</translation>
    </message>
    <message id="tips_text">
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message id="Trail">
        <source>Trail</source>
        <translation>拖尾</translation>
    </message>
    <message id="unknow_device_name_text">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="update_confirm_text">
        <source>The chosen updates are downloaded and installed. Keep the devices connected until they are done.</source>
        <translation>将下载并安装所选更新。完成之前请保持设备连接。</translation>
    </message>
    <message id="update_failed_text">
        <source>Update failed!</source>
        <translation>更新失败！</translation>
    </message>
    <message id="update_now_text">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="update_page_text">
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message id="UpdateFailText">
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message id="UpdateIngText">
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message id="UpdateNotConfiguredText">
        <source>Updates are not configured (zintorctl update service URL sets the service)</source>
        <translation>未配置更新（用 zintorctl update service URL 设置更新服务）</translation>
    </message>
    <message id="UpdateOkText">
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message id="Wave">
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message id="web_refresh">
        <source>Browser refresh</source>
        <translation>浏览器刷新</translation>
    </message>
    <message id="web_search">
        <source>Browser search</source>
        <translation>浏览器搜索</translation>
    </message>
    <message id="web_text">
        <source>Browser home</source>
        <translation>浏览器主页</translation>
    </message>
    <message id="wed_back">
        <source>Browser back</source>
        <translation>浏览器后退</translation>
    </message>
    <message id="wed_favorite">
        <source>Browser favourites</source>
        <translation>浏览器收藏夹</translation>
    </message>
    <message id="wed_forward">
        <source>Browser forward</source>
        <translation>浏览器前进</translation>
    </message>
    <message id="wed_stop">
        <source>Browser stop</source>
        <translation>浏览器停止</translation>
    </message>
    <message id="Wheel">
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message id="wheel_lines_text">
        <source>Lines per wheel step</source>
        <translation>每次滚动的行数</translation>
    </message>
    <message id="wheel_page_text">
        <source>One page per wheel step</source>
        <translation>每次滚动一页</translation>
    </message>
    <message id="win_key_text">
        <source>Windows key lock</source>
        <translation>锁定 Win 键</translation>
    </message>
    <message id="wired_text">
        <source>Wired</source>
        <translation>有线</translation>
    </message>
    <message id="wireless_text">
        <source>Wireless</source>
        <translation>无线</translation>
    </message>
    <message id="hs_sound_tab_text">
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message id="hs_voice_tab_text">
        <source>Voice changer</source>
        <translation>变声器</translation>
    </message>
    <message id="hs_about_text">
        <source>USB headset</source>
        <translation>USB 耳机</translation>
    </message>
    <message id="hs_no_keys_text">
        <source>The headset has no buttons, macros or sensor settings: its sound and voice changer are on the tabs below its picture, its lighting on the Lighting tab.</source>
        <translation>耳机没有按键、宏或传感器设置：声音和变声器在其图片下方的选项卡中，灯光在“灯光”选项卡中。</translation>
    </message>
    <message id="hs_mic_text">
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message id="hs_monitor_text">
        <source>Monitoring</source>
        <translation>耳返</translation>
    </message>
    <message id="hs_eq_text">
        <source>Equaliser</source>
        <translation>均衡器</translation>
    </message>
    <message id="hs_eq_curve_1_text">
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message id="hs_eq_curve_2_text">
        <source>Deep V</source>
        <translation>深 V</translation>
    </message>
    <message id="hs_eq_curve_3_text">
        <source>Bass</source>
        <translation>低音</translation>
    </message>
    <message id="hs_eq_curve_4_text">
        <source>Treble</source>
        <translation>高音</translation>
    </message>
    <message id="hs_eq_curve_5_text">
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message id="hs_eq_curve_6_text">
        <source>Punch</source>
        <translation>冲击</translation>
    </message>
    <message id="hs_eq_curve_7_text">
        <source>Warm</source>
        <translation>温暖</translation>
    </message>
    <message id="hs_eq_curve_8_text">
        <source>Bright</source>
        <translation>明亮</translation>
    </message>
    <message id="hs_eq_curve_9_text">
        <source>Crisp</source>
        <translation>清脆</translation>
    </message>
    <message id="hs_eq_curve_10_text">
        <source>Voice</source>
        <translation>人声</translation>
    </message>
    <message id="hs_eq_curve_11_text">
        <source>Bass+</source>
        <translation>重低音</translation>
    </message>
    <message id="hs_eq_curve_12_text">
        <source>Steps</source>
        <translation>脚步</translation>
    </message>
    <message id="hs_eq_curve_13_text">
        <source>Own</source>
        <translation>自定义</translation>
    </message>
    <message id="hs_eq_name_tip_text">
        <source>Name of a new curve; empty saves over the chosen one</source>
        <translation>新曲线的名称；留空则覆盖所选曲线</translation>
    </message>
    <message id="hs_eq_save_text">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="hs_eq_delete_text">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="hs_eq_name_taken_text">
        <source>A curve of this name exists already.</source>
        <translation>已存在同名曲线。</translation>
    </message>
    <message id="hs_eq_full_text">
        <source>Twenty curves are kept at most: delete one first.</source>
        <translation>最多保存二十条曲线：请先删除一条。</translation>
    </message>
    <message id="hs_eq_name_needed_text">
        <source>Give the new curve a name, or choose the curve to save over.</source>
        <translation>请为新曲线命名，或选择要覆盖的曲线。</translation>
    </message>
    <message id="hs_audio_unavailable_text">
        <source>The sound settings are kept in the profile but do not reach the headset:</source>
        <translation>声音设置已保存在配置中，但无法应用到耳机：</translation>
    </message>
    <message id="hs_eq_stored_only_text">
        <source>The equaliser is kept in the profile; this system's sound does not pass through it.</source>
        <translation>均衡器已保存在配置中；本系统的声音不经过它。</translation>
    </message>
    <message id="hs_stored_only_text">
        <source>The voice changer is kept in the profile only: on this system nothing reaches the headset's sound chip.</source>
        <translation>变声器仅保存在配置中：在本系统上无法作用于耳机的声音芯片。</translation>
    </message>
    <message id="hs_voice_enable_text">
        <source>Voice changer on</source>
        <translation>开启变声器</translation>
    </message>
    <message id="hs_voice_effect_text">
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message id="hs_voice_effect_1_text">
        <source>Deep</source>
        <translation>低沉</translation>
    </message>
    <message id="hs_voice_effect_2_text">
        <source>High</source>
        <translation>尖细</translation>
    </message>
    <message id="hs_voice_effect_3_text">
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message id="hs_voice_effect_4_text">
        <source>Echo</source>
        <translation>回声</translation>
    </message>
</context>
</TS>
