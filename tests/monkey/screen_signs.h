// What the monkey has seen: the screens of the program told apart by a
// Chinese text each draws in yellow at a place of its own (the main menu's
// title strip, each unit menu's title, each activity's heading and subtitle,
// the feedback texts). The glyphs are read from "cclib" once, so that telling
// a screen costs a few pixel reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ScreenSign {
  std::string name;
  // Every text must be on screen, its first cell's top-left at (x, y).
  struct Text {
    int x, y;
    const char* gb;
  };
  std::vector<Text> texts;
  // And this text must not (the counters that tell a run of problems from
  // the mixed practice); gb null for none.
  Text absent{0, 0, nullptr};
};

// The signs of every screen the monkey must reach, with positions taken
// from screen_layout (call after the layout is computed).
std::vector<ScreenSign> program_screen_signs();

class ScreenSigns {
 public:
  // Reads the glyphs of every text from "cclib" in the current directory;
  // throws std::runtime_error when it cannot.
  explicit ScreenSigns(std::vector<ScreenSign> signs);
  // Counts each sign the framebuffer shows now.
  void look();
  std::size_t size() const { return signs_.size(); }
  const ScreenSign& sign(std::size_t i) const { return signs_[i]; }
  std::uint64_t seen(std::size_t i) const { return seen_[i]; }
  // The names of the signs never seen.
  std::vector<std::string> missing() const;

 private:
  using Glyph = std::array<unsigned char, 32>;
  struct PreparedText {
    int x, y;
    std::vector<Glyph> glyphs;
  };
  struct Prepared {
    std::vector<PreparedText> texts;
    PreparedText absent;
    bool has_absent;
  };
  bool shown(const PreparedText& t) const;

  std::vector<ScreenSign> signs_;
  std::vector<Prepared> prepared_;
  std::vector<std::uint64_t> seen_;
};
