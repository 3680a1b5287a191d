// The record page (练习记录): what the pupil did this session, per activity,
// and where the record is kept. Shown from the main menu with the key R.
#pragma once

#include <string>
#include <vector>

#include "input.h"
#include "record.h"

// A page of the record's kind: the screen cleared in blue inside its thick
// frame, the title at the top; end_record_page writes "任意键返回" at its
// foot and waits for a key or a press, which it returns.
void begin_record_page(const char* title);
// The same page without its title, for a page that places its own.
void begin_framed_page();
InputEvent end_record_page();

// Draws the page from the session's record and waits for a key (or a
// press); the caller draws its own screen again afterwards.
void show_record_page(const SessionRecord& record);

// What C on the record page opens for the records folder (the class view,
// class_view.h); none: the page offers nothing. The desktop program sets
// it; the web page, which has no folder, leaves it and its code out.
using ClassViewOpener = void (*)(const std::vector<std::string>& folders);
void set_class_view_opener(ClassViewOpener open);
