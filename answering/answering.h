// Answering: the entry field, the reading of typed answers, the retry prompt
// and the feedback sequence shared by the exercises.
//
// An exercise keeps its fields (position, length, buffer) for its run and
// runs the answer sequence for each question with its judge and the reveal
// to show when the pupil declines a correction:
//
//   AnswerField field{100, 330, 30};                 // at exercise start
//   ...
//   const AnswerResult result = answer_sequence(
//       {.fields = {&field, 1},
//        .judge = judge_line(k, b),
//        .reveal = {22, expected_text, 140, 360}});   // per problem
//   if (result.left) ...                             // Esc: leave the activity at once
//   return result.counted;                           // right at the first attempt
//
// Two fields judged as numbers, the hint of a correction drawn on y and
// erased once both answers are in:
//
//   AnswerField vertex[2] = {{56, 328, 10}, {248, 328, 10}};
//   answer_sequence({.fields = vertex,
//                    .judge = judge_values({vx, vy}),
//                    .reveal = {22, vertex_text, 40, 376},
//                    .after_read = [&] { erase_labels(hint); },
//                    .on_retry = [&] { draw_labels(hint); }});
//
// A choice digit, "错误！" beside the revealed digit after the second try:
//
//   answer_sequence({.fields = {&choice, 1}, .judge = judge_choice('2'),
//                    .reveal = {23, "2", 136, 376},
//                    .marks_wrong = true});
//
// Several questions on one screen erase the previous one's feedback in
// after_read with previous.feedback.erase(). A function answer (the inverse)
// uses judge_function(expected_text). Every judged reading is reported on
// the attempt path (attempt.h) by the sequence itself.
// After the sequence the exercise completes its screen; the exercise loop
// asks ask_leave().
#pragma once

#include "answer_reading.h"
#include "answer_sequence.h"
#include "attempt.h"
#include "entry_field.h"
#include "feedback.h"
