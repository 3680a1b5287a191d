// The X display's part of the SDL back end where there is no X (Windows):
// nothing to do, nothing ever gone or changed, and a window manager always
// there (the system's own).
#include "sdl_x11.h"

namespace x11 {

void prepare() {}
void watch(SDL_Window*) {}
void forget() {}
bool window_gone() { return false; }
void note_event(const SDL_Event&) {}
bool take_screen_change(SDL_Rect&) { return false; }
bool no_window_manager() { return false; }
void place_window(const SDL_Rect&) {}

}  // namespace x11
