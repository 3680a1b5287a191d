// Straight lines y = kx + b as the linear exercises work with them: their
// text, where two meet and how two lie, the signs that decide the quadrants
// of one, and whether the linear frame shows a line or a point.
#pragma once

#include <string>

#include "problems.h"

// Below it a difference of slopes or intercepts counts as none.
inline constexpr float zero_limit = 0.001f;

// "<prefix>%fx%f" when b is negative, else "<prefix>%fx+%f"; a negative
// zero (0 * -1.5 / 2) is written as 0.
std::string format_line(const char* prefix, float k, float b);

// How two lines lie, as the digit the pupil answers with.
enum Relation : char { intersecting = '1', coinciding = '2', parallel = '3' };
Relation relation_of(const Line& first, const Line& second);

// -1, 0 or 1.
int sign(float v);

// Some stretch of the line lies inside the linear frame.
bool line_seen(float k, float b);
// The point lies inside the linear frame, a quarter of a unit at least off
// its edges: one on an edge (b = -5 on the bottom edge) has no tick to read
// it by, and one beyond it is not there at all.
bool point_seen(float x, float y);
