// The textbook writer: numbers, sums, lines, parabolas and points as a
// textbook writes them.
#include "textbook.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>

// Compares the strings from the text writers with exact literals, so a change in sign, spacing or
// digits fails. Most tests walk a table of inputs and expected texts, while the parabola and point
// tests call the writers directly. Exact inputs come out as fractions or terminating decimals, and
// floating-point inputs must first be matched to a nearby simple value or rounded. The tests share
// no state and can run in any order.
TEST(Textbook, Numbers) {
  const struct {
    Exact value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-Exact(0), "0"},
      {1, "1"},
      {-1, "-1"},
      {12, "12"},
      {Exact(5, 2), "2.5"},
      {Exact(-5, 2), "-2.5"},
      {Exact(1, 4), "0.25"},
      {Exact(-1, 8), "-0.125"},
      {Exact(7, 20), "0.35"},
      {Exact(1, 100), "0.01"},
      {Exact(4, 3), "4/3"},
      {Exact(-1, 6), "-1/6"},
      {Exact(8, 6), "4/3"},
      {Exact(6, -4), "-1.5"},
      {Exact(10, 5), "2"},
  };
  // The denominator decides the form: 7/20 terminates and gives 0.35, while 4/3 does not and stays
  // a fraction. Unreduced input and a negative denominator must not show, so 8/6 gives 4/3 and
  // 6/-4 gives -1.5.
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value.num() << "/" << c.value.den();
}

// The drawn numbers are held in single precision: 0.22f is not 0.22, yet it
// stands for it, and -0.16666667f, a draw's k2 * b1 / k1, stands for -1/6.
TEST(Textbook, DrawnDecimals) {
  const struct {
    // Float literals widen to double with their single-precision error kept, so 0.22f arrives as
    // roughly 0.219999999.
    double shown;
    const char* text;
  } cases[] = {
      {-2.0f, "-2"},
      {-0.0f, "0"},
      {3.5f, "3.5"},
      {0.22f, "0.22"},
      {9.22f, "9.22"},
      {-10.5f, "-10.5"},
      {0.15f, "0.15"},
      {5.05f, "5.05"},
      {-1.0f / 6, "-1/6"},
      {4.0f / 3, "4/3"},
      {1e-9, "0"},
      {0.1f, "0.1"},
      {1.4142135f, "1.414214"},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal_text(c.shown), c.text) << c.shown;
}

TEST(Textbook, Lines) {
  const struct {
    Exact k, b;
    const char* text;
  } cases[] = {
      {3, -2, "3x-2"},
      {1, 0, "x"},
      {-1, 1, "-x+1"},
      {2, 0, "2x"},
      {0, 3, "3"},
      {0, 0, "0"},
      {-Exact(0), -Exact(0), "0"},
      {0, Exact(-3, 2), "-1.5"},
      {Exact(-5, 2), Exact(7, 2), "-2.5x+3.5"},
      {Exact(2, 3), Exact(-1, 6), "2/3x-1/6"},
      {-1, -1, "-x-1"},
      {Exact(-1, 2), 0, "-0.5x"},
  };
  // A coefficient of 1 or -1 leaves only its sign, and a zero term vanishes unless both are zero,
  // which must still give "0".
  for (const auto& c : cases) EXPECT_EQ(line_text(c.k, c.b), c.text);
}

TEST(Textbook, Parabolas) {
  // The second argument is added to x, so 4 gives (x+4) and a vertex at x = -4.
  EXPECT_EQ(vertex_form_text(Exact(-3, 2), 4, 0), "-1.5(x+4)^2");
  EXPECT_EQ(vertex_form_text(Exact(1, 2), -3, 2), "0.5(x-3)^2+2");
  EXPECT_EQ(vertex_form_text(Exact(3, 2), 0, 3), "1.5x^2+3");
  EXPECT_EQ(vertex_form_text(Exact(-1, 2), 0, 0), "-0.5x^2");
  EXPECT_EQ(general_form_text(Exact(1, 2), -1, 0), "0.5x^2-x");
  EXPECT_EQ(general_form_text(Exact(-3, 2), 0, 4), "-1.5x^2+4");
  EXPECT_EQ(general_form_text(Exact(3, 2), 2, 1), "1.5x^2+2x+1");
}

TEST(Textbook, PointsAndRaisedSquares) {
  EXPECT_EQ(point_text(Exact(4, 3), Exact(1, 2)), "(4/3,0.5)");
  EXPECT_EQ(point_text(-Exact(0), -2), "(0,-2)");
  const RaisedText raised = with_raised_squares("y=-1.5(x+4)^2+2");
  // The two characters "^2" become one blank at index 11, the cell reported for the raised 2, so
  // later text moves left by one.
  EXPECT_EQ(raised.line, "y=-1.5(x+4) +2");
  EXPECT_EQ(raised.raised_cells, std::vector<int>{11});
  EXPECT_EQ(with_raised_squares("y=x^2").raised_cells, std::vector<int>{3});
}

// Values the program computes: exact where they lie on a small fraction,
// otherwise to four significant figures.
TEST(Textbook, ComputedNumbers) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {-2.0000000000000004, "-2"},
      {1.0 / 3, "1/3"},
      {-1e-17, "0"},
      {2.5, "2.5"},
      {0.1 + 0.2, "0.3"},
      {-22.0 / 7, "-22/7"},
      {std::sqrt(2.0), "1.414"},
      {-1 / std::sqrt(3.0), "-0.5774"},
      {3.14159265358979, "3.142"},
      {1e-10, "1e-10"},
      {1e7 + 0.5, "10000000.5"},
      {1e7 + 0.1234567, "1e+07"},  // beyond 1, within a billionth
      {12345.678, "1.235e+04"},
      {0.0001, "0.0001"},
  };
  for (const auto& c : cases) EXPECT_EQ(computed_number_text(c.value), c.text) << c.value;
  EXPECT_EQ(number_text(-0.00001, 2), "-1e-05");
  // The product underflows to negative zero, whose sign must not be written.
  EXPECT_EQ(number_text(-1e-300 * 1e-300, 4), "0");
  EXPECT_EQ(number_text(59.94, 6), "59.94");
}
