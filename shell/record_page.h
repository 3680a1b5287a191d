// The record page (练习记录): what the pupil did this session, per activity,
// and where the record is kept. Shown from the main menu with the key R.
#pragma once

#include "record.h"

// Draws the page from the session's record and waits for a key (or a
// press); the caller draws its own screen again afterwards.
void show_record_page(const SessionRecord& record);
