// The key codes the program acts on by name: scan code * 256 + character
// code, as bioskey(0) returns them (US layout). Every layer tests keys with
// these; the back ends' translation tables and key_code_by_name produce them.
#pragma once

namespace key_code {
inline constexpr int esc = 0x011B;
inline constexpr int enter = 0x1C0D;
inline constexpr int backspace = 0x0E08;
inline constexpr int up = 0x4800;
inline constexpr int down = 0x5000;
inline constexpr int left = 0x4B00;
inline constexpr int right = 0x4D00;
inline constexpr int del = 0x5300;
inline constexpr int open_paren = 0x0A28;   // "(" on the main keyboard
inline constexpr int close_paren = 0x0B29;  // ")" on the main keyboard
}  // namespace key_code

