// The class view (班级情况): what a class did, read from its records, in
// pages of the program's screen. Three parts, one after the other:
//   练习  per activity: the pupils who tried it, its problems, % right at
//         the first try and in the end, and its three commonest mistakes
//         with how often and by how many pupils;
//   全班  a grid of pupils against activities, each cell the state;
//   学生  a page per pupil: each activity tried, with its figures and state.
// Keys: ← ↑ PgUp / → ↓ PgDn the previous / next page, Home / End the first
// / last, 1 2 3 the first page of a part, N hides the names (学生１, ...,
// for a projector) and shows them again, Esc back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "class_summary.h"

// The pages of the summary until Esc; the caller draws its own screen
// again afterwards.
void show_class_view(const ClassSummary& summary);

// The class of the records under the folders (the program's clock's day
// for the mastery states), or a page that says there are none.
void show_class_of(const std::vector<std::string>& folders);

// The class view of classes chosen while it runs (the web page's file
// chooser): a first page that says how to choose the records until a class
// comes, then its view; Esc goes back to the first page, Enter there opens
// the class again. latest() gives the class chosen last (null before the
// first) and is asked after every key: a class that is not the one shown
// opens at once, so the chooser ends the wait with a key (Esc) when one
// comes. Never returns but through InputEnded.
void show_chosen_classes(const std::function<std::shared_ptr<const ClassSummary>()>& latest);

// curvepark --class FOLDER...: the class view as the whole program. A
// folder that does not exist or holds no record ends it before the
// graphics start, with the message on standard error and status 2;
// otherwise as run_program: 1 when the graphics cannot start, 0 after Esc
// or a closed window.
int run_class_program(const std::vector<std::string>& folders);
