// The readings of typed answers, and judging them in single precision.
#include "answer_parser.h"

#include <gtest/gtest.h>

#include <vector>

#include "answer_sequence.h"

namespace {

struct Reading {
  const char* text;
  double k, b;
};

const Reading readings[] = {
    // the usual ways of writing kx+b
    {"2x+3", 2, 3},
    {"2X+3", 2, 3},
    {"+2x+3", 2, 3},
    {"3+2x", 2, 3},
    {"-x+3", -1, 3},
    {"-X+3", -1, 3},
    {"x-3", 1, -3},
    {"0.5x", 0.5, 0},
    {".5x", 0.5, 0},
    {"-x", -1, 0},
    {"x", 1, 0},
    {"+x", 1, 0},
    {"+x+3", 1, 3},
    {"3-x", -1, 3},
    {"3+x", 1, 3},
    {"-2x", -2, 0},
    {"1.5x-0.5", 1.5, -0.5},
    {"-1.5x+2.5", -1.5, 2.5},
    {"2.5-1.5x", -1.5, 2.5},
    {"-1.50x+2.50", -1.5, 2.5},
    // plain numbers
    {"1.5", 0, 1.5},
    {"-2.5", 0, -2.5},
    {"5.", 0, 5},
    {"1.2.3", 0, 1.2},
    {"", 0, 0},
    // the last x counts; the text before the last sign is the constant
    {"2x+3x", 3, 2},
    // pieces that are not numbers read as far as they are
    {"-1/3", 0, -1},
    {"2:3", 0, 2},
    {"--2", 0, 0},
    {"x+", 1, 0},
    {".x", 0, 0},
    {"2^(x-3)", 2, -3},
    {"(2)x+1", 0, 1},
    {"2x)", 2, 0},
    // "0x" never starts a hexadecimal number
    {"0x1", 0, 1},
    {"0x1x", 0, 0},
};

}  // namespace

TEST(ParseLinearAnswer, ReadsEveryForm) {
  for (const Reading& r : readings) {
    float k = 99, b = 99;
    parse_linear_answer(r.text, k, b);
    EXPECT_EQ(k, static_cast<float>(r.k)) << '"' << r.text << '"';
    EXPECT_EQ(b, static_cast<float>(r.b)) << '"' << r.text << '"';
  }
}

namespace {

// One field of length 30 holding the typed text.
std::vector<AnswerField> typed_field(const char* typed) {
  std::vector<AnswerField> fields{AnswerField(0, 0, 30)};
  for (int i = 0; typed[i]; ++i) fields[0].buffer.set_cell(i, typed[i]);
  return fields;
}

struct Judged {
  const char* typed;
  float expected;
  double tolerance;
  bool right;
};

// The typed value and the expected one are single-precision floats: a value
// a nominal tolerance away can lie just inside it.
const Judged judged[] = {
    {"2", 2, 0.01, true},         {"1.995", 2, 0.01, true}, {"1.99", 2, 0.01, true},
    {"2.01", 2, 0.01, true},      {"1.98", 2, 0.01, false}, {"2.02", 2, 0.01, false},
    {"-1.49", -1.5f, 0.01, true}, {"0.54", 0.5f, 0.05, true}, {"1.04", 1, 0.05, true},
    {"1.06", 1, 0.05, false},     {"2x", 2, 0.01, false},   {"", 0, 0.01, true},
};

}  // namespace

TEST(JudgeValues, ComparesInSinglePrecision) {
  for (const Judged& j : judged) {
    EXPECT_EQ(judge_values({j.expected}, j.tolerance)(typed_field(j.typed)), j.right)
        << j.typed << " against " << j.expected << " with " << j.tolerance;
  }
}

TEST(JudgeLine, NeedsBothCoefficientsClose) {
  auto judge = judge_line(-1.5f, 2.5f, usual_tolerance);
  auto right = [&](const char* typed) { return judge(typed_field(typed)); };
  EXPECT_TRUE(right("-1.5x+2.5"));
  EXPECT_TRUE(right("2.5-1.5x"));
  EXPECT_TRUE(right("-1.49x+2.5"));
  EXPECT_FALSE(right("-1.52x+2.5"));
  EXPECT_FALSE(right("-1.5x+2.52"));
  EXPECT_FALSE(right("2.5"));
}

TEST(JudgeTextAndChoice, CompareTheLeadingCharacters) {
  const auto inverse = judge_text("2^(x-3)", 7);
  EXPECT_TRUE(inverse(typed_field("2^(x-3)")));
  EXPECT_TRUE(inverse(typed_field("2^(x-3)+1")));
  EXPECT_FALSE(inverse(typed_field("2^(x-3")));
  EXPECT_FALSE(inverse(typed_field("2^(X-3)")));
  const auto choice = judge_choice('6');
  EXPECT_TRUE(choice(typed_field("66")));
  EXPECT_TRUE(choice(typed_field("6x")));
  EXPECT_FALSE(choice(typed_field("06")));
  EXPECT_FALSE(choice(typed_field("")));
}
