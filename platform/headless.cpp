/*
 * Feeds a key script to the program in place of a keyboard. The type functions only check and
 * append events to script_; wait_for_input moves one event from its front to the input queue, and
 * sleep moves the run of during_sleep events standing there. Both take from the same front, so
 * events arrive in script order.
 */
#include "headless.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform.h"

namespace {

constexpr std::string_view tap_prefix = "tap:";

// "tap:X,Y" -> (X, Y): two decimal numbers, nothing else.
std::pair<int, int> tap_point(std::string_view name) {
  const std::string_view point = name.substr(tap_prefix.size());
  const std::size_t comma = point.find(',');
  int x = 0, y = 0;
  // The end check refuses trailing characters ("5x"), but from_chars takes a minus sign: "-1"
  // passes here and type_tap refuses it.
  const auto read = [](std::string_view digits, int& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
  };
  if (comma == std::string_view::npos || !read(point.substr(0, comma), x) || !read(point.substr(comma + 1), y))
    throw std::invalid_argument("not a tap: " + std::string(name));
  return {x, y};
}

}  // namespace

void HeadlessBackend::type(std::string_view keys) {
  std::size_t i = 0;
  while (i < keys.size()) {
    while (i < keys.size() && keys[i] == ' ') ++i;
    std::size_t j = i;
    while (j < keys.size() && keys[j] != ' ') ++j;
    if (j == i) break;
    std::string_view name = keys.substr(i, j - i);
    bool during_sleep = false;
    // A lone "~" fails the size test and stays the tilde key; "~~" is a tilde during a sleep.
    if (name.size() > 1 && name[0] == '~') {
      during_sleep = true;
      name.remove_prefix(1);
    }
    if (name.starts_with(tap_prefix)) {
      const auto [x, y] = tap_point(name);
      type_tap(x, y, during_sleep);
    } else {
      const int code = key_code_by_name(name);
      // Names before the bad one are already in script_ and stay there.
      if (code == 0) throw std::invalid_argument("unknown key name: " + std::string(name));
      type_key(code, during_sleep);
    }
    i = j;
  }
}

void HeadlessBackend::type_key(int code, bool during_sleep) {
  script_.push_back({{InputEvent::Kind::key, code}, during_sleep});
}

void HeadlessBackend::type_tap(int x, int y, bool during_sleep) {
  if (x < 0 || x >= screen_width || y < 0 || y >= screen_height)
    throw std::invalid_argument("a tap off the screen: " + std::to_string(x) + "," + std::to_string(y));
  script_.push_back({{InputEvent::Kind::pointer, 0, x, y}, during_sleep});
}

void HeadlessBackend::type_text(std::string_view text) {
  for (char c : text) {
    // A blank is a key here (0x3920), while in type it only separates names.
    const int code = key_code_by_name(std::string_view(&c, 1));
    if (code == 0) throw std::invalid_argument("no key types " + std::string(1, c));
    type_key(code);
  }
}

// A failure set by fail_start is used up by one call, so the start after it succeeds.
bool HeadlessBackend::start(std::string& error) {
  if (!start_error_.empty()) {
    error = start_error_;
    start_error_.clear();
    return false;
  }
  shut_down_ = false;
  return true;
}

void HeadlessBackend::wait_for_input() {
  ++waits_;
  // Runs before script_ is looked at, so the callback can still queue the event this wait takes.
  if (on_wait) on_wait(Wait::key);
  framebuffer_shown();
  // Input meant for a sleep that never came is handed over now, in order.
  if (script_.empty()) throw InputEnded{InputEnded::Reason::out_of_keys};
  push_input(script_.front().event);
  script_.pop_front();
}

void HeadlessBackend::sleep(unsigned seconds) {
  ++sleeps_;
  if (on_wait) on_wait(Wait::sleep);
  framebuffer_shown();
  // Stops at the first unmarked event: with "~a b ~c" this sleep queues a, and c must wait until a
  // read has taken b.
  while (!script_.empty() && script_.front().during_sleep) {
    push_input(script_.front().event);
    script_.pop_front();
  }
  clock_ += seconds;
  steady_ += seconds;
}

HeadlessBackend& use_headless_backend() {
  auto backend = std::make_unique<HeadlessBackend>();
  HeadlessBackend& ref = *backend;
  set_backend(std::move(backend));
  return ref;
}
