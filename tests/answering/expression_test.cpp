// The expression reader's limits: the node pool and the nesting depth.
#include "expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(Expression, EveryTextOfTheLongestLengthFitsThePool) {
  // The texts that make the most nodes: each x or "(" written on makes a
  // product too.
  const std::size_t n = Expression::longest_text;
  std::string brackets;
  while (brackets.size() + 3 <= n) brackets += "(x)";
  for (const std::string& text : {std::string(n, 'x'), brackets, "-x" + std::string(n - 2, 'x')}) {
    SCOPED_TRACE(text);
    const auto e = Expression::read(text);
    ASSERT_TRUE(e);
    EXPECT_EQ(std::fabs(e->at(1)), 1);
  }
  EXPECT_FALSE(Expression::read(std::string(2 * n + 1, 'x')));  // beyond the pool: malformed
}

TEST(Expression, NestingIsBounded) {
  const int d = Expression::deepest;
  const auto nested = [](int depth) { return std::string(depth, '(') + "x" + std::string(depth, ')'); };
  EXPECT_TRUE(Expression::read(nested(d)));
  EXPECT_FALSE(Expression::read(nested(d + 1)));
  std::string powers = "2";
  for (int i = 0; i < d; ++i) powers += "^1";
  EXPECT_TRUE(Expression::read(powers));
  EXPECT_FALSE(Expression::read(powers + "^1"));
  // Signs are counted, not nested: any number of them reads.
  EXPECT_EQ(Expression::read(std::string(200, '-') + "x")->at(2), 2);
}
