/*
 * Turns a rectangle of the framebuffer's palette indices into an 8-bit RGB PNG, converting and
 * handing over one row at a time, so that just one row of colours is held here.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "ega_palette.h"
#include "platform.h"

bool write_png(const std::string& path, int left, int top, int width, int height) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports its errors by jumping back to this point, where the file is closed and the
  // result becomes false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  const std::uint8_t* fb = framebuffer();
  for (int y = top; y < top + height; ++y) {
    // Rows lie screen_width apart whatever the picture's width: with left 10, x = 2 reads column
    // 12 and fills bytes 6 to 8.
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        row[static_cast<std::size_t>(x) * 3 + c] = palette_channel(fb[y * screen_width + left + x], c);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

bool write_screen_png(const std::string& path) { return write_png(path, 0, 0, screen_width, screen_height); }
