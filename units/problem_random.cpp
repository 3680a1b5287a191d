/*
 * Each result is scrambled from the state being left behind, and below and value use up one result
 * per call, so the order of calls decides what is drawn.
 */
#include "problem_random.h"

namespace {

constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint64_t increment = 1442695040888963407ULL;

}  // namespace

ProblemRandom::ProblemRandom(std::uint64_t seed) : state_(seed + increment) { next(); }

std::uint32_t ProblemRandom::next() {
  const std::uint64_t old = state_;
  state_ = old * multiplier + increment;
  const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rotation = static_cast<unsigned>(old >> 59);
  // The & 31 turns the left shift into 0 when rotation is 0; a shift by 32 would be undefined.
  return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

int ProblemRandom::below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

float ProblemRandom::value(int n, double offset, double divisor) {
  return static_cast<float>(static_cast<double>(below(n)) / divisor + offset);
}
