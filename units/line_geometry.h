// Straight lines y = kx + b as the linear exercises work with them: their
// text, where two meet and how two lie, the signs that decide the quadrants
// of one, and whether the linear frame shows a line or a point.
#pragma once

#include <string>

#include "exact_value.h"
#include "problems.h"

// Below it a difference of slopes or intercepts counts as none.
inline constexpr float zero_limit = 0.001f;

// The prefix, then kx+b as a textbook writes it (textbook.h): y=3x-2, y=x,
// y=-x+1, y=2x, y=3.
std::string format_line(const char* prefix, Exact k, Exact b);
// The line's k and b as the exact values its drawn decimals stand for.
Exact exact_k(const Line& l);
Exact exact_b(const Line& l);
// A line with exact k and b, and the line that draws it.
struct ExactLine {
  Exact k, b;
  Line drawn() const { return {static_cast<float>(k.value()), static_cast<float>(b.value())}; }
};
ExactLine exact_line(const Line& l);
// Where two lines that are not parallel meet, worked out exactly.
struct ExactPoint {
  Exact x, y;
};
ExactPoint exact_intersection(const Line& first, const Line& second);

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
