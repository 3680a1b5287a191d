// The picture of colour numbers shown at its size on the screen, at least
// its own: by a whole factor each pixel a block of whole screen pixels; by a
// fraction (a 1024x768 projector, a 1920x1080 screen) sharply: as if each of
// its pixels were first made a k x k block (k the next whole factor above
// the scale) and that picture then shrunk to the size by averaging what each
// screen pixel covers. Pixels stay even and edges crisp: a screen pixel
// mixes at most two program pixels across and two down, and only where
// their border falls inside it.
//
// Done on the CPU row by row into the screen's memory, so that a frame with a
// few rows changed costs a few rows: each program row needed is scaled
// across (sixteen columns at once, a run of one colour filled), two kept,
// and each screen row is one of them or two mixed by its weight down.
#pragma once

#include <cstdint>
#include <vector>

#include "sdl_palette.h"

class SharpScale {
 public:
  // A picture of width x height colour numbers (taken modulo 16) to one of
  // out_width x out_height 32-bit pixels (8 bits a channel, any order), each
  // at least as large, through the palette.
  SharpScale(int width, int height, int out_width, int out_height,
             const std::uint32_t (&palette)[PaletteConverter::colours]);

  int out_width() const { return out_width_; }
  int out_height() const { return out_height_; }

  // The output rows that take from source rows first..last; {1, 0} for none.
  struct Rows {
    int first, last;
  };
  Rows rows_from(int first, int last) const;
  // Output rows rows.first..rows.last (rows of the output, or none) of the
  // picture `source` (the whole picture, row by row), out_width pixels each,
  // the first at `out` and each next `pitch` bytes further.
  void write(const std::uint8_t* source, Rows rows, void* out, int pitch);

  // Sixteen output columns at once, by byte shuffles where the processor has
  // them (SSSE3; two such at once with AVX2): where their source columns lie
  // within sixteen from `from` (else -1), the place of each and of its
  // second from there, and their weights.
  struct Group {
    alignas(16) std::uint8_t first[16], second[16];
    alignas(16) std::uint16_t weight_first[16], weight_second[16];
    int from;
  };
  // The vector instructions used, at most (for tests: each way alike).
  enum class Vectors { plain, ssse3, avx2 };
  void use_at_most(Vectors v);

 private:
  // Where one output pixel takes its colour: from `from` and, weighted
  // `next` of 256, from the one after it.
  struct Tap {
    int from;
    int next;
  };
  static std::vector<Tap> taps(int size, int out_size);
  // Output column x: its two source columns, where its weight's 256 colour
  // pairs, mixed, begin in pairs_, and the weight of the second.
  struct Column {
    int from, second, pairs, weight;
  };
  // Source row y scaled across, into `out` (out_width pixels).
  void scale_across(const std::uint8_t* row, std::uint32_t* out) const;
  const std::uint32_t* across(const std::uint8_t* source, int y);

  int width_, height_, out_width_, out_height_;
  PaletteConverter colours_;
  std::vector<Tap> down_;
  std::vector<Column> columns_;
  std::vector<std::uint32_t> pairs_;
  std::vector<Group> groups_;
  // Byte k of each colour's pixel in memory, by colour number.
  alignas(16) std::uint8_t bytes_[4][PaletteConverter::colours] = {};
  bool shuffles_ = false, wide_ = false;  // SSSE3, AVX2
  // Source row y scaled across is kept in kept_[y % 2] during a write;
  // kept_row_: which rows. Rows mixed down are made in mixed_.
  std::vector<std::uint32_t> kept_[2], mixed_;
  int kept_row_[2] = {-1, -1};
};
