// Formulas as the free graphing page reads them: the functions and constants
// beside the answer reader's arithmetic, their domain edges and poles, and
// texts that are no formula. The answers of the exercises keep refusing
// every letter but x.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "expression.h"

namespace {

constexpr double no_value = NAN;

struct Reading {
  const char* text;
  double x;
  double y;  // NaN: the formula has no value at x
};

TEST(Formula, ReadsTheFunctionsOfTheTopic) {
  const double e = std::numbers::e, pi = std::numbers::pi;
  const Reading readings[] = {
      {"sqrt(x)", 9, 3},
      {"sqrt(x)", 0, 0},  // the domain's edge is in it
      {"sqrt(x)", -0.01, no_value},
      {"SQRT(X+1)", 3, 2},
      {"2sqrt(x)", 4, 4},  // written-on products
      {"sqrt(x)^2", 5, 5},
      {"-sqrt(x)", 4, -2},
      {"abs(x)", -2.5, 2.5},
      {"abs(x-1)+abs(x+1)", 0, 2},
      {"ln(x)", e, 1},
      {"ln(x)", 0, no_value},
      {"ln(x)", -1, no_value},
      {"xln(x)", e, e},
      {"lg(x)", 1000, 3},
      {"lg(x)", 0, no_value},
      {"log(2,x)", 8, 3},
      {"log(0.5,x)", 4, -2},
      {"log(x,8)", 2, 3},  // the base may vary
      {"log(1,x)", 5, no_value},
      {"log(-2,x)", 4, no_value},
      {"log(2,x)", -4, no_value},
      {"log(2,x+1)-1", 3, 1},
      {"e^x", 1, e},
      {"3e^x", 0, 3},
      {"2^x", -1, 0.5},
      {"2pi", 0, 2 * pi},
      {"sqrt(abs(x))", -16, 4},
      {"ln(sqrt(x))", e * e, 1},
      // Poles: no value, never a crash.
      {"1/x", 0, no_value},
      {"1/(x-2)", 2, no_value},
      {"x^-1", 0, INFINITY},
      {"1/ln(x)", 1, no_value},
      // The trigonometric functions, in radians; tan's poles are huge values
      // the plotter lifts its pen across.
      {"sin(x)", pi / 2, 1},
      {"sin(pi)", 0, 0},
      {"cos(x)", pi, -1},
      {"2cos(x-pi/3)", pi / 3, 2},
      {"tan(x)", pi / 4, 1},
      {"SIN(X)^2+cos(x)^2", 0.7, 1},
      // Odd roots of negative numbers are real; even ones are not.
      {"x^(1/3)", -8, -2},
      {"x^(1/3)", 8, 2},
      {"(-8)^(1/3)", 0, -2},
      {"x^(2/3)", -8, 4},
      {"x^(-1/3)", -8, -0.5},
      {"x^(5/7)", -1, -1},
      {"x^(1/2)", -4, no_value},
      {"x^0.3", -1, no_value},  // 3/10: an even denominator
      {"x^(1/3)", 0, 0},
      // Parameters are 1 unless given.
      {"a(x-h)^2+k", 3, 5},
      {"ax+b", 2, 3},
      {"x^c", 5, 5},
      {"log(a+1,x)", 8, 3},
      // The answers' arithmetic unchanged.
      {"2x+1", 3, 7},
      {"-2^2", 0, -4},
      {"1/2(x+1)", 1, 1},
  };
  for (const Reading& r : readings) {
    SCOPED_TRACE(r.text);
    const auto formula = Expression::read_formula(r.text);
    ASSERT_TRUE(formula);
    const double y = formula->at(r.x);
    if (std::isnan(r.y))
      EXPECT_TRUE(std::isnan(y)) << y;
    else if (std::isinf(r.y))
      EXPECT_EQ(y, r.y);
    else
      EXPECT_NEAR(y, r.y, 1e-12 * (1 + std::fabs(r.y)));
  }
}

TEST(Formula, MalformedTextsReadAsNothing) {
  for (const char* text :
       {"",         "sqrt",    "sqrt x",     "sqrt()",  "sqrt(x", "ln x", "lnx",  "log(x)", "log(2x)",
        "log(2,)",  "log(,x)", "log(2,x,3)", "abs(x))", "sinx",   "y",    "xy",   "ee(",    "2x+",
        "sqrt(x)2", "(x+1",    ",",          "x,2",     "pi(",    "e^",   "2..5", "ln(x)(", "abs|x|"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Expression::read_formula(text));
  }
}

TEST(Formula, ParametersTakeTheirValues) {
  const auto f = Expression::read_formula("a(x-h)^2+k");
  ASSERT_TRUE(f);
  const ParameterValues moved = {-0.5, 1, 1, 2, 3.1};  // a b c h k
  EXPECT_DOUBLE_EQ(f->at(4, moved), -0.5 * 4 + 3.1);
  const bool used[] = {true, false, false, true, true};
  for (std::size_t i = 0; i < parameter_names.size(); ++i) EXPECT_EQ(f->uses_parameter(i), used[i]) << i;
  EXPECT_FALSE(Expression::read_formula("abs(x)+ln(x)+cos(x)")->uses_parameter(0));  // letters of names
  EXPECT_TRUE(Expression::read_formula("ab(x)")->uses_parameter(1));                 // a times b times x
  EXPECT_DOUBLE_EQ(Expression::read_formula("2^a")->at(0, {0.5, 1, 1, 1, 1}), std::sqrt(2.0));
}

TEST(Formula, UnknownNamesAreNamed) {
  struct Unknown {
    const char* text;
    std::string_view name;  // empty: another slip, or none
  };
  const Unknown unknowns[] = {
      {"foo(x)", "foo"}, {"2foo(x)+1", "foo"}, {"sinh(x)", "sinh"}, {"xy", "y"}, {"exp(x)", "exp"}, {"Sec(x)", "Sec"},
      {"sin(x)", ""},    {"sinx", ""},         {"sqrtx", ""},       {"2x+", ""}, {"x^2", ""},       {"abs(x", ""},
  };
  for (const Unknown& u : unknowns) EXPECT_EQ(Expression::unknown_name(u.text), u.name) << u.text;
}

// The exercises read answers with read: every letter but x stays malformed
// there, so no answer is judged differently.
TEST(Formula, AnswersStillTakeNoOtherLetter) {
  for (const char* text : {"sqrt(x)", "abs(x)", "ln(x)", "lg(x)", "log(2,x)", "e^x", "2pi", "2e", "sin(x)", "ax"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Expression::read(text));
    EXPECT_TRUE(Expression::read_formula(text));
  }
  // Functions are never linear: a formula's line is only ever an answer's.
  EXPECT_FALSE(Expression::read_formula("abs(x)")->linear());
  EXPECT_FALSE(Expression::read_formula("sqrt(4)x")->linear());
  EXPECT_TRUE(Expression::read_formula("2x+e")->linear());
}

TEST(Formula, LongAndDeepFormulasStayBounded) {
  std::string nested = "x";
  for (int i = 0; i <= Expression::deepest; ++i) nested = "abs(" + nested + ")";
  EXPECT_FALSE(Expression::read_formula(nested));  // too deep: malformed, not a stack overflow
  EXPECT_TRUE(Expression::read_formula("sqrt(sqrt(sqrt(sqrt(x))))"));
  EXPECT_FALSE(Expression::read_formula(std::string(2 * Expression::longest_text + 1, 'e')));
  const double power = std::pow(std::numbers::e, static_cast<double>(Expression::longest_text));
  EXPECT_NEAR(Expression::read_formula(std::string(Expression::longest_text, 'e'))->at(0), power, power * 1e-12);
}

}  // namespace
