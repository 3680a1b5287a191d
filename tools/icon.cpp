// Draws the program's icon, the quadratic unit's picture of the main menu
// (y = -x^2 + 2) on the blue background inside a white frame, at the sizes
// asked for. Usage: curvepark_icon OUTDIR SIZE...; writes OUTDIR/curvepark-SIZE.png.
#include <cstdlib>
#include <string>

#include "graphing.h"
#include "headless.h"
#include "menus.h"
#include "platform.h"
#include "png_writer.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  use_headless_backend();
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > screen_height) return 2;
    setviewport(0, 0, size - 1, size - 1, 1);
    setbkcolor(page_background);
    clearviewport();
    setcolor(frame_colour);
    setlinestyle(SOLID_LINE, 0, size >= 64 ? THICK_WIDTH : NORM_WIDTH);
    rectangle(0, 0, size - 1, size - 1);
    const int inset = size / 8;
    setviewport(inset, inset, size - 1 - inset, size - 1 - inset, 1);
    const PictureCurve& parabola = units[1].picture.front();
    draw_thumbnail(curve_of(parabola.curve), parabola.curve.frame, parabola.colour);
    if (!write_png(std::string(argv[1]) + "/curvepark-" + argv[i] + ".png", 0, 0, size, size)) return 1;
  }
  return 0;
}
