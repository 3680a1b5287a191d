/*
 * Turns one SDL key event into a key code by looking its scancode up in a fixed table, whose rows
 * give a code and a kind. The kind picks the function that finishes the translation and the lock
 * key that counts: Caps Lock for main keys, Num Lock for keypad keys. Nothing is kept here between
 * calls, as the modifiers come with the event.
 */
#include "sdl_keys.h"

#include "key_codes.h"

namespace {

enum class Kind {
  main,    // set-1 scan code; the character follows Shift and Caps Lock
  keypad,  // the code with the keypad's digits on (keypad_key_code)
};

// The search stops at the first row with the event's scancode, so a second row for the same key
// would never be reached.
struct KeyRow {
  SDL_Scancode sdl;
  Kind kind;
  int code;
};

// Every key that gives a code. Letters, digits and punctuation by their set-1
// scan code; the cursor and function keys too (their character is 0).
constexpr KeyRow key_rows[] = {
    {SDL_SCANCODE_ESCAPE, Kind::main, 0x01},
    {SDL_SCANCODE_1, Kind::main, 0x02},
    {SDL_SCANCODE_2, Kind::main, 0x03},
    {SDL_SCANCODE_3, Kind::main, 0x04},
    {SDL_SCANCODE_4, Kind::main, 0x05},
    {SDL_SCANCODE_5, Kind::main, 0x06},
    {SDL_SCANCODE_6, Kind::main, 0x07},
    {SDL_SCANCODE_7, Kind::main, 0x08},
    {SDL_SCANCODE_8, Kind::main, 0x09},
    {SDL_SCANCODE_9, Kind::main, 0x0A},
    {SDL_SCANCODE_0, Kind::main, 0x0B},
    {SDL_SCANCODE_MINUS, Kind::main, 0x0C},
    {SDL_SCANCODE_EQUALS, Kind::main, 0x0D},
    {SDL_SCANCODE_BACKSPACE, Kind::main, 0x0E},
    {SDL_SCANCODE_TAB, Kind::main, 0x0F},
    {SDL_SCANCODE_Q, Kind::main, 0x10},
    {SDL_SCANCODE_W, Kind::main, 0x11},
    {SDL_SCANCODE_E, Kind::main, 0x12},
    {SDL_SCANCODE_R, Kind::main, 0x13},
    {SDL_SCANCODE_T, Kind::main, 0x14},
    {SDL_SCANCODE_Y, Kind::main, 0x15},
    {SDL_SCANCODE_U, Kind::main, 0x16},
    {SDL_SCANCODE_I, Kind::main, 0x17},
    {SDL_SCANCODE_O, Kind::main, 0x18},
    {SDL_SCANCODE_P, Kind::main, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, Kind::main, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, Kind::main, 0x1B},
    {SDL_SCANCODE_RETURN, Kind::main, 0x1C},
    {SDL_SCANCODE_A, Kind::main, 0x1E},
    {SDL_SCANCODE_S, Kind::main, 0x1F},
    {SDL_SCANCODE_D, Kind::main, 0x20},
    {SDL_SCANCODE_F, Kind::main, 0x21},
    {SDL_SCANCODE_G, Kind::main, 0x22},
    {SDL_SCANCODE_H, Kind::main, 0x23},
    {SDL_SCANCODE_J, Kind::main, 0x24},
    {SDL_SCANCODE_K, Kind::main, 0x25},
    {SDL_SCANCODE_L, Kind::main, 0x26},
    {SDL_SCANCODE_SEMICOLON, Kind::main, 0x27},
    {SDL_SCANCODE_APOSTROPHE, Kind::main, 0x28},
    {SDL_SCANCODE_GRAVE, Kind::main, 0x29},
    {SDL_SCANCODE_BACKSLASH, Kind::main, 0x2B},
    {SDL_SCANCODE_Z, Kind::main, 0x2C},
    {SDL_SCANCODE_X, Kind::main, 0x2D},
    {SDL_SCANCODE_C, Kind::main, 0x2E},
    {SDL_SCANCODE_V, Kind::main, 0x2F},
    {SDL_SCANCODE_B, Kind::main, 0x30},
    {SDL_SCANCODE_N, Kind::main, 0x31},
    {SDL_SCANCODE_M, Kind::main, 0x32},
    {SDL_SCANCODE_COMMA, Kind::main, 0x33},
    {SDL_SCANCODE_PERIOD, Kind::main, 0x34},
    {SDL_SCANCODE_SLASH, Kind::main, 0x35},
    {SDL_SCANCODE_SPACE, Kind::main, 0x39},
    {SDL_SCANCODE_F1, Kind::main, 0x3B},
    {SDL_SCANCODE_F2, Kind::main, 0x3C},
    {SDL_SCANCODE_F3, Kind::main, 0x3D},
    {SDL_SCANCODE_F4, Kind::main, 0x3E},
    {SDL_SCANCODE_F5, Kind::main, 0x3F},
    {SDL_SCANCODE_F6, Kind::main, 0x40},
    {SDL_SCANCODE_F7, Kind::main, 0x41},
    {SDL_SCANCODE_F8, Kind::main, 0x42},
    {SDL_SCANCODE_F9, Kind::main, 0x43},
    {SDL_SCANCODE_F10, Kind::main, 0x44},
    {SDL_SCANCODE_HOME, Kind::main, 0x47},
    {SDL_SCANCODE_UP, Kind::main, 0x48},
    {SDL_SCANCODE_PAGEUP, Kind::main, 0x49},
    {SDL_SCANCODE_LEFT, Kind::main, 0x4B},
    {SDL_SCANCODE_RIGHT, Kind::main, 0x4D},
    {SDL_SCANCODE_END, Kind::main, 0x4F},
    {SDL_SCANCODE_DOWN, Kind::main, 0x50},
    {SDL_SCANCODE_PAGEDOWN, Kind::main, 0x51},
    {SDL_SCANCODE_INSERT, Kind::main, 0x52},
    {SDL_SCANCODE_DELETE, Kind::main, 0x53},
    {SDL_SCANCODE_KP_ENTER, Kind::keypad, keypad_code::enter},
    {SDL_SCANCODE_KP_MINUS, Kind::keypad, keypad_code::minus},
    {SDL_SCANCODE_KP_PLUS, Kind::keypad, keypad_code::plus},
    {SDL_SCANCODE_KP_MULTIPLY, Kind::keypad, keypad_code::times},
    {SDL_SCANCODE_KP_DIVIDE, Kind::keypad, keypad_code::divide},
    {SDL_SCANCODE_KP_PERIOD, Kind::keypad, keypad_code::point},
    {SDL_SCANCODE_KP_0, Kind::keypad, keypad_code::digit_0},
    {SDL_SCANCODE_KP_1, Kind::keypad, keypad_code::digit_1},
    {SDL_SCANCODE_KP_2, Kind::keypad, keypad_code::digit_2},
    {SDL_SCANCODE_KP_3, Kind::keypad, keypad_code::digit_3},
    {SDL_SCANCODE_KP_4, Kind::keypad, keypad_code::digit_4},
    {SDL_SCANCODE_KP_5, Kind::keypad, keypad_code::digit_5},
    {SDL_SCANCODE_KP_6, Kind::keypad, keypad_code::digit_6},
    {SDL_SCANCODE_KP_7, Kind::keypad, keypad_code::digit_7},
    {SDL_SCANCODE_KP_8, Kind::keypad, keypad_code::digit_8},
    {SDL_SCANCODE_KP_9, Kind::keypad, keypad_code::digit_9},
};

}  // namespace

int sdl_key_code(const SDL_KeyboardEvent& key) {
  const Uint16 mod = key.keysym.mod;
  // Each mask covers the left and the right key, so either Ctrl or either Alt ends the translation
  // before the table is searched, even for keys that have a row.
  if (mod & (KMOD_CTRL | KMOD_ALT)) return 0;
  const bool shift = mod & KMOD_SHIFT;
  for (const KeyRow& row : key_rows) {
    if (row.sdl != key.keysym.scancode) continue;
    // Both cases return, so the loop goes on only past rows of other keys. A new Kind without a
    // case here would run on through the table and end in 0.
    switch (row.kind) {
      case Kind::main:
        // Shift and Caps Lock go in separately: Caps Lock counts for letters only, and the table
        // does not tell letters from other main keys.
        return bios_key_code(row.code, shift, mod & KMOD_CAPS);
      case Kind::keypad:
        // True asks for the digits: Num Lock on without Shift, or off with Shift; when both or
        // neither hold it is false. The cast is needed because the masked value is a bit such as
        // 0x1000, which would differ from true and false alike and so make Shift count for
        // nothing.
        return keypad_key_code(row.code, static_cast<bool>(mod & KMOD_NUM) != shift);
    }
  }
  // Keys without a row end here, such as F11, F12 and the modifier keys themselves.
  return 0;
}
