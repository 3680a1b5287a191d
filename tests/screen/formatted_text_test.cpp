// Page texts with numbers put in as printf puts them, for the directives
// the program's texts use.
#include "formatted_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(FormattedText, PutsValuesInAsPrintf) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {formatted_text("y=x^%i", {3}), "y=x^3"},
      {formatted_text("N=%i, %d", {-2, 0}), "N=-2, 0"},
      {formatted_text("y=log_%i x%+i", {2, 3}), "y=log_2 x+3"},
      {formatted_text("y=log_%i x%+i", {2, -3}), "y=log_2 x-3"},
      {formatted_text("x=y%+i", {0}), "x=y+0"},
      {formatted_text("(x-(%2$i))^%1$i", {3, -1}), "(x-(-1))^3"},
      {formatted_text("%c", {'>'}), ">"},
      {formatted_text("%g%s%g，所以B%sC", {0.5f, "<", 2.0, ">"}), "0.5<2，所以B>C"},
      {formatted_text("y=%g^x", {1.0 / 3}), "y=0.333333^x"},
      {formatted_text("%g %g %g", {1e-5, 1234567.0, -1.5f}), "1e-05 1.23457e+06 -1.5"},
      {formatted_text("%.3g", {3.14159}), "3.14"},
      {formatted_text("100%% %i", {7}), "100% 7"},
      {formatted_text("no values", {}), "no values"},
      // Past the values, or a value of another kind: the directive as written.
      {formatted_text("%i %i", {1}), "1 %i"},
      {formatted_text("%i", {"text"}), "%i"},
      {formatted_text("%x", {1}), "%x"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}
