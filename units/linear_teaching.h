// What the linear exercises teach after a wrong answer: for each question
// its known wrong forms (each a line, a point or a digit the mistake gives,
// judged as the right answer is) and its hint ladder, from the problem's
// numbers. Internal to the linear unit.
#pragma once

#include <cstddef>

#include "answering.h"
#include "problems.h"

struct QuestionTeaching {
  std::vector<WrongForm> wrong_forms;
  HintLadder hints;
};

// Exercises 1, 4 and 5: the line from k and b, from a point and k, from two
// points.
QuestionTeaching slope_intercept_teaching(Line line);
QuestionTeaching point_slope_teaching(const PointSlope& p);
QuestionTeaching two_points_teaching(const TwoPoints& p);
// Exercise 2: the slope and the intercept read off the drawn line.
QuestionTeaching slope_read_teaching(Line line);
QuestionTeaching intercept_read_teaching(Line line);
// Exercise 3: how the two lines lie (the right digit), and where they meet.
QuestionTeaching relation_teaching(const Line& first, const Line& second, char relation);
QuestionTeaching intersection_teaching(const Line& first, const Line& second, Crossing point);
// Exercise 6: the quadrants; digit_of gives the choice's digit for the signs
// of k and b.
QuestionTeaching quadrants_teaching(Line line, char (*digit_of)(int k_sign, int b_sign));
// Exercise 7, part 0 (the origin), 1 (the x axis) or 2 (the y axis): the line
// symmetric to the given one.
QuestionTeaching symmetry_teaching(Line given, std::size_t part);

// A line as the hints write it: y=2x-3, y=x, y=-x+1, y=3.
std::string hint_line(Line line);
