// The generator every problem of the program is drawn with. It is the
// program's own, so that the desktop program, the headless tools and the
// web page draw the same problems from the same seed.
//
// The algorithm is PCG-XSH-RR with 64 bits of state and 32-bit results (a
// permuted congruential generator): the state steps as
//   state = state * 6364136223846793005 + 1442695040888963407   (mod 2^64)
// and each result is the old state's bits 27-58 xor-shifted, ((s >> 18) ^ s)
// >> 27, rotated right by the old state's top five bits (s >> 59). Seeding
// sets the state to seed + 1442695040888963407 and steps once.
#pragma once

#include <cstdint>

class ProblemRandom {
 public:
  explicit ProblemRandom(std::uint64_t seed);

  // The next 32-bit result.
  std::uint32_t next();
  // The next result mod n, 0 to n - 1 (n from 1 to 2^31 - 1).
  int below(int n);
  // below(n), divided by the divisor, plus the offset, rounded to single
  // precision: the shape of every number a problem draws.
  float value(int n, double offset, double divisor = 1);

 private:
  std::uint64_t state_;
};
