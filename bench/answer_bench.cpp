// Reading and judging one typed answer of a full field (31 characters): a
// line through judge_line, the inverse's function comparison, a number.
#include <benchmark/benchmark.h>

#include <string_view>

#include "answering.h"

namespace {

// Each 31 characters, the most a field of length 30 holds.
constexpr std::string_view line_text = "(2/3x-1.5)*2+(x+3)/4-0.25x+1.75";
constexpr std::string_view inverse_text = "3^(-4+x)/1*((1+2)/3)^2*1+0*x-00";
constexpr std::string_view number_text = "((1/3+2/3)*4^-0.5-1/6)/(2-1.75)";

AnswerField typed(std::string_view text) {
  AnswerField field(0, 0, 30);
  for (std::size_t i = 0; i < text.size(); ++i) field.buffer.set_cell(static_cast<int>(i), text[i]);
  return field;
}

void BM_JudgeLine(benchmark::State& state) {
  const AnswerField field = typed(line_text);
  const AnswerJudge judge = judge_line(Exact(4, 3), Exact(-1, 2));  // (4/3)x - 1/2
  if (!judge({&field, 1})) state.SkipWithError("the line is judged wrong");
  for (auto _ : state) benchmark::DoNotOptimize(judge({&field, 1}));
}
BENCHMARK(BM_JudgeLine);

void BM_JudgeInverse(benchmark::State& state) {
  const AnswerField field = typed(inverse_text);
  const AnswerJudge judge = judge_function("3^(x-4)");
  if (!judge({&field, 1})) state.SkipWithError("the inverse is judged wrong");
  for (auto _ : state) benchmark::DoNotOptimize(judge({&field, 1}));
}
BENCHMARK(BM_JudgeInverse);

void BM_ReadNumber(benchmark::State& state) {
  if (read_number_answer(number_text) != static_cast<float>(4.0 / 3)) state.SkipWithError("the number is misread");
  for (auto _ : state) benchmark::DoNotOptimize(read_number_answer(number_text));
}
BENCHMARK(BM_ReadNumber);

}  // namespace

BENCHMARK_MAIN();
