// Key codes: scan code * 256 + character code, as bioskey(0) returns them
// (the PC's codes for the US layout). The named codes below are the keys the
// program acts on; the back ends' translation tables and the key scripts of
// the headless back end make codes with the functions at the end.
#pragma once

#include <string_view>

namespace key_code {
inline constexpr int esc = 0x011B;
inline constexpr int enter = 0x1C0D;
inline constexpr int backspace = 0x0E08;
inline constexpr int space = 0x3920;
inline constexpr int up = 0x4800;
inline constexpr int down = 0x5000;
inline constexpr int left = 0x4B00;
inline constexpr int right = 0x4D00;
inline constexpr int del = 0x5300;
inline constexpr int ins = 0x5200;
inline constexpr int tab = 0x0F09;
inline constexpr int home = 0x4700;
inline constexpr int end = 0x4F00;
inline constexpr int page_up = 0x4900;
inline constexpr int page_down = 0x5100;
inline constexpr int open_paren = 0x0A28;   // "(" on the main keyboard
inline constexpr int close_paren = 0x0B29;  // ")" on the main keyboard
}  // namespace key_code

// F1 to F10 (n from 1 to 10): the scan code alone.
constexpr int function_key(int n) { return (0x3A + n) << 8; }
// The same with Shift held: scan codes of their own, 0x54 for F1 to 0x5D
// for F10.
constexpr int shifted_function_key(int n) { return (0x53 + n) << 8; }

namespace key_code {
inline constexpr int f2 = function_key(2), f3 = function_key(3), f4 = function_key(4);
inline constexpr int f5 = function_key(5), f6 = function_key(6);
inline constexpr int shift_f3 = shifted_function_key(3), shift_f4 = shifted_function_key(4);
}  // namespace key_code

// The keypad's keys by their codes with the keypad's digits on;
// keypad_key_code gives them with the digits off. Each back end maps its own
// keys onto these.
namespace keypad_code {
inline constexpr int enter = key_code::enter;
inline constexpr int minus = 0x4A2D;
inline constexpr int plus = 0x4E2B;
inline constexpr int times = 0x372A;
inline constexpr int divide = 0x352F;
inline constexpr int point = 0x532E;
inline constexpr int digit_0 = 0x5230, digit_1 = 0x4F31, digit_2 = 0x5032, digit_3 = 0x5133, digit_4 = 0x4B34;
inline constexpr int digit_5 = 0x4C35, digit_6 = 0x4D36, digit_7 = 0x4737, digit_8 = 0x4838, digit_9 = 0x4939;
}  // namespace keypad_code

// The scan code of a key code: which key it is, whatever character it gives.
constexpr int scan_code(int code) { return code >> 8; }
// The character code of a key code, 0 for keys without one.
constexpr int char_code(int code) { return code & 0xFF; }

// The code for the US key with the given PC set-1 scan code, with Shift /
// Caps Lock applied; 0 for a key that gives no code (modifiers alone,
// unknown scan codes).
int bios_key_code(int scan, bool shift, bool caps_lock);
// The code for a key name as test scripts write it: one printable character
// ("x", "(", "+"), or a name: Esc Enter Backspace Tab Space Up Down Left Right
// Del Ins Home End PgUp PgDn F1..F10 ShiftF1..ShiftF10; or a number
// ("0x011b"). 0 if unknown.
int key_code_by_name(std::string_view name);
// The code of a keypad key, the key named by its code with the keypad's
// digits on (0x4737 its 7, 0x532E its '.', 0x4A2D its '-'). With the digits
// off (Num Lock off, or on with Shift held) the digits and '.' give the code
// of their cursor key (scan code alone) and the 5 gives none (0); Enter,
// - + * / give the same code either way.
int keypad_key_code(int digits_code, bool digits);
