// The interface behind the platform layer: what a back end (SDL2, headless)
// does for it. The platform calls the active back end only when the program
// waits, sleeps, rings the bell, writes to standard output or asks the time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "input.h"
#include "key_codes.h"

// Thrown out of a wait when input ends: the window was closed (the program
// ends as through its end entry) or a headless key script ran out.
struct InputEnded {
  enum class Reason { window_closed, out_of_keys };
  Reason reason;
};

// The functions that wait (and bell, shutdown) come last, for the web page:
// in the vtable they stand beyond std::function's own nine functions, so
// that the page's analysis of what can wait (tools/asyncify_list.py, by
// vtable slot) does not take a std::function's destruction for a wait.
class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the display. On failure returns false and sets error to the text
  // the start-up error line shows.
  virtual bool start(std::string& error) = 0;
  virtual void write_output(std::string_view text) = 0;
  virtual long now() = 0;
  // Seconds on a clock that never goes back (the time of day may be set
  // back); only differences of it mean anything.
  virtual long steady() = 0;
  // Asks for the desktop's composed text (InputEvent::Kind::text), or stops.
  virtual void take_text_input(bool on) { (void)on; }
  // Closes the display; the terminal is left as it was.
  virtual void shutdown() = 0;
  virtual void bell() = 0;
  // Pauses for the given seconds, showing the framebuffer first and queueing
  // the input that arrives meanwhile. Throws InputEnded when input ends.
  virtual void sleep(unsigned seconds) = 0;
  // Blocks until at least one event is in the input queue (push_input),
  // showing the framebuffer first when it changed. Throws InputEnded when
  // input ends.
  virtual void wait_for_input() = 0;
  // Whether the Tab key reaches the program: on the web page it moves the
  // focus between the page's controls instead.
  virtual bool takes_tab() const { return true; }
};

// The back end the platform uses; set once before the program starts.
void set_backend(std::unique_ptr<Backend> backend);
Backend* active_backend();
