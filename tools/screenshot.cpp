// Runs the program headless on a key script with a fixed clock and writes the
// screen as PNG pictures at the waits chosen.
//
//   curvepark_screenshot [--clock SECONDS] [--at N,N,...] [--every] [--final]
//                        --out PREFIX  KEY...
//
// Waits are counted from 1 in the order the program reaches them (key reads
// and sleeps); picture N is PREFIX-N.png. --final writes PREFIX-final.png of
// the last screen. Keys as the headless back end names them ("Enter", "Down",
// "2", "x", "~y" for a key typed during a sleep, "text:2x+3" for a string).
// Run it where "cclib" is.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ega_palette.h"
#include "headless.h"
#include "platform.h"
#include "program.h"

namespace {

bool write_png(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, screen_width, screen_height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(screen_width * 3);
  const std::uint8_t* fb = framebuffer();
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x)
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = palette_channel(fb[y * screen_width + x], c);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

int usage() {
  std::fprintf(stderr, "usage: curvepark_screenshot [--clock S] [--at N,N,...] [--every] [--final] --out PREFIX KEY...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  HeadlessBackend& backend = use_headless_backend();
  std::set<int> at;
  bool every = false, final_picture = false;
  std::string prefix;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--clock" && i + 1 < argc) {
      backend.set_clock(std::atol(argv[++i]));
    } else if (arg == "--at" && i + 1 < argc) {
      for (char* p = argv[++i]; *p;) {
        at.insert(static_cast<int>(std::strtol(p, &p, 10)));
        if (*p == ',') ++p;
        else if (*p) return usage();
      }
    } else if (arg == "--every") {
      every = true;
    } else if (arg == "--final") {
      final_picture = true;
    } else if (arg == "--out" && i + 1 < argc) {
      prefix = argv[++i];
    } else if (arg.rfind("text:", 0) == 0) {
      backend.type_text(arg.substr(5));
    } else {
      try {
        backend.type(arg);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
      }
    }
  }
  if (prefix.empty()) return usage();
  bool ok = true;
  backend.on_wait = [&](HeadlessBackend::Wait) {
    const int n = backend.waits() + backend.sleeps();
    if (every || at.count(n)) ok = write_png(prefix + "-" + std::to_string(n) + ".png") && ok;
  };
  int status = 0;
  try {
    status = run_program();
  } catch (const InputEnded&) {
    status = 0;  // the script ended before the program did
  }
  if (final_picture) ok = write_png(prefix + "-final.png") && ok;
  if (!ok) {
    std::fprintf(stderr, "could not write the pictures\n");
    return 1;
  }
  return status;
}
