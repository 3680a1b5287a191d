// Drawing a menu-like screen headless: full clear, 9 rectangles, 10 clipped
// polylines of 800 segments, about 4,400 glyph pixels of Chinese text (font
// file reads included), 20 short 8x8 labels and one thick highlight.
#include <benchmark/benchmark.h>

#include <cmath>

#include "hanzi.h"
#include "headless.h"
#include "platform.h"

namespace {

void draw_menu_like_screen() {
  setviewport(0, 0, 639, 479, 1);
  setbkcolor(1);
  clearviewport();
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  rectangle(0, 0, 639, 479);
  for (int i = 0; i < 8; ++i) rectangle(1 + (i % 4) * 159, 30 + (i / 4) * 179, 160 + (i % 4) * 159, 209 + (i / 4) * 179);
  for (int c = 0; c < 10; ++c) {
    setviewport(21 + (c % 4) * 159, 50 + (c / 4 % 2) * 179, 140 + (c % 4) * 159, 159 + (c / 4 % 2) * 179, 1);
    moveto(0, 54);
    for (int s = 0; s < 800; ++s) {
      const double x = -6 + s * 0.015;
      lineto(pixel_coord(119 * x / 12 + 59), pixel_coord(54 - 109 * (x * x * x) / 100));
    }
  }
  setviewport(0, 0, 639, 479, 1);
  // 7 names of 4 characters and a title and a credit line: about 4,400 ink pixels.
  for (int i = 0; i < 7; ++i) draw_hanzi(11 + (i / 4) * 11, 3 + (i % 4) * 10, 14, "指数函数"_gb);
  draw_hanzi(0, 17, 14, "曲线奇遇乐园"_gb);
  draw_hanzi(26, 13, 14, "数学教学软件　欢迎使用"_gb);
  draw_hanzi(5, 4, 14, "结束"_gb);
  for (int i = 0; i < 20; ++i) outtextxy(10 + i * 30, 460, "x=1");
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  setcolor(4);
  setviewport(4, 33, 157, 206, 1);
  rectangle(0, 0, 153, 173);
}

void BM_MenuLikeScreen(benchmark::State& state) {
  use_headless_backend();
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  for (auto _ : state) {
    draw_menu_like_screen();
    benchmark::DoNotOptimize(framebuffer()[0]);
  }
  int ink = 0;
  for (int i = 0; i < screen_width * screen_height; ++i) ink += framebuffer()[i] == 14;
  state.counters["glyph_pixels"] = ink;
}
BENCHMARK(BM_MenuLikeScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
