#include "headless.h"

#include <stdexcept>
#include <string>

#include "platform.h"

void HeadlessBackend::type(std::string_view keys) {
  std::size_t i = 0;
  while (i < keys.size()) {
    while (i < keys.size() && keys[i] == ' ') ++i;
    std::size_t j = i;
    while (j < keys.size() && keys[j] != ' ') ++j;
    if (j == i) break;
    std::string_view name = keys.substr(i, j - i);
    bool during_sleep = false;
    if (name.size() > 1 && name[0] == '~') {
      during_sleep = true;
      name.remove_prefix(1);
    }
    const int code = key_code_by_name(name);
    if (code == 0) throw std::invalid_argument("unknown key name: " + std::string(name));
    type_key(code, during_sleep);
    i = j;
  }
}

void HeadlessBackend::type_key(int code, bool during_sleep) { script_.push_back({code, during_sleep}); }

void HeadlessBackend::type_text(std::string_view text) {
  for (char c : text) {
    const int code = key_code_by_name(std::string_view(&c, 1));
    if (code == 0) throw std::invalid_argument("no key types " + std::string(1, c));
    type_key(code);
  }
}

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
  if (on_wait) on_wait(Wait::key);
  framebuffer_shown();
  // Keys meant for a sleep that never came are typed now, in order.
  if (script_.empty()) throw InputEnded{InputEnded::Reason::out_of_keys};
  push_key(script_.front().code);
  script_.pop_front();
}

void HeadlessBackend::sleep(unsigned seconds) {
  ++sleeps_;
  if (on_wait) on_wait(Wait::sleep);
  framebuffer_shown();
  while (!script_.empty() && script_.front().during_sleep) {
    push_key(script_.front().code);
    script_.pop_front();
  }
  clock_ += seconds;
}

HeadlessBackend& use_headless_backend() {
  auto backend = std::make_unique<HeadlessBackend>();
  HeadlessBackend& ref = *backend;
  set_backend(std::move(backend));
  return ref;
}
