// The pupil's history as the program shows it: read from the records folder
// the first time it is needed once the pupil's name is known (never before
// the first frame), this session's rows added each time it is asked. The
// unit menus mark their items from it, the record page lists it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "class_list.h"
#include "pupil_history.h"
#include "record.h"

// The session whose rows count, and whose name the history is of (empty:
// no name, no history). Until end_history.
void begin_history(const SessionRecord& record, std::function<std::string()> pupil);
void end_history();

// The history now: the pupil's rows of the records folder (read again when
// the name has changed since) and this session's rows.
std::vector<ActivityHistory> history_now();

// The names in the records folder, the last used first, at most count.
// names_used_last reads the newest session file only (it is asked before
// the first frame).
std::vector<std::string> names_used(std::size_t count);
std::string name_used_last();
// The class list for this session: the file given, else 名单.txt in the
// records folder; none when there is none.
std::optional<ClassList> session_class_list(const std::string& given);

// The recent mistakes of an activity (its unit's and its own names as the
// menus draw them, GB2312): from the history now, or without a name from
// this session's rows alone.
std::vector<std::string> recent_mistakes(const char* unit, const char* item);

// How many rows this session has written so far.
std::size_t session_row_count();

// The history page (历次练习): each activity tried under its unit, its
// problems, right at the first try, the day last practised and the state;
// waits for a key (or a press).
void show_history_page(std::span<const ActivityHistory> history);

// The state of an activity (its unit's and its own names as the menus draw
// them, GB2312) in the history.
MasteryState activity_state(std::span<const ActivityHistory> history, const char* unit, const char* item);

// The colour of a state's mark beside a menu item; not tried has none.
int mastery_colour(MasteryState state);
// The state's name as shown (GB2312).
const char* mastery_name(MasteryState state);
