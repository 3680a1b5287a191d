#include "web_keys.h"

#include "key_codes.h"

namespace {

// The main keys besides letters and digits, by DOM code, with the name
// key_code_by_name knows them by: the BIOS keyboard table gives their scan
// code and characters. Tab is the page's: it moves the focus between the
// screen and the page's buttons.
struct MainKey {
  std::string_view code, name;
};
constexpr MainKey main_keys[] = {
    {"Escape", "Esc"},  {"Backspace", "Backspace"}, {"Enter", "Enter"},    {"Space", "Space"},      {"Minus", "-"},
    {"Equal", "="},     {"BracketLeft", "["},       {"BracketRight", "]"}, {"Semicolon", ";"},      {"Quote", "'"},
    {"Backquote", "`"}, {"Backslash", "\\"},        {"Comma", ","},        {"Period", "."},         {"Slash", "/"},
    {"ArrowUp", "Up"},  {"ArrowDown", "Down"},      {"ArrowLeft", "Left"}, {"ArrowRight", "Right"}, {"Home", "Home"},
    {"End", "End"},     {"PageUp", "PgUp"},         {"PageDown", "PgDn"},  {"Insert", "Ins"},       {"Delete", "Del"},
};

// The keypad, each key by its code with the keypad's digits on.
struct KeypadKey {
  std::string_view code;
  int digits_code;
};
constexpr KeypadKey keypad_keys[] = {
    {"NumpadEnter", keypad_code::enter},   {"NumpadSubtract", keypad_code::minus},
    {"NumpadAdd", keypad_code::plus},      {"NumpadMultiply", keypad_code::times},
    {"NumpadDivide", keypad_code::divide}, {"NumpadDecimal", keypad_code::point},
    {"Numpad0", keypad_code::digit_0},     {"Numpad1", keypad_code::digit_1},
    {"Numpad2", keypad_code::digit_2},     {"Numpad3", keypad_code::digit_3},
    {"Numpad4", keypad_code::digit_4},     {"Numpad5", keypad_code::digit_5},
    {"Numpad6", keypad_code::digit_6},     {"Numpad7", keypad_code::digit_7},
    {"Numpad8", keypad_code::digit_8},     {"Numpad9", keypad_code::digit_9},
};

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

// A key an on-screen keyboard sends without a physical key: by its character
// when it is printable, else by its name when that is a main key's code name
// too ("Enter", "Backspace", "ArrowLeft"), or a function key's, with Shift
// ("F3"; the page's keypad sends them so, the keyboard's own go to the
// browser).
int code_less_key(std::string_view key, bool shift) {
  if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') return key_code_by_name(key);
  const std::string_view name = main_key_name(key);
  if (name.size() > 1) return key_code_by_name(name);
  const int function_key = key.starts_with("F") ? key_code_by_name(key) : 0;
  return function_key ? bios_key_code(scan_code(function_key), shift, false) : 0;
}

}  // namespace

int web_key_code(const WebKeyPress& press) {
  if (press.ctrl || press.alt || press.meta) return 0;
  if (press.code.empty() || press.code == "Unidentified") return code_less_key(press.key, press.shift);
  if (const std::string_view name = main_key_name(press.code); !name.empty())
    return bios_key_code(scan_code(key_code_by_name(name)), press.shift, caps_lock_applied(press));
  // The keypad's digits are on when the browser gives the key a character.
  for (const KeypadKey& k : keypad_keys)
    if (k.code == press.code) return keypad_key_code(k.digits_code, press.key.size() == 1);
  return 0;
}
