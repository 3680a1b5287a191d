// The record page (练习记录): what the pupil did this session, per activity,
// and where the record is kept. Shown from the main menu with the key R.
#pragma once

#include "input.h"
#include "record.h"

// A page of the record's kind: the screen cleared in blue inside its thick
// frame, the title at the top; end_record_page writes "任意键返回" at its
// foot and waits for a key or a press, which it returns.
void begin_record_page(const char* title);
InputEvent end_record_page();

// Draws the page from the session's record and waits for a key (or a
// press); the caller draws its own screen again afterwards.
void show_record_page(const SessionRecord& record);
