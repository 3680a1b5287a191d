// The pupil's history as the program shows it: the rows of earlier sessions
// (the records folder on the desktop, the browser's stored rows in the web
// page) read the first time they are needed once the pupil's name is known
// (never before the first frame), this session's rows added each time it
// is asked. The unit menus mark their items from it, the record page lists
// it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "class_list.h"
#include "pupil_history.h"
#include "record.h"

// Where the rows of earlier sessions come from: each back end's main sets
// it before run_program (the desktop's: folder_history.h; the web page's:
// the rows it keeps). Unset, there are none: the history is this
// session's, no names were used before and there is no class list.
struct PastRecords {
  // The records of earlier sessions (only the pupil's rows, with the pupil
  // given), this session's own left out.
  RecordSet (*read)(const SessionRecord& record, const RecordReadOptions& options) = nullptr;
  // The name the newest earlier session was kept under; asked before the
  // first frame, so it reads little.
  std::string (*name_used_last)(const SessionRecord& record) = nullptr;
  // The class list: the file given, else the one beside the records; none
  // where there is none.
  std::optional<ClassList> (*class_list)(const SessionRecord& record, const std::string& given) = nullptr;
};
void set_past_records(const PastRecords& source);

// The distinct names of the records' rows, the last used first, at most
// count.
std::vector<std::string> names_in(const RecordSet& records, std::size_t count);

// The session whose rows count, and whose name the history is of (empty:
// no name, no history). Until end_history.
void begin_history(const SessionRecord& record, std::function<std::string()> pupil);
void end_history();

// The history now: the pupil's rows of the records folder (read again when
// the name has changed since) and this session's rows.
std::vector<ActivityHistory> history_now();

// The names of earlier sessions' rows and this session's, the last used
// first, at most count; the name of the newest earlier session
// (PastRecords).
std::vector<std::string> names_used(std::size_t count);
std::string name_used_last();
// The class list for this session (PastRecords).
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
