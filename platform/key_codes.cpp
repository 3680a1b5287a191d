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
constexpr NamedKey named_keys[] = {
    {"Esc", key_code::esc},
    {"Enter", key_code::enter},
    {"Backspace", key_code::backspace},
    {"Tab", 0x0F09},
    {"Space", key_code::space},
    {"Up", key_code::up},
    {"Down", key_code::down},
    {"Left", key_code::left},
    {"Right", key_code::right},
    {"Del", key_code::del},
    {"Ins", 0x5200},
    {"Home", 0x4700},
    {"End", 0x4F00},
    {"PgUp", 0x4900},
    {"PgDn", 0x5100},
    {"F1", 0x3B00},
    {"F2", 0x3C00},
    {"F3", 0x3D00},
    {"F4", 0x3E00},
    {"F5", 0x3F00},
    {"F6", 0x4000},
    {"F7", 0x4100},
    {"F8", 0x4200},
    {"F9", 0x4300},
    {"F10", 0x4400},
    {"ShiftF1", 0x5400},
    {"ShiftF2", 0x5500},
    {"ShiftF3", 0x5600},
    {"ShiftF4", 0x5700},
    {"ShiftF5", 0x5800},
    {"ShiftF6", 0x5900},
    {"ShiftF7", 0x5A00},
    {"ShiftF8", 0x5B00},
    {"ShiftF9", 0x5C00},
    {"ShiftF10", 0x5D00},
};

// F1..F10 by scan code, and how far Shift moves their scan codes.
constexpr int first_function_scan = 0x3B, last_function_scan = 0x44, shifted_function_offset = 0x19;

bool is_letter(char c) { return c >= 'a' && c <= 'z'; }

// The keypad's 5 has no cursor movement.
constexpr int keypad_centre_scan = 0x4C;

}  // namespace

int bios_key_code(int scan, bool shift, bool caps_lock) {
  for (const KeyChars& k : us_keys) {
    if (k.scan != scan) continue;
    bool upper = shift;
    if (caps_lock && is_letter(k.plain)) upper = !upper;
    const char c = upper ? k.shifted : k.plain;
    return scan << 8 | static_cast<unsigned char>(c);
  }
  if (shift && scan >= first_function_scan && scan <= last_function_scan) return (scan + shifted_function_offset) << 8;
  for (const NamedKey& k : named_keys)
    if (scan_code(k.code) == scan && char_code(k.code) == 0) return k.code;
  return 0;
}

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
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X'))
    return static_cast<int>(std::strtol(std::string(name).c_str(), nullptr, 16));
  return 0;
}

int keypad_key_code(int digits_code, bool digits) {
  const int c = char_code(digits_code);
  const bool moves_cursor = (c >= '0' && c <= '9') || c == '.';
  if (digits || !moves_cursor) return digits_code;
  return scan_code(digits_code) == keypad_centre_scan ? 0 : scan_code(digits_code) << 8;
}
