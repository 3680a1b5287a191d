// Translation of browser key presses to the PC BIOS key codes the program
// reads.
//
// Keys are taken by physical position (the DOM event's `code`) and the
// modifier keys, as the desktop takes SDL scancodes, so the codes are those
// of the US layout whatever layout or input method the pupil's computer
// uses. The browser tells nothing of the Caps Lock and Num Lock states in the
// event the page gets; their effect is read off the `key` the browser made of
// the press instead: an ASCII letter whose case differs from what Shift
// alone gives means Caps Lock, a keypad key that gives a character means the
// keypad's digits.
#pragma once

#include <string_view>

struct WebKeyPress {
  std::string_view code;  // physical key: "KeyA", "Digit1", "ArrowUp", "Numpad7"
  std::string_view key;   // what the browser made of it: "a", "A", "7", "Home"
  bool shift = false, ctrl = false, alt = false, meta = false;
};

// The BIOS code (scan code * 256 + character code) of a key-down event, or 0
// for a key the page leaves to the browser: keys with Ctrl, Alt or Meta held
// (the browser's shortcuts), the keyboard's function keys (F5 reloads, F11
// is full screen, F12 the developer tools; F1-F10 pressed without a
// physical key, as the page's keypad sends them, are the program's), Tab (it moves the page's focus between
// the screen and its buttons), modifier and lock keys alone, keys the PC
// keyboard lacks.
//
// Letters follow Shift and Caps Lock; the other main keys follow Shift. The
// keypad gives digits and '.' when the browser gives their characters and
// the cursor keys otherwise; its 5 then gives nothing. Keypad Enter, - + * /
// give the same codes in every state.
int web_key_code(const WebKeyPress& press);
