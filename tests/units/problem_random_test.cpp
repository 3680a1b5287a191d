// The problem generator: its sequence is fixed by its algorithm (the same on
// every machine and in the browser), and its draws stay in their ranges.
#include "problem_random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

// The first results for a seed, worked out from the algorithm's description
// by a separate implementation; it gives the published PCG32 test vector
// (0xa15c02b7, 0x7b47f409, ...) for seed 42 on stream 54.
struct KnownSequence {
  std::uint64_t seed;
  std::array<std::uint32_t, 4> results;
};
constexpr KnownSequence known_sequences[] = {
    {0, {3894649422u, 2055130073u, 2315086854u, 2925816488u}},
    {1000, {145417784u, 121836839u, 2011689480u, 4234839764u}},
    {1766534400, {173391502u, 2339182379u, 2819935281u, 1736594630u}},
};

TEST(ProblemRandom, GivesTheAlgorithmsSequenceForASeed) {
  for (const KnownSequence& known : known_sequences) {
    ProblemRandom random(known.seed);
    for (std::uint32_t expected : known.results) EXPECT_EQ(random.next(), expected) << "seed " << known.seed;
  }
}

TEST(ProblemRandom, DrawsStayInTheirRangesAndReachEveryValue) {
  ProblemRandom random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = random.below(10);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 10);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(ProblemRandom(7).below(1), 0);

  // value: a whole draw scaled and moved, in single precision.
  ProblemRandom a(99), b(99);
  EXPECT_EQ(a.value(50, 0.15, 10), static_cast<float>(b.below(50) / 10.0 + 0.15));
}

}  // namespace
