// Answering: the entry field, the reading of typed answers, the retry prompt
// and the feedback sequence shared by the exercises.
//
// An exercise keeps its fields (position, length, buffer) for its run, sets
// a retry choice to Retry::no for each question and runs the answer sequence with
// its judge and the reveal to show when the pupil declines a correction:
//
//   AnswerField field{100, 330, 30};                 // at exercise start
//   ...
//   Retry retry = Retry::no;                         // per problem
//   answer_sequence({.fields = {&field, 1},
//                    .judge = judge_line(k, b, usual_tolerance),
//                    .reveal = {22, expected_text, 140, 360}},
//                   retry, right_count);
//
// Two fields judged as numbers, the hint of a correction drawn on y and
// erased once both answers are in:
//
//   AnswerField vertex[2] = {{56, 328, 10}, {248, 328, 10}};
//   answer_sequence({.fields = vertex,
//                    .judge = judge_values({vx, vy}, usual_tolerance),
//                    .reveal = {22, vertex_text, 40, 376},
//                    .after_read = [&] { draw_hint(background); },
//                    .on_retry = [&] { draw_hint(14); }},
//                   retry, right_count);
//
// A choice digit without correction ("错误！" and the digit at once):
//
//   answer_sequence({.fields = {&choice, 1}, .judge = judge_choice('2'),
//                    .reveal = {23, "2", 136, 376},
//                    .offers_correction = false, .marks_wrong = true},
//                   retry, right_count);
//
// Several questions on one screen (one sequence each, with their own retry
// choice) erase the previous one's feedback in after_read with
// erase_feedback(previous_reveal). A function answer (the inverse) uses
// judge_function(expected_text).
// After the sequence the exercise completes its screen and calls ask_leave().
#pragma once

#include "answer_parser.h"
#include "answer_sequence.h"
#include "entry_field.h"
#include "feedback.h"
