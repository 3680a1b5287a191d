// The 16 colours of the palette by their names: the colour numbers 0-15 the
// framebuffer holds (their RGB values are in ega_palette.h). Every other
// file names a colour by these, or by a role defined from them in one place
// (screen/colour_roles.h).
#pragma once

enum COLORS : int {
  BLACK,         // 0
  BLUE,          // 1
  GREEN,         // 2
  CYAN,          // 3
  RED,           // 4
  MAGENTA,       // 5
  BROWN,         // 6
  LIGHTGRAY,     // 7
  DARKGRAY,      // 8
  LIGHTBLUE,     // 9
  LIGHTGREEN,    // 10
  LIGHTCYAN,     // 11
  LIGHTRED,      // 12
  LIGHTMAGENTA,  // 13
  YELLOW,        // 14
  WHITE,         // 15
};
