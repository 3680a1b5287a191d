#include "input.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "backend.h"
#include "key_codes.h"
#include "platform.h"

namespace {

// A ring of input_queue_capacity events: count of them from head on.
std::array<InputEvent, input_queue_capacity> ring;
std::size_t head = 0;
int count = 0;

const InputEvent& at(int i) { return ring[(head + static_cast<std::size_t>(i)) % ring.size()]; }

// The code of the first key event waiting, 0 when none.
int first_waiting_key() {
  for (int i = 0; i < count; ++i)
    if (at(i).kind == InputEvent::Kind::key) return at(i).code;
  return 0;
}

}  // namespace

void push_input(const InputEvent& event) {
  if (count >= input_queue_capacity) {
    bell();
    return;
  }
  ring[(head + static_cast<std::size_t>(count)) % ring.size()] = event;
  ++count;
}

void push_pointer(int x, int y) {
  if (x < 0 || x >= screen_width || y < 0 || y >= screen_height) return;
  push_input({InputEvent::Kind::pointer, 0, x, y});
}

void push_text(std::string_view utf8) {
  while (!utf8.empty()) {
    std::size_t size = std::min(utf8.size(), input_text_room - 1);
    // Cut before a character's continuation bytes.
    while (size < utf8.size() && size > 0 && (static_cast<unsigned char>(utf8[size]) & 0xC0) == 0x80) --size;
    if (size == 0) size = std::min(utf8.size(), input_text_room - 1);
    InputEvent event{.kind = InputEvent::Kind::text, .code = 0, .x = 0, .y = 0, .text = {}};
    utf8.copy(event.text.data(), size);
    push_input(event);
    utf8.remove_prefix(size);
  }
}

void set_text_input(bool on) {
  if (Backend* backend = active_backend()) backend->take_text_input(on);
}

bool tab_reaches_program() {
  const Backend* backend = active_backend();
  return !backend || backend->takes_tab();
}

bool input_waiting() { return count > 0; }
int input_queue_size() { return count; }

void clear_input_queue() {
  head = 0;
  count = 0;
}

InputEvent read_input() {
  while (count == 0) active_backend()->wait_for_input();
  const InputEvent event = ring[head];
  head = (head + 1) % ring.size();
  --count;
  return event;
}

std::optional<int> read_key_or_press() {
  const InputEvent event = read_input();
  if (event.kind == InputEvent::Kind::key) return event.code;
  return std::nullopt;
}

// The key view of the queue. Events of other kinds ahead of a key mean
// nothing to a reader of keys and are passed over.
int bioskey(int cmd) {
  if (cmd == 1) return first_waiting_key();
  for (;;) {
    const InputEvent event = read_input();
    if (event.kind == InputEvent::Kind::key) return event.code;
  }
}

int getch() { return char_code(bioskey(0)); }
