// The input queue: what the pupil does, in arrival order. The back ends fill
// it while the program waits or sleeps; the program reads it when it waits
// for input. Bounded like the PC's keyboard buffer: 15 events.
//
// An event is a key or a pointer press (a click or a tap). A new kind of
// input is a new InputEvent::Kind with the fields it needs; readers of keys
// (bioskey, getch) pass over events of other kinds.
#pragma once

#include <array>
#include <optional>
#include <string_view>

inline constexpr std::size_t input_text_room = 32;

struct InputEvent {
  enum class Kind { key, pointer, text };
  Kind kind = Kind::key;
  int code = 0;      // key: its BIOS key code (key_codes.h)
  int x = 0, y = 0;  // pointer: the screen pixel pressed, 0-639 and 0-479
  // text: what the desktop's input method composed (Chinese typed by its
  // sounds, say), UTF-8, ended by a zero byte. Only while text input is on.
  std::array<char, input_text_room> text = {};
};

inline constexpr int input_queue_capacity = 15;

// Adds an event at the end; when the queue is full the event is dropped and
// the bell rung.
void push_input(const InputEvent& event);
// Adds a key event.
inline void push_key(int code) { push_input({InputEvent::Kind::key, code}); }
// Adds a pointer press at screen pixel (x, y); one off the screen is not an
// event (a back end that gives one saw a press beside the picture).
void push_pointer(int x, int y);

// Adds text events holding the UTF-8 text, cut between characters into
// pieces that fit.
void push_text(std::string_view utf8);

// Text input on (while a name field is open) or off: the back end asks the
// desktop's input method for composed text only while it is on.
void set_text_input(bool on);

// Whether the Tab key reaches the program (Backend::takes_tab), so that a
// list of keys names the one the pupil can press.
bool tab_reaches_program();

bool input_waiting();
int input_queue_size();
void clear_input_queue();

// The next event of any kind, taken from the queue; waits for one
// (Backend::wait_for_input) when the queue is empty.
InputEvent read_input();

// For the waits that go on with any key: the next key's code, or nothing
// for a pointer press, which goes on as a key without a meaning there does.
std::optional<int> read_key_or_press();
