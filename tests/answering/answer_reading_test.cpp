// The readings of typed answers, and judging them in single precision.
#include "answer_reading.h"

#include <gtest/gtest.h>

#include <vector>

#include "answer_sequence.h"
#include "expression.h"

namespace {

// Each kind fixes which readers must accept a text and which must refuse it. The line is drawn by
// the presence of x, not by the value: "x-x+4" is a line with k = 0 and b = 4, whereas "5." is a
// number, though both describe constants.
enum class Kind {
  line,       // linear in x: k and b
  number,     // no x: the value (in b)
  curve,      // reads, not linear: the value at x = 3 (in b)
  no_value,   // reads, but has no finite value (in single precision)
  malformed,  // no reading at all
};

// A row of the table below. What b means depends on the kind: the constant term, the number
// itself, or the value at x = 3. Rows for no_value and malformed leave k and b at their zero
// defaults, which the test doesn't look at.
struct Reading {
  const char* text;
  Kind kind;
  // Kept in double so that a fraction such as 2.0 / 3 is narrowed to float just once, in the
  // comparison; curve values are compared in double.
  double k = 0, b = 0;
};

// Every kind of answer through the one reader.
const Reading readings[] = {
    // lines in the usual ways of writing them
    {"2x+3", Kind::line, 2, 3},
    {"2X+3", Kind::line, 2, 3},
    {"+2x+3", Kind::line, 2, 3},
    {"3+2x", Kind::line, 2, 3},
    {"-x+3", Kind::line, -1, 3},
    {"3-x", Kind::line, -1, 3},
    {"+x", Kind::line, 1, 0},
    {".5x", Kind::line, 0.5, 0},
    {"1.5x-0.5", Kind::line, 1.5, -0.5},
    // ... and the ways the old reading cut short
    {"2/3x-1.5", Kind::line, 2.0 / 3, -1.5},
    {"1/2x", Kind::line, 0.5, 0},
    {"x/2", Kind::line, 0.5, 0},
    {"(2x+3)", Kind::line, 2, 3},
    {"2(x+1.75)", Kind::line, 2, 3.5},
    {"7/2+2x", Kind::line, 2, 3.5},
    {"2x+3x", Kind::line, 5, 0},
    {"2x*3", Kind::line, 6, 0},
    {"x(3)", Kind::line, 3, 0},
    {"2(x+1)", Kind::line, 2, 2},
    {"2^3x", Kind::line, 8, 0},  // (2^3)x
    {"-(x-1)/2", Kind::line, -0.5, 0.5},
    {"x^1", Kind::line, 1, 0},
    // powers 0 and 1 of a line, and any power of a constant, keep it linear
    {"-2.5x-5.5x^0", Kind::line, -2.5, -5.5},
    {"2x^1+3", Kind::line, 2, 3},
    {"x^0", Kind::line, 0, 1},  // 1 also at x = 0, as in a polynomial
    {"(2x+1)^1", Kind::line, 2, 1},
    {"(2x+1)^0", Kind::line, 0, 1},
    {"5^0x", Kind::line, 1, 0},
    {"x^(2-1)+(1+1)^2", Kind::line, 1, 4},
    {"3x^(1-1)", Kind::line, 0, 3},
    {"x-x+4", Kind::line, 0, 4},
    {"0x", Kind::line, 0, 0},
    // numbers
    {"1.5", Kind::number, 0, 1.5},
    {"5.", Kind::number, 0, 5},
    {"-1/3", Kind::number, 0, -1.0 / 3},
    {"1/6", Kind::number, 0, 1.0 / 6},
    {"2^3", Kind::number, 0, 8},
    {"(1+2)/4", Kind::number, 0, 0.75},
    {"2^-1", Kind::number, 0, 0.5},
    {"-2^2", Kind::number, 0, -4},
    {"(-2)^2", Kind::number, 0, 4},
    {"2^3^2", Kind::number, 0, 512},
    {"6/2*3", Kind::number, 0, 9},
    {"2*-3", Kind::number, 0, -6},
    {"--2", Kind::number, 0, 2},
    {"(2)(3)", Kind::number, 0, 6},
    // not linear: never read as something else
    {"x^2", Kind::curve, 0, 9},
    {"(2x+1)^2", Kind::curve, 0, 49},
    {"x^0.5", Kind::curve, 0, 1.7320508075688772},
    {"x^-1", Kind::curve, 0, 1.0 / 3},
    {"(x^2)^1", Kind::curve, 0, 9},
    {"2x^2+3.5", Kind::curve, 0, 21.5},
    {"xx", Kind::curve, 0, 9},
    {"2xx", Kind::curve, 0, 18},
    {"x/2x", Kind::curve, 0, 4.5},
    {"1/x", Kind::curve, 0, 1.0 / 3},
    {"x/x", Kind::curve, 0, 1},
    {"2^x", Kind::curve, 0, 8},
    {"(x+1)(x-1)", Kind::curve, 0, 8},
    {"2^(x-3)", Kind::curve, 0, 1},
    {"(x+99999999999999999)-99999999999999999", Kind::curve, 0, 0},  // rounding loses the line
    // no value
    {"1/0", Kind::no_value},
    {"x+1/0", Kind::no_value},
    {"2/(1-1)x", Kind::no_value},
    {"0^0", Kind::no_value},
    {"(-8)^(1/3)", Kind::number, 0, -2},  // an odd root of a negative number
    {"(-8)^(1/2)", Kind::no_value},
    {"10^400", Kind::no_value},
    {"10^39", Kind::no_value},  // finite in double, not in single precision
    {"99999999999999999999^20", Kind::no_value},
    // malformed
    {"", Kind::malformed},
    {"2x+", Kind::malformed},
    {"*3", Kind::malformed},
    {"2//3", Kind::malformed},
    {":", Kind::malformed},
    {"2;3", Kind::malformed},
    {"(2x+3", Kind::malformed},
    {"2x+3)", Kind::malformed},
    {"()", Kind::malformed},
    {"x2", Kind::malformed},
    {"(x+1)2", Kind::malformed},
    {"1.2.3", Kind::malformed},
    {".", Kind::malformed},
    {"-", Kind::malformed},
    {"2^", Kind::malformed},
    {"0x1", Kind::malformed},
    {"1e3", Kind::malformed},
    {"2 x", Kind::malformed},
    {"y=2x", Kind::malformed},
};

// googletest finds this printer by argument-dependent lookup, so it has to stay in the same
// namespace as Reading. PrintToString in the test below uses it to show the typed text rather than
// the bytes of the struct.
void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.text << '"'; }

}  // namespace

// Sends each text through both readers and, by its kind, checks the refusals as well as the
// values, so a text accepted by the wrong reader fails too.
TEST(ReadAnswer, EveryKindOfText) {
  for (const Reading& r : readings) {
    // Attaches the typed text to any failure in this pass of the loop, since the checks below
    // don't print it themselves.
    SCOPED_TRACE(testing::PrintToString(r));
    const auto line = read_linear_answer(r.text);
    const auto number = read_number_answer(r.text);
    switch (r.kind) {
      case Kind::line:
        // An ASSERT guards the dereferences that follow. It leaves the whole test on failure, so
        // the readings after a failing one are not tried in that run.
        ASSERT_TRUE(line);
        EXPECT_EQ(line->k, static_cast<float>(r.k));
        EXPECT_EQ(line->b, static_cast<float>(r.b));
        // Holds even where x cancels or has the coefficient 0, as in "0x": a text with x in it is
        // not a number answer.
        EXPECT_FALSE(number);
        break;
      case Kind::number:
        ASSERT_TRUE(number);
        EXPECT_EQ(*number, static_cast<float>(r.b));
        ASSERT_TRUE(line);  // a number is the line with k = 0
        EXPECT_EQ(line->k, 0);
        // Both readers must agree exactly on the constant, with no tolerance.
        EXPECT_EQ(line->b, *number);
        break;
      case Kind::curve:
        EXPECT_FALSE(number);
        EXPECT_FALSE(line);
        ASSERT_TRUE(Expression::read(r.text));
        // The expression is evaluated at x = 3: "2x^2+3.5" gives 2 * 9 + 3.5 = 21.5. The
        // comparison allows a few units in the last place, because powers and quotients may round.
        EXPECT_DOUBLE_EQ(Expression::read(r.text)->at(3), r.b);
        break;
      case Kind::no_value:
        EXPECT_FALSE(line);
        EXPECT_FALSE(number);
        // The text is well formed, so reading succeeds; it is the missing finite value that makes
        // both answer readers refuse it. This is what separates "1/0" from "2//3".
        EXPECT_TRUE(Expression::read(r.text));
        break;
      case Kind::malformed:
        EXPECT_FALSE(line);
        EXPECT_FALSE(number);
        EXPECT_FALSE(Expression::read(r.text));
        // Identical strings are still not the same function when they can't be read: "2x+" does
        // not even match itself.
        EXPECT_FALSE(same_function(r.text, r.text));
        break;
    }
  }
}

TEST(ReadAnswer, IntegersAndChoices) {
  struct Case {
    const char* text;
    // An empty optional means the reader must refuse the text. Comparing optionals checks presence
    // and value together, so no dereference needs guarding.
    std::optional<int> integer;
    std::optional<char> choice;
  };
  // An integer goes by value, so "2.0" and "4/2" both give 2, but a choice needs the single digit
  // itself and refuses them. "10^10" is whole yet beyond a 32-bit int, so it gives no integer.
  const Case cases[] = {
      {"2", 2, '2'},   {"-3", -3, {}},         {"2.0", 2, {}},    {"4/2", 2, {}}, {"0.5", {}, {}},
      {"2.7", {}, {}}, {"999999", 999999, {}}, {"10^10", {}, {}}, {"x", {}, {}},  {"66", 66, {}},
      {"6x", {}, {}},  {"(6)", 6, {}},         {"", {}, {}},      {":", {}, {}},  {"0", 0, '0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_integer_answer(c.text), c.integer) << '"' << c.text << '"';
    EXPECT_EQ(read_choice_answer(c.text), c.choice) << '"' << c.text << '"';
  }
}

TEST(SameFunction, EquivalentFormsOfTheInverse) {
  struct Case {
    const char* typed;
    bool same;
  };
  // "3^x/81" matches because 3^4 = 81. With 81.0001 the ratio is off by only about 0.0000012, and
  // that must already count as different. "3^(x-4)x/x" differs from the reference just at x = 0,
  // where it would divide by zero, and is refused too.
  const Case cases[] = {
      {"3^(x-4)", true},    {"3^(X-4)", true},      {"3^(-4+x)", true},    {"3^x/81", true},
      {"(3)^(x-4)", true},  {"3^x*3^-4", true},     {"1/81*3^x", true},    {"(3^(x-4))", true},
      {"3^(x-4)+1", false}, {"3^(x-4)*0", false},   {"3^(x-4", false},     {"3^(x+4)", false},
      {"4^(x-3)", false},   {"3^x/81.0001", false}, {"3^(x-4)x/x", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(same_function(c.typed, "3^(x-4)"), c.same) << '"' << c.typed << '"';
}

namespace {

// One field of length 30 holding the typed text.
std::vector<AnswerField> typed_field(const char* typed) {
  // The judges take a vector of fields, so even a single answer is wrapped in one.
  std::vector<AnswerField> fields{AnswerField(0, 0, 30)};
  // Copies up to the terminating null without checking the length, so a typed text must fit the
  // field's 30 cells. An empty text leaves the field as constructed.
  for (int i = 0; typed[i]; ++i) fields[0].buffer.set_cell(i, typed[i]);
  return fields;
}

// A typed number against an exact value: the exact value itself in any
// form, a non-terminating one also correctly rounded to two decimals or
// more; near misses and other roundings are wrong.
struct Judged {
  const char* typed;
  // A fraction rather than a float, because whether the value terminates decides which roundings
  // count. Whole numbers in the table convert to it implicitly.
  Exact expected;
  bool right;
};

// "0.13" is a correct two-decimal rounding of 1/8 but is wrong, since 0.125 terminates. For 5/3,
// "1.67" is right, "1.66" is merely cut off and "1.7" has too few decimals. The unreadable "" and
// "1/0" are set against 0, so a judge that took a refused text as zero would fail here.
const Judged judged[] = {
    // terminating values: the one decimal, in any form
    {"2", 2, true},
    {"2.0", 2, true},
    {"4/2", 2, true},
    {"1.99", 2, false},
    {"2.01", 2, false},
    {"-2.5", Exact(-5, 2), true},
    {"-5/2", Exact(-5, 2), true},
    {"-2.51", Exact(-5, 2), false},
    {"-2.49", Exact(-5, 2), false},
    {"-2.5001", Exact(-5, 2), false},
    {"0.25", Exact(1, 4), true},
    {"0.3", Exact(1, 4), false},
    {"0.125", Exact(1, 8), true},
    {"0.13", Exact(1, 8), false},
    {"0", 0, true},
    {"-0", 0, true},
    {"0.01", 0, false},
    // non-terminating values: the fraction, or a correct rounding to 2 or more decimals
    {"4/3", Exact(4, 3), true},
    {"8/6", Exact(4, 3), true},
    {"1.33", Exact(4, 3), true},
    {"1.333", Exact(4, 3), true},
    {"1.3333333", Exact(4, 3), true},
    {"1.3", Exact(4, 3), false},
    {"1.34", Exact(4, 3), false},
    {"1.32", Exact(4, 3), false},
    {"1.334", Exact(4, 3), false},
    {"5/3", Exact(5, 3), true},
    {"1.67", Exact(5, 3), true},
    {"1.667", Exact(5, 3), true},
    {"1.66", Exact(5, 3), false},
    {"1.7", Exact(5, 3), false},
    {"-1/6", Exact(-1, 6), true},
    {"-0.17", Exact(-1, 6), true},
    {"-0.167", Exact(-1, 6), true},
    {"-0.16", Exact(-1, 6), false},
    {"-0.2", Exact(-1, 6), false},
    {"0.17", Exact(-1, 6), false},
    // what is not a number
    {"2x", 2, false},
    {"", 0, false},
    {"1/0", 0, false},
    {"2:3", 2, false},
};

}  // namespace

TEST(JudgeValues, ExactValuesAndCorrectRoundings) {
  for (const Judged& j : judged) {
    // judge_values takes one expected value per field and returns a judge, which is then applied
    // to the typed field.
    EXPECT_EQ(judge_values({j.expected})(typed_field(j.typed)), j.right)
        << j.typed << " against " << j.expected.num() << "/" << j.expected.den();
  }
}

// The tolerance is 0.25 either way: "-2.76" is 0.24 from -3 and passes, "-2.7" is 0.3 away and
// fails. "x" against 0 checks that a text which is no number isn't counted as zero.
TEST(JudgeReadOff, WithinTheTolerance) {
  const struct {
    const char* typed;
    float expected;
    bool right;
  } cases[] = {{"2", 2, true},   {"2.2", 2, true},    {"1.8", 2, true},    {"2.3", 2, false},
               {"-3", -3, true}, {"-2.76", -3, true}, {"-2.7", -3, false}, {"x", 0, false}};
  for (const auto& c : cases) EXPECT_EQ(judge_read_off({c.expected}, 0.25)(typed_field(c.typed)), c.right) << c.typed;
}

// Both coefficients must pass, each by the rule for single values: "1.33x+0.33" is right for 4/3
// and 1/3, but "1.33x+0.3" fails on its constant alone.
TEST(JudgeLine, NeedsExactlyTheLine) {
  struct Case {
    const char* typed;
    Exact k, b;
    bool right;
  };
  const Exact k = Exact(-5, 2), b = Exact(7, 2);
  // Several wrong rows expect just what a partial reading would yield: "2x+3x" is 5x, not 3x+2,
  // and "2x+" must not pass as 2x. A bare "2.5" is right when k is 0.
  const Case cases[] = {
      {"-2.5x+3.5", k, b, true},
      {"3.5-2.5x", k, b, true},
      {"-5/2x+7/2", k, b, true},
      {"-2.51x+3.51", k, b, false},
      {"-2.49x+3.5", k, b, false},
      {"-2.5x+3.51", k, b, false},
      {"-2.5x-0.26", k, Exact(-1, 4), false},
      {"-2.5x-0.25", k, Exact(-1, 4), true},
      {"3.5x+1.76", Exact(7, 2), Exact(7, 4), false},
      {"3.5x+1.75", Exact(7, 2), Exact(7, 4), true},
      {"2/3x-1.5", Exact(2, 3), Exact(-3, 2), true},
      {"0.67x-1.5", Exact(2, 3), Exact(-3, 2), true},
      {"0.667x-1.5", Exact(2, 3), Exact(-3, 2), true},
      {"0.66x-1.5", Exact(2, 3), Exact(-3, 2), false},
      {"0.7x-1.5", Exact(2, 3), Exact(-3, 2), false},
      {"4/3x+1/3", Exact(4, 3), Exact(1, 3), true},
      {"1.33x+0.33", Exact(4, 3), Exact(1, 3), true},
      {"1.33x+0.3", Exact(4, 3), Exact(1, 3), false},
      {"(2x+3)", 2, 3, true},
      {"2(x+1.75)", 2, Exact(7, 2), true},
      {"7/2+2x", 2, Exact(7, 2), true},
      {"2x^2+3.5", 2, Exact(7, 2), false},
      {"x/2", 1, 0, false},
      {"x^2", 1, 0, false},
      {"2xx", 2, 0, false},
      {"2(x+1)", 2, 1, false},
      {"2x+3x", 3, 2, false},
      {"2x+", 2, 0, false},
      {"2.5", 0, Exact(5, 2), true},
      {"x", 1, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(judge_line(c.k, c.b)(typed_field(c.typed)), c.right)
        << c.typed << " for y = " << c.k.value() << "x + " << c.b.value();
}

// Neither judge may stop at a matching beginning: "66" starts with the right choice and
// "2^(x-3)+1" with the whole right function, and both are wrong.
TEST(JudgeChoiceAndFunction, ReadTheWholeText) {
  const auto choice = judge_choice('6');
  EXPECT_TRUE(choice(typed_field("6")));
  EXPECT_FALSE(choice(typed_field("66")));
  EXPECT_FALSE(choice(typed_field("6x")));
  EXPECT_FALSE(choice(typed_field("06")));
  EXPECT_FALSE(choice(typed_field("")));
  const auto inverse = judge_function("2^(x-3)");
  EXPECT_TRUE(inverse(typed_field("2^(x-3)")));
  // Judged as a function, not as text: 2^3 = 8, so dividing by 8 equals subtracting 3 in the
  // exponent.
  EXPECT_TRUE(inverse(typed_field("2^x/8")));
  EXPECT_FALSE(inverse(typed_field("2^(x-3)+1")));
  EXPECT_FALSE(inverse(typed_field("2^(x-3")));
}
