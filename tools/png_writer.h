// PNG pictures of the framebuffer, in the 16 EGA colours.
#pragma once

#include <string>

// Writes the screen rectangle (left, top)-(left + width - 1, top + height - 1).
bool write_png(const std::string& path, int left, int top, int width, int height);
// Writes the whole screen.
bool write_screen_png(const std::string& path);
