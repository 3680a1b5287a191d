// The SDL2 back end: a full-screen desktop window of 640x480 logical pixels.
// Nothing outside the back end's own files includes SDL.
//
// - start(): fails with SDL's error text when video, window or renderer
//   cannot be had, and with "no display available" when SDL would fall back
//   to a video driver that shows nothing.
// - The framebuffer is shown through the EGA palette, scaled by whole
//   numbers with square pixels, once each time the program waits (key read
//   or sleep) after drawing, and again when the window was exposed.
// - Waits block in SDL's event wait: no CPU is used while the pupil thinks.
//   Keys are taken by physical key and modifiers (sdl_keys.h) into the key
//   queue, during sleeps too. Alt+Enter switches between window and full
//   screen and is not passed on.
// - Closing the window (or SIGTERM, SIGINT) ends the wait with
//   InputEnded{window_closed}; later waits end the same way.
// - bell(): the bell line on standard output and a 0.1 s beep when an audio
//   device opens.
// - The renderer is SDL's software one, its frames sent to the X server as
//   plain images; SDL_RENDER_DRIVER in the environment picks another.
#pragma once

#include <memory>

#include "backend.h"

std::unique_ptr<Backend> make_sdl_backend();
