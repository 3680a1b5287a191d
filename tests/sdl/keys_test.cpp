// The translation of SDL key presses to BIOS key codes, over the codes the
// program relies on, through key-down events as SDL delivers them.
#include <gtest/gtest.h>

#include "sdl_keys.h"

namespace {

// One row of the table: a key press as SDL describes it and the number the translation has to
// give. The number follows the BIOS layout, scan code in the high byte and character in the low
// byte: x is 0x2D78, scan code 0x2D with 0x78 for 'x', and Shift changes only the low byte, to
// 0x58 for 'X'. A key without a character has a low byte of zero, as Up has with 0x4800.
struct KeyCase {
  const char* what;
  SDL_Scancode scancode;
  // The modifiers in force at the press. SDL reports the locks as bits beside the held keys, so
  // Caps Lock being on and Shift being held are given in the same way.
  Uint16 mod;
  // Zero means that the press gives no key at all, not a key with an empty character.
  int code;
};

// Short names for the table's modifier column. As constants they let a row write caps | shift
// inside braces: the result is an int, and narrowing it to Uint16 compiles there only because its
// value is known and fits. The name shift stands for the left key alone, so rows about the right
// one spell out KMOD_RSHIFT.
constexpr Uint16 none = KMOD_NONE;
constexpr Uint16 shift = KMOD_LSHIFT;
constexpr Uint16 caps = KMOD_CAPS;
constexpr Uint16 num = KMOD_NUM;

constexpr KeyCase cases[] = {
    {"Esc", SDL_SCANCODE_ESCAPE, none, 0x011B},
    {"Enter", SDL_SCANCODE_RETURN, none, 0x1C0D},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, none, 0x1C0D},
    {"Backspace", SDL_SCANCODE_BACKSPACE, none, 0x0E08},
    {"Tab", SDL_SCANCODE_TAB, none, 0x0F09},
    {"Space", SDL_SCANCODE_SPACE, none, 0x3920},
    {"1", SDL_SCANCODE_1, none, 0x0231},
    {"5", SDL_SCANCODE_5, none, 0x0635},
    {"9", SDL_SCANCODE_9, none, 0x0A39},
    {"0", SDL_SCANCODE_0, none, 0x0B30},
    {"Caps Lock leaves digits", SDL_SCANCODE_1, caps, 0x0231},
    {"(", SDL_SCANCODE_9, shift, 0x0A28},
    {")", SDL_SCANCODE_0, KMOD_RSHIFT, 0x0B29},
    {"*", SDL_SCANCODE_8, shift, 0x092A},
    {"^", SDL_SCANCODE_6, shift, 0x075E},
    {"-", SDL_SCANCODE_MINUS, none, 0x0C2D},
    {"=", SDL_SCANCODE_EQUALS, none, 0x0D3D},
    {"+", SDL_SCANCODE_EQUALS, shift, 0x0D2B},
    {".", SDL_SCANCODE_PERIOD, none, 0x342E},
    {"/", SDL_SCANCODE_SLASH, none, 0x352F},
    {",", SDL_SCANCODE_COMMA, none, 0x332C},
    {";", SDL_SCANCODE_SEMICOLON, none, 0x273B},
    {":", SDL_SCANCODE_SEMICOLON, shift, 0x273A},
    {"Caps Lock leaves ;", SDL_SCANCODE_SEMICOLON, caps, 0x273B},
    {"x", SDL_SCANCODE_X, none, 0x2D78},
    {"X with Shift", SDL_SCANCODE_X, shift, 0x2D58},
    {"X with Caps Lock", SDL_SCANCODE_X, caps, 0x2D58},
    {"x with Caps Lock and Shift", SDL_SCANCODE_X, caps | shift, 0x2D78},
    {"y", SDL_SCANCODE_Y, none, 0x1579},
    {"n", SDL_SCANCODE_N, none, 0x316E},
    {"d", SDL_SCANCODE_D, none, 0x2064},
    {"z", SDL_SCANCODE_Z, none, 0x2C7A},
    {"a", SDL_SCANCODE_A, none, 0x1E61},
    {"q", SDL_SCANCODE_Q, none, 0x1071},
    {"M", SDL_SCANCODE_M, shift, 0x324D},
    {"Num Lock leaves letters", SDL_SCANCODE_L, num, 0x266C},
    {"Up", SDL_SCANCODE_UP, none, 0x4800},
    {"Up with Shift", SDL_SCANCODE_UP, shift, 0x4800},
    {"Down", SDL_SCANCODE_DOWN, none, 0x5000},
    {"Left", SDL_SCANCODE_LEFT, none, 0x4B00},
    {"Right", SDL_SCANCODE_RIGHT, num, 0x4D00},
    {"Del", SDL_SCANCODE_DELETE, none, 0x5300},
    {"Ins", SDL_SCANCODE_INSERT, none, 0x5200},
    {"Home", SDL_SCANCODE_HOME, none, 0x4700},
    {"End", SDL_SCANCODE_END, none, 0x4F00},
    {"PgUp", SDL_SCANCODE_PAGEUP, none, 0x4900},
    {"PgDn", SDL_SCANCODE_PAGEDOWN, none, 0x5100},
    {"F1", SDL_SCANCODE_F1, none, 0x3B00},
    {"Shift+F5", SDL_SCANCODE_F5, shift, 0x5800},
    {"F10", SDL_SCANCODE_F10, none, 0x4400},
    // The keypad with Num Lock on.
    {"keypad 7", SDL_SCANCODE_KP_7, num, 0x4737},
    {"keypad 8", SDL_SCANCODE_KP_8, num, 0x4838},
    {"keypad 9", SDL_SCANCODE_KP_9, num, 0x4939},
    {"keypad 4", SDL_SCANCODE_KP_4, num, 0x4B34},
    {"keypad 5", SDL_SCANCODE_KP_5, num, 0x4C35},
    {"keypad 6", SDL_SCANCODE_KP_6, num, 0x4D36},
    {"keypad 1", SDL_SCANCODE_KP_1, num, 0x4F31},
    {"keypad 2", SDL_SCANCODE_KP_2, num, 0x5032},
    {"keypad 3", SDL_SCANCODE_KP_3, num, 0x5133},
    {"keypad 0", SDL_SCANCODE_KP_0, num, 0x5230},
    {"keypad .", SDL_SCANCODE_KP_PERIOD, num, 0x532E},
    // With Num Lock off: the cursor keys; 5 gives nothing.
    {"keypad Home", SDL_SCANCODE_KP_7, none, 0x4700},
    {"keypad Up", SDL_SCANCODE_KP_8, none, 0x4800},
    {"keypad PgUp", SDL_SCANCODE_KP_9, none, 0x4900},
    {"keypad Left", SDL_SCANCODE_KP_4, none, 0x4B00},
    {"keypad 5 without Num Lock", SDL_SCANCODE_KP_5, none, 0},
    {"keypad Right", SDL_SCANCODE_KP_6, none, 0x4D00},
    {"keypad End", SDL_SCANCODE_KP_1, none, 0x4F00},
    {"keypad Down", SDL_SCANCODE_KP_2, none, 0x5000},
    {"keypad PgDn", SDL_SCANCODE_KP_3, none, 0x5100},
    {"keypad Ins", SDL_SCANCODE_KP_0, none, 0x5200},
    {"keypad Del", SDL_SCANCODE_KP_PERIOD, none, 0x5300},
    // Shift swaps the keypad's two meanings.
    {"keypad Up with Num Lock and Shift", SDL_SCANCODE_KP_8, num | shift, 0x4800},
    {"keypad 8 with Shift", SDL_SCANCODE_KP_8, shift, 0x4838},
    // Keypad operators in either state.
    {"keypad -", SDL_SCANCODE_KP_MINUS, none, 0x4A2D},
    {"keypad +", SDL_SCANCODE_KP_PLUS, num, 0x4E2B},
    {"keypad *", SDL_SCANCODE_KP_MULTIPLY, none, 0x372A},
    {"keypad /", SDL_SCANCODE_KP_DIVIDE, num, 0x352F},
    // No code: modifiers alone, Ctrl or Alt held, keys the PC keyboard lacks.
    {"left Shift", SDL_SCANCODE_LSHIFT, shift, 0},
    {"right Shift", SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, 0},
    {"left Ctrl", SDL_SCANCODE_LCTRL, KMOD_LCTRL, 0},
    {"right Ctrl", SDL_SCANCODE_RCTRL, none, 0},
    {"left Alt", SDL_SCANCODE_LALT, KMOD_LALT, 0},
    {"right Alt", SDL_SCANCODE_RALT, none, 0},
    {"Caps Lock", SDL_SCANCODE_CAPSLOCK, caps, 0},
    {"Num Lock", SDL_SCANCODE_NUMLOCKCLEAR, num, 0},
    {"Windows key", SDL_SCANCODE_LGUI, KMOD_LGUI, 0},
    {"Ctrl+x", SDL_SCANCODE_X, KMOD_LCTRL, 0},
    {"Alt+x", SDL_SCANCODE_X, KMOD_RALT, 0},
    {"Ctrl+Up", SDL_SCANCODE_UP, KMOD_RCTRL, 0},
    {"F11", SDL_SCANCODE_F11, none, 0},
    {"Print Screen", SDL_SCANCODE_PRINTSCREEN, none, 0},
};

// Builds the event with every other field zero. In particular keysym.sym stays unset, so a
// translation that looked at the layout-dependent symbol instead of the scancode would fail the
// table.
SDL_KeyboardEvent key_down(SDL_Scancode scancode, Uint16 mod) {
  SDL_KeyboardEvent key{};
  key.type = SDL_KEYDOWN;
  key.state = SDL_PRESSED;
  key.keysym.scancode = scancode;
  key.keysym.mod = mod;
  return key;
}

// A wrong row does not stop the loop, so one run reports all the keys that fail. The message adds
// the expected code in hexadecimal because the comparison itself prints plain ints in decimal.
TEST(SdlKeys, EveryKeyGivesItsBiosCode) {
  for (const KeyCase& c : cases)
    EXPECT_EQ(sdl_key_code(key_down(c.scancode, c.mod)), c.code) << c.what << std::hex << " 0x" << c.code;
}

}  // namespace
