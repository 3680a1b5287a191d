#include "history.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "colours.h"
#include "gb2312.h"
#include "platform.h"

namespace {

struct Known {
  const SessionRecord* record = nullptr;
  std::function<std::string()> pupil;
  std::optional<std::string> read_for;  // the name the records were read for
  RecordSet past;
};
Known known;

// The pupil's rows of the records folder, but for this session's own file.
void read_past(const std::string& pupil) {
  const std::string folders[] = {records_folder()};
  std::error_code unreadable;
  // No folder yet: a computer where no session has been kept.
  known.past =
      std::filesystem::is_directory(folders[0], unreadable) ? read_records(folders, {.pupil = pupil}) : RecordSet{};
  report_skips(known.past);
  const std::string own = known.record->place().text;
  std::erase_if(known.past.files, [&](const RecordFile& file) { return file.path == own; });
  known.read_for = pupil;
}

}  // namespace

void begin_history(const SessionRecord& record, std::function<std::string()> pupil) {
  known = Known{.record = &record, .pupil = std::move(pupil), .read_for = {}, .past = {}};
}

void end_history() { known = Known{}; }

std::vector<ActivityHistory> history_now() {
  if (!known.record || !known.pupil) return {};
  const std::string pupil = known.pupil();
  if (pupil.empty()) return {};
  if (known.read_for != pupil) read_past(pupil);
  return pupil_history(known.past, known.record->rows(), pupil, record_day(local_record_time(time_seconds())));
}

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
