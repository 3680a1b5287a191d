// The interface behind the platform layer: what a back end (SDL2, headless)
// does for it. The platform calls the active back end only when the program
// waits, sleeps, rings the bell, writes to standard output or asks the time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Thrown out of a wait when input ends: the window was closed (the program
// ends as through its end entry) or a headless key script ran out.
struct InputEnded {
  enum class Reason { window_closed, out_of_keys };
  Reason reason;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the display. On failure returns false and sets error to the text
  // the start-up error line shows.
  virtual bool start(std::string& error) = 0;
  // Blocks until at least one key is in the key queue (push_key), showing the
  // framebuffer first when it changed. Throws InputEnded when input ends.
  virtual void wait_for_key() = 0;
  // Pauses for the given seconds, showing the framebuffer first and queueing
  // keys that arrive meanwhile. Throws InputEnded when input ends.
  virtual void sleep(unsigned seconds) = 0;
  virtual void bell() = 0;
  virtual void write_output(std::string_view text) = 0;
  virtual long now() = 0;
  // Closes the display; the terminal is left as it was.
  virtual void shutdown() = 0;
};

// The back end the platform uses; set once before the program starts.
void set_backend(std::unique_ptr<Backend> backend);
Backend* active_backend();

// ---- the key queue, filled by back ends -------------------------------------------

// Like the PC's keyboard buffer: 15 keys, in arrival order.
inline constexpr int key_queue_capacity = 15;

// Adds a key code; when the queue is full the key is dropped and the bell rung.
void push_key(int code);
bool key_waiting();
int key_queue_size();
void clear_key_queue();

// ---- key codes ----------------------------------------------------------------------

// BIOS key code (scan * 256 + character) for the US key with the given PC
// set-1 scan code, with Shift / Caps Lock applied; 0 for a key that gives no
// code (modifiers alone, unknown scan codes).
int bios_key_code(int scan, bool shift, bool caps_lock);
// The code for a key name as test scripts write it: one printable character
// ("x", "(", "+"), or a name: Esc Enter Backspace Tab Space Up Down Left Right
// Del Ins Home End PgUp PgDn F1..F10; or a number ("0x011b"). 0 if unknown.
int key_code_by_name(std::string_view name);
