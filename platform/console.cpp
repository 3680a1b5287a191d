// Graphics start and the console services, through the active back end.
#include <string>

#include "backend.h"
#include "platform.h"

namespace {

// Holds the one active back end and passes the console calls on to it, so set_backend must come
// before them. initgraph resets the drawing state and the input queue, starts the display and
// keeps the outcome for graphresult and grapherrormsg.
std::unique_ptr<Backend> backend;
int result = grOk;
std::string start_error;

}  // namespace

void set_backend(std::unique_ptr<Backend> b) { backend = std::move(b); }
Backend* active_backend() { return backend.get(); }

void initgraph(int* driver, int* mode, const char* /*path*/) {
  reset_graphics_state();
  clear_input_queue();
  start_error.clear();
  result = backend && backend->start(start_error) ? grOk : grNotDetected;
  if (!backend) start_error = "no graphics back end";
  if (driver) *driver = result == grOk ? 9 : result;  // 9: VGA
  if (mode) *mode = 2;                                // 640x480, 16 colours
}

int graphresult() {
  // Reading the result resets it: a second call gives grOk until initgraph fails again, so a
  // caller must keep the value.
  const int r = result;
  result = grOk;
  return r;
}

const char* grapherrormsg(int code) {
  if (code == grOk) return "No error";
  // The pointer leads into start_error, so it holds only until the next initgraph.
  return start_error.empty() ? "Graphics hardware not detected" : start_error.c_str();
}

void sleep_seconds(unsigned seconds) { backend->sleep(seconds); }
long time_seconds() { return backend->now(); }
long steady_seconds() { return backend->steady(); }
void bell() { backend->bell(); }
void console_write(std::string_view text) { backend->write_output(text); }
void textmode(int /*mode*/) { backend->shutdown(); }

namespace {

void (*abrupt_end)() = nullptr;

}  // namespace

void set_abrupt_end(void (*last_words)()) { abrupt_end = last_words; }

void run_abrupt_end() {
  if (abrupt_end) abrupt_end();
}
