// Test helpers: a headless program state per test and assertions on the
// screen ("text T is drawn at cell (r, c) in colour k").
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "headless.h"

// Installs a fresh headless back end and gives each test the state the
// program has after start-up: graphics started.
// Tests run where "cclib" is.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  HeadlessBackend* backend = nullptr;
};

// Screen pixel (x, y) of the framebuffer.
int screen_pixel(int x, int y);
// Number of pixels of the given colour in the screen rectangle (inclusive).
int count_colour(int left, int top, int right, int bottom, int colour);

// Every ink pixel of the GB2312 text's glyphs, drawn with its first cell's
// top-left at screen (x, y), has the colour. Glyphs come from "cclib".
::testing::AssertionResult hanzi_at_pixel(int x, int y, int colour, const char* text);
// The same for the text cell (row, col) of the full-screen viewport.
::testing::AssertionResult hanzi_at(int row, int col, int colour, const char* text);
// Every ink pixel of the 8x8 text at screen (x, y) has the colour.
::testing::AssertionResult text8_at(int x, int y, int colour, const char* text);
// No pixel of the screen rectangle has any colour but the given one.
::testing::AssertionResult only_colour(int left, int top, int right, int bottom, int colour);
