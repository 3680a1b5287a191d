// The web back end: the program in a browser page, compiled to WebAssembly
// with emscripten (scripts/build-web.sh). Nothing outside the back end's own
// files includes emscripten's headers.
//
// - start(): draws into the page's <canvas id="screen"> of 640x480; fails
//   with "no canvas on the page" when the page has none that draws in 2D.
// - The framebuffer is shown through the EGA palette into an RGBA image in
//   the module's memory once each time the program waits (key read or
//   sleep) after drawing: put whole on the page's canvas where it has the
//   program's 640x480, else on a 640x480 canvas of the back end's own
//   (Module.screenSource, filled from the image when asked for where it was
//   skipped) and copied from there by nearest pixels onto the page's canvas
//   at the size the page gives it (Module.drawScreen, which the page calls
//   again after resizing it). The page scales the canvas.
// - The texts on the screen (screen_texts.h) go to the page with each frame
//   whose texts changed, as lines of Unicode in reading order:
//   window.curvepark.texts(lines), for the page's screen reader region.
// - The program's blocking waits suspend it (ASYNCIFY) and give the browser
//   back its thread: a key read waits on a promise that the next key press
//   resolves, a sleep on a timer; nothing runs while the pupil thinks.
// - Keys are taken from the window's key-down events by physical key and
//   modifiers (web_keys.h) into the input queue, during sleeps too; keys the
//   program does not take go on to the browser (F5, F11, F12, Ctrl+...).
// - A press on the canvas (mouse button, finger, pen) is a pointer press at
//   the program pixel under it, mapped through the canvas's box on the page
//   (whatever its size).
// - bell(): the bell line on standard output (the browser's console) and a
//   0.1 s 880 Hz square-wave beep through the page's audio, unless the page
//   has its sound off (window.curvepark.muted).
// - now(): the time of day; a page opened with ?clock=SECONDS has a clock
//   that starts there and moves only by the seconds slept, as the headless
//   clock does (the browser tests fix the problems with it).
// - shutdown(): key presses go to the browser again.
// - write_now (platform.h) is defined here for the page: standard output
//   and error lines go to the browser's console (Module.print, printErr).
//
// The page learns what the program does through `window.curvepark`, when it
// has one: the back end sets `state` ("key" while a key read waits, "sleep",
// "running", "ended"), counts `waits`, `sleeps` and `frames`, sets
// `firstFrameAt` and `lastFrameAt` (performance.now() of the frames shown)
// and calls `ended(status)` when the program has ended.
#pragma once

#include <memory>

#include "backend.h"

std::unique_ptr<Backend> make_web_backend();

// Tells the page that the program ended with the exit status; the page then
// shows its end line and its restart button in place of the screen.
void tell_page_program_ended(int status);
// Waits until the page's restart button is pressed (Module.restart()).
void wait_for_page_restart();
