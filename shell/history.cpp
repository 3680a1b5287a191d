#include "history.h"

#include <algorithm>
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

// The records folder of this session: where its store keeps its file.
std::string session_folder(const StorePlace& place) {
  if (place.kind != StorePlace::Kind::file) return place.text;
  const std::size_t slash = place.text.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : place.text.substr(0, slash);
}

// The pupil's rows of the records folder, but for this session's own file.
// A folder not made yet (no session kept on this computer) is no fault.
void read_past(const std::string& pupil) {
  known.read_for = pupil;
  known.past = {};
  const StorePlace place = known.record->place();
  if (place.kind == StorePlace::Kind::browser) return;
  const std::string folders[] = {session_folder(place)};
  known.past = read_records(folders, {.pupil = pupil});
  std::erase_if(known.past.skips, [&](const RecordSkip& skip) {
    return skip.what == RecordSkip::What::folder && skip.path == folders[0];
  });
  report_skips(known.past);
  std::erase_if(known.past.files, [&](const RecordFile& file) { return file.path == place.text; });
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
