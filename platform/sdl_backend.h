// The SDL2 back end: a full-screen desktop window of 640x480 logical pixels.
// Nothing outside the back end's own files includes SDL.
//
// - start(): fails with SDL's error text when video, window or renderer
//   cannot be had, and with "no display available" when SDL would fall back
//   to a video driver that shows nothing and no display is named; when one
//   is named but cannot be opened, with SDL's reason.
// - The framebuffer is shown through the EGA palette, placed by fit_picture
//   in the window's real drawable, once each time the program waits (key
//   read or sleep) after drawing, and again when the window was exposed;
//   only the rows that changed since the last frame are made again and sent
//   to the screen. Scaled up by a fraction it is scaled sharply (as if by the
//   next whole factor with nearest pixels, then smoothly down to its size:
//   sdl_sharp_scale.h); scaled down, smoothly. F8 switches between filling
//   the room and whole factors only.
// - Full screen covers the screen with or without a window manager (without
//   one the back end places the window itself). The window of Alt+Enter is
//   640x480, or the picture scaled down to fit a smaller screen.
// - Waits block in SDL's event wait: no CPU is used while the pupil thinks.
//   Keys are taken by physical key and modifiers (sdl_keys.h) into the input
//   queue, during sleeps too. Alt+Enter switches between window and full
//   screen and is not passed on; the presses that came together are one
//   switch or none (two cancel out), so that a burst of them never holds up
//   later input. When the screen changes its size, full screen covers it
//   again. A press of the left mouse button or of a
//   finger on the picture is a pointer press at the screen pixel under it
//   (picture_pixel); one beside the picture is nothing. The mouse pointer is
//   shown.
// - Closing the window, its destruction by another client, or SIGTERM,
//   SIGINT, SIGHUP end the wait with InputEnded{window_closed}; later waits
//   end the same way. A lost display ends the process (sdl_x11.h).
// - bell(): the bell line on standard output when it can be written at once
//   (write_now) and a 0.1 s beep when an audio device opens.
// - The picture is written into the window's own pixels (SDL's window
//   surface, sent to the X server as plain images), as SDL's software
//   renderer would draw it, without a renderer; SDL_RENDER_DRIVER in the
//   environment naming another renderer (opengl) has that one place it.
#pragma once

#include <memory>
#include <optional>

#include "backend.h"

std::unique_ptr<Backend> make_sdl_backend();

// Where the 640x480 picture goes in a drawable of the given size: centred,
// scaled by the largest whole factor that fits where that leaves it at least
// 90 % of the room's width or height (whichever binds), else scaled to fill
// the room with its proportions kept; with PictureScale::whole, by the
// largest whole factor wherever one fits. In a drawable smaller than the
// picture it is scaled down to fit either way.
enum class PictureScale { fill, whole };
struct PictureRect {
  int x, y, width, height;
  bool operator==(const PictureRect&) const = default;
};
PictureRect fit_picture(int width, int height, PictureScale scale);

// The screen pixel shown at point (x, y) of the drawable, in its pixels, when
// the picture is at `fit`; nothing for a point off the picture (the bars
// beside or above it).
struct ScreenPoint {
  int x, y;
  bool operator==(const ScreenPoint&) const = default;
};
std::optional<ScreenPoint> picture_pixel(const PictureRect& fit, double x, double y);
