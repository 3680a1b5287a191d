#include "web_keys.h"

#include "backend.h"

namespace {

// The main keys besides letters and digits, by DOM code, with the name
// key_code_by_name knows them by: the BIOS keyboard table gives their scan
// code and characters.
struct MainKey {
  std::string_view code, name;
};
constexpr MainKey main_keys[] = {
    {"Escape", "Esc"},      {"Backspace", "Backspace"}, {"Tab", "Tab"},         {"Enter", "Enter"},
    {"Space", "Space"},     {"Minus", "-"},             {"Equal", "="},         {"BracketLeft", "["},
    {"BracketRight", "]"},  {"Semicolon", ";"},         {"Quote", "'"},         {"Backquote", "`"},
    {"Backslash", "\\"},    {"Comma", ","},             {"Period", "."},        {"Slash", "/"},
    {"ArrowUp", "Up"},      {"ArrowDown", "Down"},      {"ArrowLeft", "Left"},  {"ArrowRight", "Right"},
    {"Home", "Home"},       {"End", "End"},             {"PageUp", "PgUp"},     {"PageDown", "PgDn"},
    {"Insert", "Ins"},      {"Delete", "Del"},
};

// The keypad: its code with the digits on; lock_dependent keys give only the
// scan code (a cursor key) when the browser gives no character for them.
struct KeypadKey {
  std::string_view code;
  int bios;
  bool lock_dependent;
};
constexpr KeypadKey keypad_keys[] = {
    {"NumpadEnter", 0x1C0D, false},   {"NumpadSubtract", 0x4A2D, false}, {"NumpadAdd", 0x4E2B, false},
    {"NumpadMultiply", 0x372A, false}, {"NumpadDivide", 0x352F, false},  {"Numpad7", 0x4737, true},
    {"Numpad8", 0x4838, true},        {"Numpad9", 0x4939, true},         {"Numpad4", 0x4B34, true},
    {"Numpad5", 0x4C35, true},        {"Numpad6", 0x4D36, true},         {"Numpad1", 0x4F31, true},
    {"Numpad2", 0x5032, true},        {"Numpad3", 0x5133, true},         {"Numpad0", 0x5230, true},
    {"NumpadDecimal", 0x532E, true},
};

// The keypad's 5 has no cursor movement: without its digit it gives nothing.
constexpr int keypad_centre_scan = 0x4C;

bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }

// "KeyA" -> "a", "Digit1" -> "1"; empty for other codes.
std::string_view letter_or_digit_name(std::string_view code) {
  static constexpr char names[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::string_view letter = "Key", digit = "Digit";
  if (code.size() == letter.size() + 1 && code.starts_with(letter) && is_ascii_upper(code.back()))
    return {names + (code.back() - 'A'), 1};
  if (code.size() == digit.size() + 1 && code.starts_with(digit) && code.back() >= '0' && code.back() <= '9')
    return {names + 26 + (code.back() - '0'), 1};
  return {};
}

std::string_view main_key_name(std::string_view code) {
  if (const std::string_view name = letter_or_digit_name(code); !name.empty()) return name;
  for (const MainKey& k : main_keys)
    if (k.code == code) return k.name;
  return {};
}

// Caps Lock as the browser applied it: a one-letter key whose case is not
// the one Shift alone gives.
bool caps_lock_applied(const WebKeyPress& press) {
  if (press.key.size() != 1) return false;
  const char c = press.key[0];
  return (is_ascii_upper(c) && !press.shift) || (is_ascii_lower(c) && press.shift);
}

int keypad_code(const KeypadKey& k, std::string_view key) {
  const bool digits = key.size() == 1;
  if (!k.lock_dependent || digits) return k.bios;
  return (k.bios >> 8) == keypad_centre_scan ? 0 : k.bios & 0xFF00;
}

// A key an on-screen keyboard sends without a physical key: by its character
// when it is printable, else by its name when that is a main key's code name
// too ("Enter", "Backspace", "ArrowLeft").
int code_less_key(std::string_view key) {
  if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') return key_code_by_name(key);
  const std::string_view name = main_key_name(key);
  return name.size() > 1 ? key_code_by_name(name) : 0;
}

}  // namespace

int web_key_code(const WebKeyPress& press) {
  if (press.ctrl || press.alt || press.meta) return 0;
  if (press.code.empty() || press.code == "Unidentified") return code_less_key(press.key);
  if (const std::string_view name = main_key_name(press.code); !name.empty())
    return bios_key_code(key_code_by_name(name) >> 8, press.shift, caps_lock_applied(press));
  for (const KeypadKey& k : keypad_keys)
    if (k.code == press.code) return keypad_code(k, press.key);
  return 0;
}
