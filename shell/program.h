// Program entry: start-up, the main loop and the end of the program.
#pragma once

#include <functional>

#include "record.h"

// Starts the graphics system. On failure writes " Graphics System Error: %s\n"
// to standard output and returns false; nothing has been drawn then.
bool graphics_start();

// Runs the unit behind main-menu box 0-6 (units[box]) until the pupil leaves
// it: its menu, or the one activity of a unit without a menu.
void open_unit(int box);

// The whole program on the active back end: start-up, the main menu loop
// until the pupil ends it (or closes the window), the text mode restored.
// Every judged attempt goes to the session's record, kept as the setup says
// (by default: no pupil's name, the file store in the records folder).
// Returns the exit status: 0 after the end, 1 when the graphics cannot start.
// A headless run whose key script runs out ends with InputEnded{out_of_keys}
// after the display has been shut down.
int run_program(const RecordSetup& setup = {});

// Runs the program's part (graphics started) until it returns or the input
// ends (the window closed, a signal), then the text mode restored; 0. A
// headless script run out is thrown on as InputEnded{out_of_keys}. From its
// start an allocation that finds no memory ends the program: "cannot alloc
// the enough memory!" on standard error, the record finished, the text mode
// restored, exit status 1.
int run_to_the_end(const std::function<void()>& run);
