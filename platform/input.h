// The input queue: what the pupil does, in arrival order. The back ends fill
// it while the program waits or sleeps; the program reads it when it waits
// for input. Bounded like the PC's keyboard buffer: 15 events.
//
// An event is a key today. A new kind of input (a pointer position, for
// example) is a new InputEvent::Kind with the fields it needs; readers of
// keys (bioskey, getch) pass over events of other kinds.
#pragma once

struct InputEvent {
  enum class Kind { key };
  Kind kind = Kind::key;
  int code = 0;  // key: its BIOS key code (key_codes.h)
};

inline constexpr int input_queue_capacity = 15;

// Adds an event at the end; when the queue is full the event is dropped and
// the bell rung.
void push_input(const InputEvent& event);
// Adds a key event.
inline void push_key(int code) { push_input({InputEvent::Kind::key, code}); }

bool input_waiting();
int input_queue_size();
void clear_input_queue();

// The next event of any kind, taken from the queue; waits for one
// (Backend::wait_for_input) when the queue is empty.
InputEvent read_input();
