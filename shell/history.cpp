/*
 * Joins the records of past sessions with the rows of the running one, to tell what a pupil has
 * done. Until begin_history has run, and again after end_history, the questions about the session
 * give empty results. Past records come through the source given to set_past_records; a function
 * that source lacks simply adds nothing.
 */
#include "history.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "colours.h"
#include "files.h"
#include "gb2312.h"
#include "platform.h"
#include "record_time.h"
#include "stable_order.h"

namespace {

struct Known {
  // Not owned: the caller's record must stay alive and in place until end_history or the next
  // begin_history.
  const SessionRecord* record = nullptr;
  std::function<std::string()> pupil;
  std::optional<std::string> read_for;  // the name the records were read for
  RecordSet past;
};
Known known;
PastRecords past_records;

}  // namespace

// The source outlasts end_history. Changing it does not drop records already read, which stay
// until the name changes or begin_history runs.
void set_past_records(const PastRecords& source) { past_records = source; }

void begin_history(const SessionRecord& record, std::function<std::string()> pupil) {
  known = Known{.record = &record, .pupil = std::move(pupil), .read_for = {}, .past = {}};
}

void end_history() { known = Known{}; }

std::vector<ActivityHistory> history_now() {
  if (!known.record || !known.pupil) return {};
  const std::string pupil = known.pupil();
  if (pupil.empty()) return {};
  // An unset read_for differs from every name, so the first call reads. After that the source is
  // read, and its skips reported, only when the name changes: Ann, Ann, Bo, Ann makes three reads.
  if (known.read_for != pupil) {
    known.read_for = pupil;
    known.past = past_records.read ? past_records.read(*known.record, {.pupil = pupil}) : RecordSet{};
    report_skips(known.past);
  }
  // The session's rows are taken afresh on each call, so a problem just answered counts at once
  // although the past is cached.
  return pupil_history(known.past, known.record->rows(), pupil, today_record_day());
}

std::vector<std::string> names_in(const RecordSet& records, std::size_t count) {
  // The names are views into records, so they are copied into strings before they are returned.
  std::vector<std::pair<RecordTime, std::string_view>> last;
  for (const RecordFile& file : records.files)
    for (const RecordRow& row : file.rows) {
      if (row.pupil.empty()) continue;
      auto it = std::find_if(last.begin(), last.end(), [&](const auto& l) { return l.second == row.pupil; });
      if (it == last.end())
        last.emplace_back(row.time, row.pupil);
      else
        it->first = std::max(it->first, row.time);
    }
  // Newest first; at equal times the name met first stays ahead. Rows of Ann 9:00, Bo 10:00, Ann
  // 11:00 give Ann, Bo, and a count of 1 gives Ann alone.
  stable_sort_by(last, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < last.size() && i < count; ++i) names.emplace_back(last[i].second);
  return names;
}

// Reads the source anew with no pupil set, since known.past was read for one name.
std::vector<std::string> names_used(std::size_t count) {
  if (!known.record) return {};
  RecordSet records = past_records.read ? past_records.read(*known.record, {}) : RecordSet{};
  // A name this session's rows carry was used before too.
  RecordSet session = session_records(known.record->rows());
  std::move(session.files.begin(), session.files.end(), std::back_inserter(records.files));
  return names_in(records, count);
}

std::string name_used_last() {
  return known.record && past_records.name_used_last ? past_records.name_used_last(*known.record) : std::string();
}

std::optional<ClassList> session_class_list(const std::string& given) {
  if (!known.record || !past_records.class_list) return std::nullopt;
  return past_records.class_list(*known.record, given);
}

std::vector<std::string> recent_mistakes(const char* unit, const char* item) {
  if (!known.record) return {};
  // history_now gives nothing without a name, so then the session's rows alone supply the
  // mistakes.
  const bool named = known.pupil && !known.pupil().empty();
  const std::vector<ActivityHistory> history =
      named ? history_now() : pupil_history({}, known.record->rows(), "", today_record_day());
  const ActivityHistory* entry = find_activity(history, utf8_from_gb2312(unit), utf8_from_gb2312(item));
  return entry ? entry->recent_mistakes : std::vector<std::string>{};
}

// run_daily_practice compares this before and after a problem to see whether it added a row.
std::size_t session_row_count() { return known.record ? known.record->rows().size() : 0; }

MasteryState activity_state(std::span<const ActivityHistory> history, const char* unit, const char* item) {
  const ActivityHistory* entry = find_activity(history, utf8_from_gb2312(unit), utf8_from_gb2312(item));
  return entry ? entry->mastery.state : MasteryState::not_tried;
}

int mastery_colour(MasteryState state) {
  switch (state) {
    case MasteryState::practising:
      return YELLOW;
    case MasteryState::needs_help:
      return LIGHTMAGENTA;
    case MasteryState::mastered:
      return LIGHTGREEN;
    case MasteryState::review_due:
      return LIGHTCYAN;
    case MasteryState::not_tried:
      // Leaves the switch for the return below it, which also catches a value outside the enum.
      break;
  }
  return BLUE;
}

const char* mastery_name(MasteryState state) {
  switch (state) {
    case MasteryState::practising:
      return "练习中"_gb;
    case MasteryState::needs_help:
      return "需要帮助"_gb;
    case MasteryState::mastered:
      return "已掌握"_gb;
    case MasteryState::review_due:
      return "需复习"_gb;
    case MasteryState::not_tried:
      break;
  }
  return "未练习"_gb;
}
