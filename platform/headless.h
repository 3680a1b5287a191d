// The headless back end: keys and taps from a script, a settable clock, sleeping that
// advances the clock at once, counted bells, captured standard output. The
// framebuffer is read with framebuffer(). When the script has no key left
// for a wait, the wait throws InputEnded{out_of_keys}: a run never hangs.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"

class HeadlessBackend : public Backend {
 public:
  enum class Wait { key, sleep };

  // A scripted key or pointer press. Those marked during_sleep come while
  // the program sleeps: the next sleep queues them (in order) and they wait
  // for the next read; the others are handed over one at a time when the
  // program waits for input.
  struct ScriptInput {
    InputEvent event;
    bool during_sleep = false;
  };

  // Keys by name or code, separated by spaces (see key_code_by_name), and
  // pointer presses as "tap:X,Y" at screen pixel (X, Y); one prefixed with
  // "~" comes during the next sleep. Unknown names and taps off the screen
  // throw std::invalid_argument.
  void type(std::string_view keys);
  void type_key(int code, bool during_sleep = false);
  void type_tap(int x, int y, bool during_sleep = false);
  // Each character of text as its key ("2x+3" -> 2 x + 3).
  void type_text(std::string_view text);
  // The text as the desktop's input method would hand it over, composed
  // (Chinese typed by its sounds): text events, not keys.
  void type_composed(std::string_view utf8);
  // Whether the program has text input on (set_text_input).
  bool text_input_on() const { return text_input_; }
  void take_text_input(bool on) override { text_input_ = on; }
  // Tab reaches the program as on the desktop, or not, as on the web page.
  bool takes_tab() const override { return takes_tab_; }
  void set_takes_tab(bool takes) { takes_tab_ = takes; }
  std::size_t keys_left() const { return script_.size(); }

  // The time of day; the steady clock follows it forward, never back.
  void set_clock(long seconds) {
    steady_ += std::max(0L, seconds - clock_);
    clock_ = seconds;
  }
  long clock() const { return clock_; }
  int bells() const { return bells_; }
  int sleeps() const { return sleeps_; }
  int waits() const { return waits_; }
  const std::string& output() const { return output_; }
  bool shut_down() const { return shut_down_; }
  // Makes the next start fail with the given error text.
  void fail_start(std::string error) { start_error_ = std::move(error); }

  // Called at every wait, before its key or sleep is served: the screenshot
  // tool and tests look at the screen there.
  std::function<void(Wait)> on_wait;

  bool start(std::string& error) override;
  void wait_for_input() override;
  void sleep(unsigned seconds) override;
  void bell() override {
    ++bells_;
    output_ += "\a\n";
  }
  void write_output(std::string_view text) override { output_ += text; }
  long now() override { return clock_; }
  long steady() override { return steady_; }
  void shutdown() override { shut_down_ = true; }

 private:
  std::deque<ScriptInput> script_;
  bool text_input_ = false;
  bool takes_tab_ = true;
  long clock_ = 0;
  long steady_ = 0;
  int bells_ = 0;
  int sleeps_ = 0;
  int waits_ = 0;
  std::string output_;
  std::string start_error_;
  bool shut_down_ = false;
};

// Installs a new headless back end as the active one and returns it.
HeadlessBackend& use_headless_backend();
