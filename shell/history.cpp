#include "history.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "colours.h"
#include "files.h"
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
  return place.kind == StorePlace::Kind::file ? folder_of(place.text) : place.text;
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

namespace {

std::string own_folder() {
  const StorePlace place = known.record->place();
  return place.kind == StorePlace::Kind::browser ? std::string() : session_folder(place);
}

// The distinct names of the rows, the last used first.
std::vector<std::string> names_of(const RecordSet& records, std::size_t count) {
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
  std::stable_sort(last.begin(), last.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < last.size() && i < count; ++i) names.emplace_back(last[i].second);
  return names;
}

}  // namespace

std::vector<std::string> names_used(std::size_t count) {
  if (!known.record || own_folder().empty()) return {};
  const std::string folders[] = {own_folder()};
  return names_of(read_records(folders), count);
}

std::string name_used_last() {
  if (!known.record || own_folder().empty()) return {};
  // Session files are named by their start: the greatest name is the newest.
  std::string newest;
  std::error_code error;
  const std::string folder = own_folder();
  for (std::filesystem::directory_iterator
           it(std::filesystem::path(std::u8string(folder.begin(), folder.end())), error),
       end;
       !error && it != end; it.increment(error)) {
    const std::u8string name = it->path().filename().u8string();
    if (name.ends_with(u8".csv") && (newest.empty() || std::string(name.begin(), name.end()) > newest))
      newest.assign(name.begin(), name.end());
  }
  if (newest.empty()) return {};
  const std::string files[] = {own_folder() + path_separator + newest};
  const std::vector<std::string> names = names_of(read_records(files), 1);
  return names.empty() ? std::string() : names.front();
}

std::optional<ClassList> session_class_list(const std::string& given) {
  if (!given.empty()) return load_class_list(given);
  if (!known.record || own_folder().empty()) return std::nullopt;
  return load_class_list(own_folder() + path_separator + class_list_name);
}

std::vector<std::string> recent_mistakes(const char* unit, const char* item) {
  if (!known.record) return {};
  const bool named = known.pupil && !known.pupil().empty();
  const std::vector<ActivityHistory> history =
      named ? history_now()
            : pupil_history({}, known.record->rows(), "", record_day(local_record_time(time_seconds())));
  const ActivityHistory* entry = find_activity(history, utf8_from_gb2312(unit), utf8_from_gb2312(item));
  return entry ? entry->recent_mistakes : std::vector<std::string>{};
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
