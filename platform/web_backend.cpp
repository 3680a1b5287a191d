// The web back end: the canvas, the key events and the waits of a browser
// page, through emscripten.
#include "web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ega_palette.h"
#include "platform.h"
#include "screen_texts.h"
#include "web_keys.h"

// ---- the page's side, in JavaScript ----------------------------------------------------

// Finds the page's canvas; the program's picture is kept in a canvas of its
// own size beside it (Module.screenSource), which Module.drawScreen() copies
// onto the page's by nearest pixels at the size the page gave it (a whole
// multiple, which the page scales further where it fills the room). 0
// without a canvas that draws in 2D.
//
// Where the page's canvas has the program's own size, the picture is put
// straight on it, and the canvas beside it is filled from the module's last
// image (Module.shownImage) only when asked for: by Module.screenSource or
// by the next Module.drawScreen() after the page resized its canvas.
EM_JS(int, page_open_canvas, (int width, int height), {
  const shown = document.getElementById("screen");
  const view = shown && shown.getContext ? shown.getContext("2d", {alpha : false}) : null;
  if (!view) return 0;
  const source = document.createElement("canvas");
  source.width = width;
  source.height = height;
  const sourceContext = source.getContext("2d", {alpha : false});
  let behind = false;  // the source lacks the last image
  const image = () => new ImageData(new Uint8ClampedArray(HEAPU8.buffer, Module.shownImage, width * height * 4),
                                    width, height);
  const fill = () => {
    if (behind) sourceContext.putImageData(image(), 0, 0);
    behind = false;
    return source;
  };
  Object.defineProperty(Module, "screenSource", {get : fill, configurable : true});
  Module.drawScreen = () => {
    fill();
    view.imageSmoothingEnabled = false;
    view.drawImage(source, 0, 0, shown.width, shown.height);
  };
  Module.putScreen = () => {
    behind = true;
    if (shown.width === width && shown.height === height)
      view.putImageData(image(), 0, 0);
    else
      Module.drawScreen();
  };
  return 1;
});

// Puts the RGBA image at `pixels` on the canvas; it stays there unchanged
// until the next call.
EM_JS(void, page_show, (const void* pixels), {
  Module.shownImage = pixels;
  Module.putScreen();
  const page = window.curvepark;
  if (!page) return;
  page.frames = (page.frames || 0) + 1;
  page.lastFrameAt = performance.now();
  if (page.firstFrameAt === undefined) page.firstFrameAt = page.lastFrameAt;
});

// The texts on the screen, one line each (GB2312 bytes, decoded here into
// Unicode), for the page's screen reader region: window.curvepark.texts(lines).
EM_JS(void, page_tell_texts, (const char* lines, int length), {
  const page = window.curvepark;
  if (!page || !page.texts || !window.TextDecoder) return;
  const text = new TextDecoder("gbk").decode(HEAPU8.subarray(lines, lines + length));
  page.texts(text.split("\n").filter((line) => line !== ""));
});

// Suspends the program until page_key_arrived is called.
EM_ASYNC_JS(void, page_wait_for_key_press, (), {
  await new Promise(resolve => { Module.keyArrived = resolve; });
  Module.keyArrived = null;
});

EM_JS(void, page_key_arrived, (), {
  if (Module.keyArrived) Module.keyArrived();
});

// Takes presses on the canvas (mouse button, finger, pen) as pointer presses
// at the program pixel under them, through the canvas's box on the page:
// Module._web_pointer_pressed(x, y). With listen 0, no longer.
EM_JS(void, page_listen_to_pointer, (int listen, int width, int height), {
  const canvas = document.getElementById("screen");
  if (Module.pointerListener) canvas.removeEventListener("pointerdown", Module.pointerListener);
  Module.pointerListener = null;
  if (!listen) return;
  Module.pointerListener = (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * height) / box.height);
    event.preventDefault();  // no text selection, no focus moved
    canvas.focus();
    Module._web_pointer_pressed(x, y);
  };
  canvas.addEventListener("pointerdown", Module.pointerListener);
});

// The page's state for its own script and the tests: what the program waits
// for, and how many waits of each kind it has reached.
EM_JS(void, page_note_state, (const char* state), {
  const page = window.curvepark;
  if (!page) return;
  page.state = UTF8ToString(state);
  if (page.state === "key") page.waits = (page.waits || 0) + 1;
  if (page.state === "sleep") page.sleeps = (page.sleeps || 0) + 1;
});

// The page's ?clock=SECONDS, or -1 without one.
EM_JS(double, page_clock_parameter, (), {
  const value = new URLSearchParams(location.search).get("clock");
  const seconds = Number(value);
  return value && Number.isSafeInteger(seconds) && seconds >= 0 ? seconds : -1;
});

// A 0.1 s 880 Hz square wave, unless the page's sound is off
// (window.curvepark.muted). The audio context is made at the first beep,
// which a key press causes, as browsers want it.
EM_JS(void, page_beep, (), {
  if (window.curvepark && window.curvepark.muted) return;
  try {
    const Audio = window.AudioContext || window.webkitAudioContext;
    if (!Audio) return;
    const audio = Module.beepAudio || (Module.beepAudio = new Audio());
    if (audio.state === "suspended") audio.resume();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = "square";
    tone.frequency.value = 880;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  } catch (e) {
    // No sound: the bell line is still written.
  }
});

EM_JS(void, page_program_ended, (int status), {
  const page = window.curvepark;
  if (!page) return;
  page.state = "ended";
  page.status = status;
  if (page.ended) page.ended(status);
});

// Suspends the program until the page's restart button calls Module.restart.
EM_ASYNC_JS(void, page_wait_for_restart, (), {
  await new Promise(resolve => { Module.restart = resolve; });
  Module.restart = null;
});

// ---- the back end ------------------------------------------------------------------------

namespace {

constexpr std::string_view canvas_missing = "no canvas on the page";
constexpr int ms_per_second = 1000;
constexpr std::size_t pixel_count = static_cast<std::size_t>(screen_width) * screen_height;
constexpr std::uint32_t opaque = 0xFF000000;

// The palette as RGBA words of the canvas image (bytes R, G, B, A in memory).
constexpr std::array<std::uint32_t, palette_size> rgba_palette() {
  std::array<std::uint32_t, palette_size> words{};
  for (int i = 0; i < palette_size; ++i)
    words[i] = opaque | std::uint32_t{palette_channel(i, 2)} << 16 | std::uint32_t{palette_channel(i, 1)} << 8 |
               palette_channel(i, 0);
  return words;
}

// Two pixels at a time: the RGBA words of every pair of colours, first
// colour in the low four bits of the index, its word first in memory.
constexpr int pair_count = palette_size * palette_size;
constexpr std::array<std::uint64_t, pair_count> rgba_pairs() {
  const auto words = rgba_palette();
  std::array<std::uint64_t, pair_count> pairs{};
  for (int i = 0; i < pair_count; ++i)
    pairs[i] = std::uint64_t{words[i % palette_size]} | std::uint64_t{words[i / palette_size]} << 32;
  return pairs;
}
constexpr std::array<std::uint64_t, pair_count> rgba_pair_words = rgba_pairs();

// The framebuffer in the canvas's colours, eight pixels at a time.
void to_rgba(const std::uint8_t* source, std::uint32_t* image) {
  static_assert(pixel_count % 8 == 0 && palette_size == 16);
  const auto& pairs = rgba_pair_words;
  for (std::size_t i = 0; i < pixel_count; i += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, source + i, sizeof eight);
    const std::uint64_t words[4] = {
        pairs[(eight & 0x0F) | (eight >> 4 & 0xF0)], pairs[(eight >> 16 & 0x0F) | (eight >> 20 & 0xF0)],
        pairs[(eight >> 32 & 0x0F) | (eight >> 36 & 0xF0)], pairs[(eight >> 48 & 0x0F) | (eight >> 52 & 0xF0)]};
    std::memcpy(image + i, words, sizeof words);
  }
}

EM_BOOL on_key_down(int, const EmscriptenKeyboardEvent* event, void*) {
  const int code = web_key_code({event->code, event->key, event->shiftKey != 0, event->ctrlKey != 0,
                                 event->altKey != 0, event->metaKey != 0});
  if (code == 0) return EM_FALSE;  // the browser's: no preventDefault
  push_key(code);
  page_key_arrived();
  return EM_TRUE;
}

}  // namespace

// Called by the page's pointer listener; a point off the screen is nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void web_pointer_pressed(int x, int y) {
  push_pointer(x, y);
  page_key_arrived();
}

namespace {

bool record_page_asked = false;

}  // namespace

// Called by the page's button 练习记录: the record page, over the screen that
// waits for a key (at the next such wait), and back to it after.
extern "C" EMSCRIPTEN_KEEPALIVE void web_show_record_page() {
  record_page_asked = true;
  page_key_arrived();
}

namespace {

class WebBackend : public Backend {
 public:
  ~WebBackend() override { shutdown(); }

  bool start(std::string& error) override;
  void wait_for_input() override;
  void sleep(unsigned seconds) override;
  void bell() override;
  void write_output(std::string_view text) override;
  long now() override;
  long steady() override;
  void shutdown() override;
  bool takes_tab() const override { return false; }  // the page's Tab moves the focus

 private:
  void show_if_changed();
  void tell_texts();

  // The screen in the canvas's colours, every pixel written at the first
  // show (shown_once_), so left unset until then.
  std::unique_ptr<std::uint32_t[]> image_;
  std::string told_texts_;
  std::optional<long> fixed_clock_;
  long slept_ = 0;
  bool shown_once_ = false;
  bool listening_ = false;
};

bool WebBackend::start(std::string& error) {
  if (!page_open_canvas(screen_width, screen_height)) {
    error = canvas_missing;
    return false;
  }
  if (!image_) image_.reset(new std::uint32_t[pixel_count]);
  const double clock = page_clock_parameter();
  if (clock >= 0 && clock <= static_cast<double>(std::numeric_limits<long>::max()))
    fixed_clock_ = static_cast<long>(clock);
  slept_ = 0;
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_key_down);
  keep_screen_texts(true);
  told_texts_.clear();
  page_listen_to_pointer(1, screen_width, screen_height);
  listening_ = true;
  shown_once_ = false;
  page_note_state("running");
  return true;
}

void WebBackend::shutdown() {
  if (!listening_) return;
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  page_listen_to_pointer(0, screen_width, screen_height);
  listening_ = false;
}

void WebBackend::show_if_changed() {
  if (!framebuffer_dirty() && shown_once_) return;
  to_rgba(framebuffer(), image_.get());
  page_show(image_.get());
  framebuffer_shown();
  shown_once_ = true;
  tell_texts();
}

// The screen's texts to the page, when they changed.
void WebBackend::tell_texts() {
  std::string lines;
  for (const std::string& line : screen_text_lines()) lines += line + '\n';
  if (lines == told_texts_) return;
  told_texts_ = lines;
  page_tell_texts(lines.data(), static_cast<int>(lines.size()));
}

void WebBackend::wait_for_input() {
  show_if_changed();
  page_note_state("key");
  while (!input_waiting()) {
    if (std::exchange(record_page_asked, false) && run_interlude()) {
      show_if_changed();
      page_note_state("key");
      continue;
    }
    page_wait_for_key_press();
  }
  page_note_state("running");
}

void WebBackend::sleep(unsigned seconds) {
  show_if_changed();
  page_note_state("sleep");
  emscripten_sleep(seconds * ms_per_second);
  slept_ += seconds;
  page_note_state("running");
}

long WebBackend::now() {
  if (fixed_clock_) return *fixed_clock_ + slept_;
  return static_cast<long>(std::time(nullptr));
}

// A page with a clock of its own counts as it does; else the page's own
// clock, which never goes back.
long WebBackend::steady() {
  if (fixed_clock_) return *fixed_clock_ + slept_;
  return static_cast<long>(emscripten_get_now() / ms_per_second);
}

void WebBackend::bell() {
  write_output("\a\n");
  page_beep();
}

void WebBackend::write_output(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

std::unique_ptr<Backend> make_web_backend() { return std::make_unique<WebBackend>(); }

// The page's standard output and error are the browser's console, which
// takes every write at once: nothing to wait for and no descriptor to poll
// (the page has no file system).
void write_now(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void tell_page_program_ended(int status) { page_program_ended(status); }

void wait_for_page_restart() { page_wait_for_restart(); }
