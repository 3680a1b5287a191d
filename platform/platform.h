// The graphics, keyboard and console layer the program draws on.
//
// A 640x480 framebuffer of colour numbers 0-15 and the graphics state
// (viewport, colours, line thickness, current position), with the
// operations under their BGI and console names. The raster operations touch
// only the framebuffer; showing it, reading keys, sleeping and the clock go
// through the active back end (backend.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "colours.h"

// ---- graphics start and screen size -----------------------------------------

inline constexpr int DETECT = 0;
inline constexpr int grOk = 0;
inline constexpr int grNotDetected = -2;

// Starts the active back end. The driver and path are accepted as the BGI
// takes them and otherwise ignored: the back end is chosen at link time.
void initgraph(int* driver, int* mode, const char* path);
// 0 after a good start, grNotDetected after a failed one.
int graphresult();
// The back end's own text for a failed start ("no display available", SDL's
// error text, ...); a fixed text for other codes.
const char* grapherrormsg(int code);

int getmaxx();      // 639
int getmaxy();      // 479
int getmaxcolor();  // 15

inline constexpr int screen_width = 640;
inline constexpr int screen_height = 480;

// ---- viewport and state -------------------------------------------------------

struct viewporttype {
  int left, top, right, bottom, clip;
};

// Selects the viewport; later drawing is relative to (left, top) and, with clip
// set, cut at the rectangle. A rectangle that is inverted or not inside the
// screen is refused and the previous viewport stays. The current position
// goes to (0, 0) either way.
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* vp);
// Fills the viewport with the background colour (also when clipping is off).
void clearviewport();

void setbkcolor(int colour);
int getbkcolor();
void setcolor(int colour);
int getcolor();

inline constexpr int SOLID_LINE = 0;
inline constexpr int NORM_WIDTH = 1;
inline constexpr int THICK_WIDTH = 3;
void setlinestyle(int style, unsigned pattern, int thickness);

// ---- drawing (viewport coordinates) --------------------------------------------

// Lines in the current colour and thickness. Thick lines are three parallel
// one-pixel lines offset across the line's minor axis. Endpoints may lie
// anywhere in int range: segments are clipped before any pixel is touched.
void line(int x1, int y1, int x2, int y2);
// The current position: moveto sets it; lineto draws a line from it to
// (x, y) and moves it there.
void moveto(int x, int y);
void lineto(int x, int y);
void rectangle(int left, int top, int right, int bottom);

void putpixel(int x, int y, int colour);

// The built-in 8x8 font: top-left of the text at (x, y), 8 pixels a character,
// only set pixels drawn, in the current colour.
void outtextxy(int x, int y, const char* text);

// A floating-point pixel coordinate made safe to convert: truncated toward
// zero, NaN and values beyond +-1e9 become +-1e9 (far off any screen).
inline int pixel_coord(double v) {
  constexpr double far = 1e9;
  if (!(v > -far)) return -static_cast<int>(far);  // NaN too
  if (v >= far) return static_cast<int>(far);
  return static_cast<int>(v);
}

// ---- the framebuffer --------------------------------------------------------------

// The screen as colour numbers, row by row, screen_width x screen_height.
const std::uint8_t* framebuffer();
// Whether the framebuffer changed since the back end last showed it.
bool framebuffer_dirty();
void framebuffer_shown();
// Resets the framebuffer and graphics state to what initgraph leaves.
void reset_graphics_state();

// An interlude the pupil may ask for at any wait for a key, besides the
// program's own keys (the web page's button 练习记录): set by the program's
// top (an empty one: none), run by a back end that offers it. It draws over
// the screen; the screen, its drawing state and its texts are put back as
// they were when it ends. Returns false when there is none or one is
// running already.
void set_interlude(std::function<void()> show);
bool run_interlude();

// ---- keys, clock, console --------------------------------------------------------

// The keys of the input queue (input.h), in its order, with their codes
// (key_codes.h). bioskey(0) waits for a key and takes it, passing over
// events of other kinds ahead of it; bioskey(1) returns the first waiting
// key's code without taking anything, or 0 when none waits.
int bioskey(int cmd);
// bioskey(0)'s character code (0 for keys without one).
int getch();

// Pauses whole seconds; input meanwhile waits in the queue.
void sleep_seconds(unsigned seconds);
// The time of day in seconds, as time(nullptr) gives it (the headless back end
// has a clock of its own).
long time_seconds();
// Seconds on a clock that never goes back, for how long something took:
// only differences of it mean anything.
long steady_seconds();
// The bell: BEL and a line end on standard output.
void bell();
// Text to standard output, flushed (the start-up error line).
void console_write(std::string_view text);
// Writes text to a descriptor only when it can be taken at once: into a full
// pipe, or one whose reader has gone, it is dropped. A program that talks to
// nobody goes on rather than blocking or dying of SIGPIPE.
void write_now(int fd, std::string_view text);
// Back to the text mode active at start: the back end shuts down.
void textmode(int mode);

// What the program must still do when it is ended at once, without
// unwinding (the display connection lost): set by the program's top, run by
// the back end just before it ends the process. Nothing by default.
void set_abrupt_end(void (*last_words)());
void run_abrupt_end();
