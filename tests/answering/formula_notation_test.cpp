// The legend's notation: formulas as typed, written as a textbook writes
// them.
#include "formula_notation.h"

#include <gtest/gtest.h>

namespace {

// Takes typed formulas through Expression::read_formula and formula_notation, then checks the
// layout in two ways. The table compares the flat string from notation_text, where braces mark
// raised, lowered and rooted runs; the second test looks into the cells and bars themselves, whose
// positions that string does not give.
struct Written {
  const char* typed;
  const char* written;
};

TEST(FormulaNotation, WritesFormulasAsTheTextbookDoes) {
  // A product sign is dropped unless digits would run together: 2*(x+1) gives 2(x+1), but 2*3x
  // keeps a dot, as 23x would be another number.
  const Written cases[] = {
      {"x^2-2x-3", "x^{2}-2x-3"},
      {"sqrt(x)", "√{x}"},
      {"2sqrt(x+1)", "2√{x+1}"},
      {"log(2,x)", "log_{2}x"},
      {"log(0.5,x+1)", "log_{0.5}(x+1)"},
      {"abs(x-1)", "|x-1|"},
      {"e^x", "e^{x}"},
      {"2^(x+1)", "2^{x+1}"},
      {"x^(1/3)", "x^{1/3}"},
      {"x^-1", "x^{-1}"},
      {"2^x^2", "2^{x^2}"},  // a power inside an exponent keeps its caret
      {"a(x-h)^2+k", "a(x-h)^{2}+k"},
      {"a*x^2+b*x+c", "ax^{2}+bx+c"},
      {"x+-3", "x-3"},
      {"x--3", "x+3"},
      {"x-(x+1)", "x-(x+1)"},
      {"-x^2", "-x^{2}"},
      {"(-2)^x", "(-2)^{x}"},
      {"2*3x", "2·3x"},
      {"2*(x+1)", "2(x+1)"},
      {"x^2*3", "x^{2}·3"},
      {"1/(2x)", "1/(2x)"},
      {"1/x^2", "1/x^{2}"},
      {"(x+1)/(x-1)", "(x+1)/(x-1)"},
      {"sin(x)", "sinx"},
      {"sin(2x)+cos(x)^2", "sin(2x)+(cosx)^{2}"},
      {"tan(x^2)", "tan(x^{2})"},
      {"xln(x)", "xlnx"},
      {"lg(x)", "lgx"},
      {"2pi", "2π"},
      {"sqrt(x)^2", "(√{x})^{2}"},
      {"3e^x", "3e^{x}"},
  };
  for (const Written& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto formula = Expression::read_formula(c.typed);
    // Must come before the dereference below; a text that fails to read ends the whole test,
    // leaving later cases unchecked.
    ASSERT_TRUE(formula);
    EXPECT_EQ(notation_text(formula_notation(*formula)), c.written);
  }
}

TEST(FormulaNotation, RaisedLoweredAndBarredCells) {
  const Notation n = formula_notation(*Expression::read_formula("log(2,sqrt(x))+x^2"));
  EXPECT_EQ(notation_text(n), "log_{2}(√{x})+x^{2}");
  // Braces take no cell: l o g 2 ( √ x ) + x 2 makes 11, so the root is cell 5 and the exponent
  // cell 10.
  ASSERT_EQ(n.cells.size(), 11u);
  EXPECT_EQ(n.cells[3].c, '2');
  EXPECT_EQ(n.cells[3].level, NotationLevel::lowered);
  EXPECT_EQ(n.cells[5].c, notation_root);
  ASSERT_EQ(n.bars.size(), 1u);
  EXPECT_EQ(n.bars[0].first, 6);  // over the x alone
  EXPECT_EQ(n.bars[0].last, 6);
  EXPECT_EQ(n.cells[10].c, '2');
  EXPECT_EQ(n.cells[10].level, NotationLevel::raised);
}

}  // namespace
