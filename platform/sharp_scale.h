// The picture scaled up by a fraction (a 1024x768 projector, a 1920x1080
// screen), sharply: as if each of its pixels were first made a k x k block
// (k the next whole factor above the scale) and that picture then shrunk
// to the size by averaging what each screen pixel covers. Pixels stay even
// and edges crisp: a screen pixel mixes at most two program pixels across
// and two down, and only where their border falls inside it.
//
// Done on the CPU, row by row, so that a frame with a few rows changed costs
// a few rows: the rows of the picture that changed are scaled across once
// and kept, and the screen rows that use them are mixed again.
#pragma once

#include <cstdint>
#include <vector>

class SharpScale {
 public:
  // A source of width x height 32-bit pixels (8 bits a channel) to a
  // picture of out_width x out_height, each at least as large.
  SharpScale(int width, int height, int out_width, int out_height);

  int out_width() const { return out_width_; }
  int out_height() const { return out_height_; }

  // Source rows first..last changed: scales them across (source: the whole
  // source picture, row by row) and returns the first and last output rows
  // to write again, {1, 0} for none.
  struct Rows {
    int first, last;
  };
  Rows update(const std::uint32_t* source, int first, int last);
  // Output row y of the scaled picture (after update), out_width pixels.
  void row(int y, std::uint32_t* out) const;

 private:
  // Where one output pixel takes its colour: from `from` and, weighted
  // `next` of 256, from the one after it.
  struct Tap {
    int from;
    int next;
  };
  static std::vector<Tap> taps(int size, int out_size);

  int width_, height_, out_width_, out_height_;
  std::vector<Tap> across_, down_;
  std::vector<std::uint32_t> across_rows_;  // each source row scaled across
};
