// Browser key presses to BIOS codes: the codes of the desktop's key table,
// taken by physical key, with Caps Lock and Num Lock read off the key the
// browser made, and the keys the page leaves to the browser.
#include "web_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* what;
  WebKeyPress press;
  int code;
};

WebKeyPress key(std::string_view code, std::string_view made, bool shift = false) { return {code, made, shift}; }
WebKeyPress with_ctrl(WebKeyPress p) {
  p.ctrl = true;
  return p;
}
WebKeyPress with_alt(WebKeyPress p) {
  p.alt = true;
  return p;
}
WebKeyPress with_meta(WebKeyPress p) {
  p.meta = true;
  return p;
}

const Case cases[] = {
    // The program's keys, as in the desktop's table.
    {"Esc", key("Escape", "Escape"), 0x011B},
    {"Enter", key("Enter", "Enter"), 0x1C0D},
    {"keypad Enter", key("NumpadEnter", "Enter"), 0x1C0D},
    {"Backspace", key("Backspace", "Backspace"), 0x0E08},
    {"Space", key("Space", " "), 0x3920},
    {"1", key("Digit1", "1"), 0x0231},
    {"0", key("Digit0", "0"), 0x0B30},
    {"Shift+9 (", key("Digit9", "(", true), 0x0A28},
    {"Shift+0 )", key("Digit0", ")", true), 0x0B29},
    {"Shift+8 *", key("Digit8", "*", true), 0x092A},
    {"Shift+6 ^", key("Digit6", "^", true), 0x075E},
    {"-", key("Minus", "-"), 0x0C2D},
    {"=", key("Equal", "="), 0x0D3D},
    {"Shift+= +", key("Equal", "+", true), 0x0D2B},
    {".", key("Period", "."), 0x342E},
    {"/", key("Slash", "/"), 0x352F},
    {",", key("Comma", ","), 0x332C},
    {";", key("Semicolon", ";"), 0x273B},
    {"Shift+; :", key("Semicolon", ":", true), 0x273A},
    {"x", key("KeyX", "x"), 0x2D78},
    {"Shift+x", key("KeyX", "X", true), 0x2D58},
    {"y", key("KeyY", "y"), 0x1579},
    {"n", key("KeyN", "n"), 0x316E},
    {"d", key("KeyD", "d"), 0x2064},
    {"z", key("KeyZ", "z"), 0x2C7A},
    {"Up", key("ArrowUp", "ArrowUp"), 0x4800},
    {"Down", key("ArrowDown", "ArrowDown"), 0x5000},
    {"Left", key("ArrowLeft", "ArrowLeft"), 0x4B00},
    {"Right", key("ArrowRight", "ArrowRight"), 0x4D00},
    {"Del", key("Delete", "Delete"), 0x5300},
    {"Ins", key("Insert", "Insert"), 0x5200},
    {"Home", key("Home", "Home"), 0x4700},
    {"End", key("End", "End"), 0x4F00},
    {"PgUp", key("PageUp", "PageUp"), 0x4900},
    {"PgDn", key("PageDown", "PageDown"), 0x5100},
    // By physical key: a German layout's Y key is the US Z key, and a Chinese
    // input method's "Process" still names the physical key.
    {"layout ignored", key("KeyZ", "y"), 0x2C7A},
    {"input method", key("KeyX", "Process"), 0x2D78},
    // Caps Lock, seen in the letter's case; it leaves other keys alone.
    {"Caps Lock x", key("KeyX", "X"), 0x2D58},
    {"Caps Lock Shift+x", key("KeyX", "x", true), 0x2D78},
    {"Caps Lock 1", key("Digit1", "1"), 0x0231},
    // The keypad: digits when it gives them, else the cursor keys.
    {"keypad 7", key("Numpad7", "7"), 0x4737},
    {"keypad 0", key("Numpad0", "0"), 0x5230},
    {"keypad .", key("NumpadDecimal", "."), 0x532E},
    {"keypad , (German)", key("NumpadDecimal", ","), 0x532E},
    {"keypad 7 as Home", key("Numpad7", "Home"), 0x4700},
    {"keypad 8 as Up", key("Numpad8", "ArrowUp"), 0x4800},
    {"keypad . as Del", key("NumpadDecimal", "Delete"), 0x5300},
    {"keypad 5 as Clear", key("Numpad5", "Clear"), 0},
    {"keypad -", key("NumpadSubtract", "-"), 0x4A2D},
    {"keypad +", key("NumpadAdd", "+"), 0x4E2B},
    {"keypad *", key("NumpadMultiply", "*"), 0x372A},
    {"keypad /", key("NumpadDivide", "/"), 0x352F},
    // Left to the browser.
    {"F1", key("F1", "F1"), 0},
    {"Tab (the page's focus)", key("Tab", "Tab"), 0},
    {"Shift+Tab", key("Tab", "Tab", true), 0},
    {"F5", key("F5", "F5"), 0},
    {"F11", key("F11", "F11"), 0},
    {"F12", key("F12", "F12"), 0},
    {"Ctrl+R", with_ctrl(key("KeyR", "r")), 0},
    {"Ctrl+Shift+I", with_ctrl(key("KeyI", "I", true)), 0},
    {"Alt+Left", with_alt(key("ArrowLeft", "ArrowLeft")), 0},
    {"Meta+W", with_meta(key("KeyW", "w")), 0},
    {"Shift alone", key("ShiftLeft", "Shift", true), 0},
    {"Caps Lock alone", key("CapsLock", "CapsLock"), 0},
    {"Num Lock alone", key("NumLock", "NumLock"), 0},
    {"102nd key", key("IntlBackslash", "<"), 0},
    // On-screen keyboards send no physical key: the printable characters
    // by themselves, the main keys and F1-F10 (the page's keypad) by name;
    // nothing else.
    {"no code: a", key("", "a"), 0x1E61},
    {"no code: +", key("", "+"), 0x0D2B},
    {"no code: X", key("Unidentified", "X"), 0x2D58},
    {"no code: space", key("", " "), 0x3920},
    {"no code: Enter", key("", "Enter"), 0x1C0D},
    {"no code: Backspace", key("Unidentified", "Backspace"), 0x0E08},
    {"no code: composing", key("", "Unidentified"), 0},
    {"no code: a Chinese character", key("", "\xE5\x9B\xBE"), 0},
    {"no code: F5", key("", "F5"), 0x3F00},
    {"no code: Shift+F3", key("", "F3", true), 0x5600},
    {"no code: F11", key("", "F11"), 0},
    {"no code: a letter's code name", key("", "KeyA"), 0},
    {"no code: Ctrl+r", with_ctrl(key("", "r")), 0},
    {"Key without letter", key("Key", "k"), 0},
    {"lowercase letter code", key("Keya", "a"), 0},
};

TEST(WebKeys, EachPressGivesTheDesktopsCode) {
  for (const Case& c : cases)
    EXPECT_EQ(web_key_code(c.press), c.code) << c.what << ": got 0x" << std::hex << web_key_code(c.press);
}

}  // namespace
