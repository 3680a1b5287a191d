// What the SDL back end does on an X display beside SDL: the lost display,
// the window destroyed by another client, full screen without a window
// manager. Xlib is loaded at run time (nothing is linked against it), the
// same copy SDL uses; on any other video driver the calls do nothing.
//
// - prepare(): once, before SDL opens the display. Xlib is loaded (when
//   there is one) and kept for the life of the process; from then on a lost
//   X connection ends the process at once with status 1 and one line on
//   standard error, running no destructor that could talk to the dead
//   display.
// - watch(): after the window and renderer exist (SDL may replace its first
//   X window while it makes the renderer). Once another client has destroyed
//   the window, X errors about it are dropped, on SDL's connections and
//   until they are closed, rather than ending the program.
// - forget(): before SDL_Quit.
#pragma once

#include <SDL.h>

namespace x11 {

void prepare();
void watch(SDL_Window* window);
void forget();

// True once the window is known to be destroyed by someone else: its
// DestroyNotify came (as an SDL_SYSWMEVENT) or an X error named it.
bool window_gone();
void note_event(const SDL_Event& event);
// True once after the screen changed its size (xrandr, a monitor plugged
// in), with the screen's new rectangle.
bool take_screen_change(SDL_Rect& screen);

// True when no window manager runs on the display (nobody honours the
// full-screen request then).
bool no_window_manager();
// Moves and sizes the X window to the rectangle directly, as a window
// manager would, and waits until the server has done it.
void place_window(const SDL_Rect& where);

}  // namespace x11
