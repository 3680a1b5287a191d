// The BIOS key codes of the US layout, by scan code and by name.
#include "key_codes.h"

#include <cstdlib>
#include <string>

namespace {

// Characters of the US keyboard by set-1 scan code: unshifted, shifted.
struct KeyChars {
  int scan;
  char plain, shifted;
};
// A scan code listed here is answered from this table alone in bios_key_code, even where
// named_keys has it too. Tab's shifted character is 0, so Shift+Tab gives 0x0F00.
constexpr KeyChars us_keys[] = {
    {0x01, 0x1B, 0x1B}, {0x02, '1', '!'},   {0x03, '2', '@'},  {0x04, '3', '#'},   {0x05, '4', '$'},  {0x06, '5', '%'},
    {0x07, '6', '^'},   {0x08, '7', '&'},   {0x09, '8', '*'},  {0x0A, '9', '('},   {0x0B, '0', ')'},  {0x0C, '-', '_'},
    {0x0D, '=', '+'},   {0x0E, 0x08, 0x08}, {0x0F, 0x09, 0},   {0x10, 'q', 'Q'},   {0x11, 'w', 'W'},  {0x12, 'e', 'E'},
    {0x13, 'r', 'R'},   {0x14, 't', 'T'},   {0x15, 'y', 'Y'},  {0x16, 'u', 'U'},   {0x17, 'i', 'I'},  {0x18, 'o', 'O'},
    {0x19, 'p', 'P'},   {0x1A, '[', '{'},   {0x1B, ']', '}'},  {0x1C, 0x0D, 0x0D}, {0x1E, 'a', 'A'},  {0x1F, 's', 'S'},
    {0x20, 'd', 'D'},   {0x21, 'f', 'F'},   {0x22, 'g', 'G'},  {0x23, 'h', 'H'},   {0x24, 'j', 'J'},  {0x25, 'k', 'K'},
    {0x26, 'l', 'L'},   {0x27, ';', ':'},   {0x28, '\'', '"'}, {0x29, '`', '~'},   {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'},
    {0x2D, 'x', 'X'},   {0x2E, 'c', 'C'},   {0x2F, 'v', 'V'},  {0x30, 'b', 'B'},   {0x31, 'n', 'N'},  {0x32, 'm', 'M'},
    {0x33, ',', '<'},   {0x34, '.', '>'},   {0x35, '/', '?'},  {0x39, ' ', ' '},
};

// Keys by the names key scripts use for them; the cursor and function keys
// have the scan code alone.
struct NamedKey {
  const char* name;
  int code;
};
// Names need two characters or more, because key_code_by_name looks up a single character in
// us_keys only.
constexpr NamedKey named_keys[] = {
    {"Esc", key_code::esc},
    {"Enter", key_code::enter},
    {"Backspace", key_code::backspace},
    {"Tab", key_code::tab},
    {"Space", key_code::space},
    {"Up", key_code::up},
    {"Down", key_code::down},
    {"Left", key_code::left},
    {"Right", key_code::right},
    {"Del", key_code::del},
    {"Ins", key_code::ins},
    {"Home", key_code::home},
    {"End", key_code::end},
    {"PgUp", key_code::page_up},
    {"PgDn", key_code::page_down},
    {"F1", function_key(1)},
    {"F2", function_key(2)},
    {"F3", function_key(3)},
    {"F4", function_key(4)},
    {"F5", function_key(5)},
    {"F6", function_key(6)},
    {"F7", function_key(7)},
    {"F8", function_key(8)},
    {"F9", function_key(9)},
    {"F10", function_key(10)},
    {"ShiftF1", shifted_function_key(1)},
    {"ShiftF2", shifted_function_key(2)},
    {"ShiftF3", shifted_function_key(3)},
    {"ShiftF4", shifted_function_key(4)},
    {"ShiftF5", shifted_function_key(5)},
    {"ShiftF6", shifted_function_key(6)},
    {"ShiftF7", shifted_function_key(7)},
    {"ShiftF8", shifted_function_key(8)},
    {"ShiftF9", shifted_function_key(9)},
    {"ShiftF10", shifted_function_key(10)},
};

// F1..F10 by scan code.
constexpr int first_function_scan = scan_code(function_key(1)), last_function_scan = scan_code(function_key(10));

// Lower case is enough: it is asked only about a key's plain character.
bool is_letter(char c) { return c >= 'a' && c <= 'z'; }

// The keypad's 5 has no cursor movement.
constexpr int keypad_centre_scan = scan_code(keypad_code::digit_5);

}  // namespace

int bios_key_code(int scan, bool shift, bool caps_lock) {
  for (const KeyChars& k : us_keys) {
    if (k.scan != scan) continue;
    bool upper = shift;
    // Caps Lock reverses Shift for letters only: scan 0x1E with both gives 'a' (0x1E61), and 0x02
    // with Caps Lock alone stays '1' (0x0231).
    if (caps_lock && is_letter(k.plain)) upper = !upper;
    const char c = upper ? k.shifted : k.plain;
    return scan << 8 | static_cast<unsigned char>(c);
  }
  // Must come before the search below, which ignores Shift and would return the plain function
  // key. F1's scan 0x3B gives n = 1 and 0x5400; F10's 0x44 gives n = 10 and 0x5D00.
  if (shift && scan >= first_function_scan && scan <= last_function_scan)
    return shifted_function_key(scan - first_function_scan + 1);
  // Only codes without a character count here, the cursor and function keys; Shift leaves the
  // cursor keys unchanged, so 0x48 gives 0x4800 either way.
  for (const NamedKey& k : named_keys)
    if (scan_code(k.code) == scan && char_code(k.code) == 0) return k.code;
  return 0;
}

// The length decides the reading: one character is a key of the main keyboard, so "5" is 0x0635
// and not a number. Case matters: "x" is 0x2D78, "X" is 0x2D58.
int key_code_by_name(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    for (const KeyChars& k : us_keys) {
      if (k.plain == c) return k.scan << 8 | static_cast<unsigned char>(c);
      if (k.shifted == c) return k.scan << 8 | static_cast<unsigned char>(c);
    }
    return 0;
  }
  for (const NamedKey& k : named_keys)
    if (name == k.name) return k.code;
  // Base 16 lets strtol take the "0x" itself, so "0x011b" gives the code of Esc. The copy into a
  // string supplies the closing zero byte that a string_view need not have.
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X'))
    return static_cast<int>(std::strtol(std::string(name).c_str(), nullptr, 16));
  return 0;
}

// The character half of the code tells whether Num Lock matters for the key. With the digits off,
// 0x4737 ('7') loses its character and becomes 0x4700, the code of Home, and 0x532E ('.') becomes
// 0x5300, that of Del; 0x4A2D ('-') comes back unchanged.
int keypad_key_code(int digits_code, bool digits) {
  const int c = char_code(digits_code);
  const bool moves_cursor = (c >= '0' && c <= '9') || c == '.';
  if (digits || !moves_cursor) return digits_code;
  // The centre key is caught first, or it would give 0x4C00, a code no entry of named_keys has.
  return scan_code(digits_code) == keypad_centre_scan ? 0 : scan_code(digits_code) << 8;
}
