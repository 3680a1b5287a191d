// The lessons of the graph-translation unit.
#pragma once

#include <span>

#include "layout.h"

using ItemList = std::span<const char* const>;

// These overloads take the panel layout from the caller; those in units.h take only the item list.
void horizontal_shift_lesson(const ExercisePanels& panels, ItemList items);
void vertical_shift_lesson(const ExercisePanels& panels, ItemList items);
void combined_shift_lesson(const ExercisePanels& panels, ItemList items);
