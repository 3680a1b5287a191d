// The monkey's keys: a seeded, reproducible stream of BIOS key codes,
// weighted toward the keys the program acts on (arrows, Enter, Esc, digits,
// the characters of answers, y/n, D, Z, Del) with a share of any other key
// a PC keyboard can give. Now and then the stream takes a turn as a pupil
// would: a short answer (a digit, maybe signed, Enter, maybe Z or D), or leaving (a
// few keys, mostly Esc, with n, a digit and Enter to get past prompts and
// entry fields) and choosing again (arrows, Enter, an item's digit). Without
// the turns a random pupil stays in the first exercise it enters and seldom
// types a value a demonstration takes.
#pragma once

#include <array>
#include <cstdint>

// SplitMix64: the same numbers from the same seed on every machine and
// standard library (std::uniform_int_distribution is not portable).
class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in 0 .. n - 1 (n > 0).
  int below(int n);
  // True with probability 1 / n.
  bool one_in(int n) { return below(n) == 0; }

 private:
  std::uint64_t state_;
};

class KeyStream {
 public:
  explicit KeyStream(std::uint64_t seed) : random_(seed) {}
  // The next key code; never 0.
  int next();

 private:
  int any_other_key();
  void add(int code);
  void start_answer();
  void start_leaving();

  MonkeyRandom random_;
  std::array<int, 24> turn_{};  // the keys of the current turn
  int turn_size_ = 0, turn_next_ = 0;
};
