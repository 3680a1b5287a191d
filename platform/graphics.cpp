// Raster operations on the indexed framebuffer. Nothing here talks to a back
// end: every operation is a pure change of the framebuffer and the state.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "font8x8.h"
#include "platform.h"
#include "screen_texts.h"

namespace {

struct GraphicsState {
  viewporttype view{0, 0, screen_width - 1, screen_height - 1, 1};
  int colour = WHITE;
  int bkcolor = BLACK;
  int thickness = NORM_WIDTH;
  int cx = 0, cy = 0;  // current position, viewport-relative
};

std::array<std::uint8_t, screen_width * screen_height> pixels{};
GraphicsState state;
bool dirty = true;

// The rectangle drawing may touch, in screen coordinates.
struct Clip {
  std::int64_t left, top, right, bottom;
};

Clip current_clip() {
  if (state.view.clip) return {state.view.left, state.view.top, state.view.right, state.view.bottom};
  return {0, 0, screen_width - 1, screen_height - 1};
}

void plot(std::int64_t sx, std::int64_t sy, int colour) {
  const auto index = static_cast<int>(sy * screen_width + sx);
  pixels[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(colour & 15);
  note_text_pixel(index);
}

void plot_clipped(std::int64_t sx, std::int64_t sy, int colour, const Clip& c) {
  if (sx < c.left || sx > c.right || sy < c.top || sy > c.bottom) return;
  plot(sx, sy, colour);
  dirty = true;
}

// Products of two coordinate differences need more than 64 bits for
// endpoints near the ends of int range.
__extension__ typedef __int128 wide;

// floor(a / b) for b > 0.
std::int64_t floor_div(wide a, wide b) {
  wide q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return static_cast<std::int64_t>(q);
}

// Minor-axis coordinate of the pixel at major-axis coordinate m on the line
// from (m1, n1) with slope dn/dm (dm > 0): n1 + round_half_up((m - m1) dn / dm).
std::int64_t minor_at(std::int64_t m, std::int64_t m1, std::int64_t n1, std::int64_t dm, std::int64_t dn) {
  return n1 + floor_div(wide{2} * (m - m1) * dn + dm, wide{2} * dm);
}

// Draws the one-pixel line from (m1, n1) to (m2, n2), where m is the major
// axis (|dm| >= |dn|), m1 <= m2. Only the pixels inside [mlo, mhi] x [nlo, nhi]
// are visited; `put` receives (m, n).
template <typename Put>
void walk_line(std::int64_t m1, std::int64_t n1, std::int64_t m2, std::int64_t n2, std::int64_t mlo, std::int64_t mhi,
               std::int64_t nlo, std::int64_t nhi, Put put) {
  if (m2 < mlo || m1 > mhi || std::max(n1, n2) < nlo || std::min(n1, n2) > nhi) return;
  const std::int64_t dm = m2 - m1, dn = n2 - n1;
  if (dm == 0) {
    put(m1, n1);
    return;
  }
  std::int64_t lo = std::max(m1, mlo), hi = std::min(m2, mhi);
  const bool ends_inside = m1 >= mlo && m2 <= mhi && std::min(n1, n2) >= nlo && std::max(n1, n2) <= nhi;
  if (!ends_inside) {
    // The minor coordinate is monotone in m: narrow [lo, hi] to where it is in range.
    auto inside_low = [&](std::int64_t m) {
      std::int64_t n = minor_at(m, m1, n1, dm, dn);
      return dn >= 0 ? n >= nlo : n <= nhi;
    };
    auto inside_high = [&](std::int64_t m) {
      std::int64_t n = minor_at(m, m1, n1, dm, dn);
      return dn >= 0 ? n <= nhi : n >= nlo;
    };
    std::int64_t a = lo, b = hi + 1;  // first m in [lo, hi] with inside_low
    while (a < b) {
      std::int64_t mid = a + (b - a) / 2;
      if (inside_low(mid))
        b = mid;
      else
        a = mid + 1;
    }
    lo = a;
    a = lo - 1;  // last m in [lo, hi] with inside_high
    b = hi;
    while (a < b) {
      std::int64_t mid = a + (b - a + 1) / 2;
      if (inside_high(mid))
        a = mid;
      else
        b = mid - 1;
    }
    hi = a;
    if (lo > hi) return;
  }
  // Step along m keeping n = n1 + floor(num / (2 dm)), num = 2 (m - m1) dn + dm,
  // as quotient and remainder: one adjustment at most per step, since |dn| <= dm.
  const std::int64_t den = 2 * dm;
  std::int64_t q, r;
  if (lo - m1 < (std::int64_t{1} << 30) && std::llabs(dn) < (std::int64_t{1} << 30)) {
    const std::int64_t start = 2 * (lo - m1) * dn + dm;  // fits: the usual case
    q = start / den;
    if (start % den != 0 && start < 0) --q;
    r = start - q * den;
  } else {
    const wide start = wide{2} * (lo - m1) * dn + dm;
    q = floor_div(start, den);
    r = static_cast<std::int64_t>(start - wide{q} * den);
  }
  for (std::int64_t m = lo; m <= hi; ++m) {
    put(m, n1 + q);
    r += 2 * dn;
    if (r >= den) {
      r -= den;
      ++q;
    } else if (r < 0) {
      r += den;
      --q;
    }
  }
}

// One-pixel line in screen coordinates, clipped to c.
void thin_line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int colour, const Clip& c) {
  bool changed = false;
  if (std::llabs(x2 - x1) >= std::llabs(y2 - y1)) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    walk_line(x1, y1, x2, y2, c.left, c.right, c.top, c.bottom, [&](std::int64_t x, std::int64_t y) {
      plot(x, y, colour);
      changed = true;
    });
  } else {
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    walk_line(y1, x1, y2, x2, c.top, c.bottom, c.left, c.right, [&](std::int64_t y, std::int64_t x) {
      plot(x, y, colour);
      changed = true;
    });
  }
  if (changed) dirty = true;
}

// A line in viewport coordinates with the current colour and thickness.
void draw_line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const Clip c = current_clip();
  x1 += state.view.left;
  x2 += state.view.left;
  y1 += state.view.top;
  y2 += state.view.top;
  if (state.thickness != THICK_WIDTH) {
    thin_line(x1, y1, x2, y2, state.colour, c);
    return;
  }
  const bool mostly_horizontal = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  for (int d = -1; d <= 1; ++d) {
    if (mostly_horizontal)
      thin_line(x1, y1 + d, x2, y2 + d, state.colour, c);
    else
      thin_line(x1 + d, y1, x2 + d, y2, state.colour, c);
  }
}

}  // namespace

int getmaxx() { return screen_width - 1; }
int getmaxy() { return screen_height - 1; }
int getmaxcolor() { return 15; }

void setviewport(int left, int top, int right, int bottom, int clip) {
  if (left >= 0 && top >= 0 && right < screen_width && bottom < screen_height && left <= right && top <= bottom)
    state.view = {left, top, right, bottom, clip ? 1 : 0};
  state.cx = state.cy = 0;
}

void getviewsettings(viewporttype* vp) { *vp = state.view; }

void clearviewport() {
  for (int y = state.view.top; y <= state.view.bottom; ++y)
    std::fill_n(&pixels[static_cast<std::size_t>(y * screen_width + state.view.left)],
                state.view.right - state.view.left + 1, static_cast<std::uint8_t>(state.bkcolor & 15));
  state.cx = state.cy = 0;
  dirty = true;
}

void setbkcolor(int colour) { state.bkcolor = colour & 15; }
int getbkcolor() { return state.bkcolor; }
void setcolor(int colour) { state.colour = colour & 15; }
int getcolor() { return state.colour; }

void setlinestyle(int /*style*/, unsigned /*pattern*/, int thickness) {
  state.thickness = thickness == THICK_WIDTH ? THICK_WIDTH : NORM_WIDTH;
}

void line(int x1, int y1, int x2, int y2) { draw_line(x1, y1, x2, y2); }

void moveto(int x, int y) {
  state.cx = x;
  state.cy = y;
}

void lineto(int x, int y) {
  draw_line(state.cx, state.cy, x, y);
  moveto(x, y);
}

void rectangle(int left, int top, int right, int bottom) {
  draw_line(left, top, right, top);
  draw_line(right, top, right, bottom);
  draw_line(right, bottom, left, bottom);
  draw_line(left, bottom, left, top);
}

void putpixel(int x, int y, int colour) {
  plot_clipped(static_cast<std::int64_t>(x) + state.view.left, static_cast<std::int64_t>(y) + state.view.top, colour,
               current_clip());
}

void outtextxy(int x, int y, const char* text) {
  const TextDrawing noted(x, y, text, TextScript::ascii);
  const Clip c = current_clip();
  std::int64_t ox = static_cast<std::int64_t>(x) + state.view.left;
  const std::int64_t oy = static_cast<std::int64_t>(y) + state.view.top;
  for (const char* p = text; *p; ++p, ox += 8) {
    const auto ch = static_cast<unsigned char>(*p);
    if (ch < font8x8_first || ch > font8x8_last) continue;
    const std::uint8_t* glyph = font8x8_glyphs[ch - font8x8_first];
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        if (glyph[r] & (0x80 >> b)) plot_clipped(ox + b, oy + r, state.colour, c);
  }
}

const std::uint8_t* framebuffer() { return pixels.data(); }
bool framebuffer_dirty() { return dirty; }
void framebuffer_shown() { dirty = false; }

namespace {

// The screen, its drawing state and its texts as they were, put back when
// this goes (an exception too).
class KeptScreen {
 public:
  KeptScreen() : pixels_(pixels), state_(state), texts_(noted_screen_texts()) {}
  ~KeptScreen() {
    pixels = pixels_;
    state = state_;
    put_back_screen_texts(std::move(texts_));
    dirty = true;
  }
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;

 private:
  std::array<std::uint8_t, screen_width * screen_height> pixels_;
  GraphicsState state_;
  std::vector<NotedText> texts_;
};

std::function<void()> interlude;
bool in_interlude = false;

}  // namespace

void set_interlude(std::function<void()> show) { interlude = std::move(show); }

bool run_interlude() {
  if (!interlude || in_interlude) return false;
  const KeptScreen kept;
  in_interlude = true;
  const std::unique_ptr<bool, void (*)(bool*)> running(&in_interlude, [](bool* b) { *b = false; });
  interlude();
  return true;
}

void reset_graphics_state() {
  pixels.fill(0);
  forget_screen_texts();
  state = GraphicsState{};
  dirty = true;
}
