// Translation of SDL key presses to the PC BIOS key codes the program reads.
//
// Keys are taken by physical position (SDL scancode) and the modifier state,
// never from text input, so the codes are those of the US layout whatever
// layout or input method the desktop uses.
#pragma once

#include <SDL.h>

// The BIOS code (scan code * 256 + character code) of a key-down event, or 0
// when the key gives none: modifier keys alone (Shift, Ctrl, Alt, Caps Lock,
// Num Lock), keys with Ctrl or Alt held, keys the PC keyboard lacks.
//
// Letters follow Shift and Caps Lock; the other main keys follow Shift. The
// keypad gives digits and '.' with Num Lock on and the cursor keys with it
// off (Shift swaps the two, as on the PC); its 5 gives nothing with Num Lock
// off. Keypad Enter, - + * / give the same codes in every state.
int sdl_key_code(const SDL_KeyboardEvent& key);
