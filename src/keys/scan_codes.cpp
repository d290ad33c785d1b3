#include "keys/scan_codes.h"

#include <algorithm>

namespace zintor::keys {

const std::array<ScanCodeRow, kScanCodeCount> kScanCodes = {{
    {0xA2, 0x1D, false},  // 0 LCtrl
    {0xA0, 0x2A, false},  // 1 LShift
    {0xA4, 0x38, false},  // 2 LAlt
    {0x5B, 0x5B, true},   // 3 LWin
    {0xA3, 0x1D, true},   // 4 RCtrl
    {0xA1, 0x36, true},   // 5 RShift
    {0xA5, 0x38, true},   // 6 RAlt
    {0x5C, 0x5C, true},   // 7 RWin
    {0x41, 0x1E, false},  // 8 A
    {0x42, 0x30, false},  // 9 B
    {0x43, 0x2E, false},  // 10 C
    {0x44, 0x20, false},  // 11 D
    {0x45, 0x12, false},  // 12 E
    {0x46, 0x21, false},  // 13 F
    {0x47, 0x22, false},  // 14 G
    {0x48, 0x23, false},  // 15 H
    {0x49, 0x17, false},  // 16 I
    {0x4A, 0x24, false},  // 17 J
    {0x4B, 0x25, false},  // 18 K
    {0x4C, 0x26, false},  // 19 L
    {0x4D, 0x32, false},  // 20 M
    {0x4E, 0x31, false},  // 21 N
    {0x4F, 0x18, false},  // 22 O
    {0x50, 0x19, false},  // 23 P
    {0x51, 0x10, false},  // 24 Q
    {0x52, 0x13, false},  // 25 R
    {0x53, 0x1F, false},  // 26 S
    {0x54, 0x14, false},  // 27 T
    {0x55, 0x16, false},  // 28 U
    {0x56, 0x2F, false},  // 29 V
    {0x57, 0x11, false},  // 30 W
    {0x58, 0x2D, false},  // 31 X
    {0x59, 0x15, false},  // 32 Y
    {0x5A, 0x2C, false},  // 33 Z
    {0x31, 0x02, false},  // 34 1
    {0x32, 0x03, false},  // 35 2
    {0x33, 0x04, false},  // 36 3
    {0x34, 0x05, false},  // 37 4
    {0x35, 0x06, false},  // 38 5
    {0x36, 0x07, false},  // 39 6
    {0x37, 0x08, false},  // 40 7
    {0x38, 0x09, false},  // 41 8
    {0x39, 0x0A, false},  // 42 9
    {0x30, 0x0B, false},  // 43 0
    {0x0D, 0x1C, false},  // 44 Enter
    {0x1B, 0x01, false},  // 45 Esc
    {0x08, 0x0E, false},  // 46 BackSpace
    {0x09, 0x0F, false},  // 47 Tab
    {0x20, 0x39, false},  // 48 Space
    {0xBD, 0x0C, false},  // 49 -
    {0xBB, 0x0D, false},  // 50 =
    {0xDB, 0x1A, false},  // 51 [
    {0xDD, 0x1B, false},  // 52 ]
    {0xDC, 0x2B, false},  // 53 xiegang
    {0xBA, 0x27, false},  // 54 ;
    {0xDE, 0x28, false},  // 55 '
    {0xC0, 0x29, false},  // 56 `
    {0xBC, 0x33, false},  // 57 <
    {0xBE, 0x34, false},  // 58 .
    {0xBF, 0x35, false},  // 59 /
    {0x14, 0x3A, false},  // 60 Caplk
    {0x70, 0x3B, false},  // 61 F1
    {0x71, 0x3C, false},  // 62 F2
    {0x72, 0x3D, false},  // 63 F3
    {0x73, 0x3E, false},  // 64 F4
    {0x74, 0x3F, false},  // 65 F5
    {0x75, 0x40, false},  // 66 F6
    {0x76, 0x41, false},  // 67 F7
    {0x77, 0x42, false},  // 68 F8
    {0x78, 0x43, false},  // 69 F9
    {0x79, 0x44, false},  // 70 F10
    {0x7A, 0x57, false},  // 71 F11
    {0x7B, 0x58, false},  // 72 F12
    {0x2C, 0x37, true},   // 73 Print Scr
    {0x91, 0x46, false},  // 74 Scroll Lock
    {0x13, 0x45, false},  // 75 Pause
    {0x2D, 0x52, true},   // 76 Insert
    {0x24, 0x47, true},   // 77 Home
    {0x21, 0x49, true},   // 78 Page Up
    {0x2E, 0x53, true},   // 79 Delete
    {0x23, 0x4F, true},   // 80 End
    {0x22, 0x51, true},   // 81 Page Down
    {0x27, 0x4D, true},   // 82 Right
    {0x25, 0x4B, true},   // 83 Left
    {0x28, 0x50, true},   // 84 Down
    {0x26, 0x48, true},   // 85 Up
    {0x90, 0x45, true},   // 86 Num Lock
    {0x6F, 0x35, true},   // 87 Num /
    {0x6A, 0x37, false},  // 88 Num *
    {0x6D, 0x4A, false},  // 89 Num -
    {0x6B, 0x4E, false},  // 90 Num +
    {0x101, 0x1C, true},  // 91 Num Enter
    {0x61, 0x4F, false},  // 92 Num 1
    {0x62, 0x50, false},  // 93 Num 2
    {0x63, 0x51, false},  // 94 Num 3
    {0x64, 0x4B, false},  // 95 Num 4
    {0x65, 0x4C, false},  // 96 Num 5
    {0x66, 0x4D, false},  // 97 Num 6
    {0x67, 0x47, false},  // 98 Num 7
    {0x68, 0x48, false},  // 99 Num 8
    {0x69, 0x49, false},  // 100 Num 9
    {0x60, 0x52, false},  // 101 Num 0
    {0x6E, 0x53, false},  // 102 Decimal
    {0x5D, 0x5D, true},   // 103 App
    {0xE2, 0x56, false},  // 104 K45
    {0xC1, 0x73, false},  // 105 K56
    {0xFF, 0x7D, false},  // 106 K14
    {0xC2, 0x7E, false},  // 107 K107
    {0xEB, 0x7B, false},  // 108 K131
    {0xFF, 0x79, false},  // 109 K132
    {0xFF, 0x70, false},  // 110 K133
    {0xE9, 0x71, false},  // 111 K150
    {0xFF, 0x72, false},  // 112 K151
}};

int FindKeyRowByScanCode(uint32_t scanCode, uint32_t flags) {
  const bool extended = (flags & kKeystrokeExtended) != 0;
  const auto row = std::find_if(kScanCodes.begin(), kScanCodes.end(),
                                [&](const ScanCodeRow& r) { return r.scanCode == scanCode && r.extended == extended; });
  return row == kScanCodes.end() ? -1 : static_cast<int>(row - kScanCodes.begin());
}

}  // namespace zintor::keys
