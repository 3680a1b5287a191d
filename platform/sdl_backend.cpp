// The SDL2 back end: one full-screen window showing the framebuffer through
// the EGA palette, keys by physical position, the bell on the audio device.
#include "sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <string_view>

#include "ega_palette.h"
#include "platform.h"
#include "sdl_beep.h"
#include "sdl_keys.h"

namespace {

constexpr const char* window_title = "曲线奇遇乐园";
constexpr const char* no_display = "no display available";
// Video drivers that show nothing: SDL falls back to them without a display.
constexpr std::string_view invisible_drivers[] = {"offscreen", "dummy"};
constexpr Uint32 texture_format = SDL_PIXELFORMAT_RGB888;
constexpr int wait_forever = -1;
constexpr int ms_per_second = 1000;

bool invisible_driver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  for (std::string_view name : invisible_drivers)
    if (name == driver) return true;
  return false;
}

bool is_alt_enter(const SDL_KeyboardEvent& key) {
  const SDL_Scancode s = key.keysym.scancode;
  return (s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
}

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override { shutdown(); }

  bool start(std::string& error) override;
  void wait_for_key() override;
  void sleep(unsigned seconds) override;
  void bell() override;
  void write_output(std::string_view text) override;
  long now() override { return static_cast<long>(std::time(nullptr)); }
  void shutdown() override;

 private:
  bool open_window();
  void make_palette();
  void show_if_changed();
  void present();
  void take_events(int timeout_ms);
  void handle(const SDL_Event& event);
  void toggle_fullscreen();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 colours_[palette_size] = {};
  bool exposed_ = false;
  bool closed_ = false;
  SdlBeep beep_;
};

bool SdlBackend::start(std::string& error) {
  // Frames go to the X server as plain images. Through OpenGL (SDL's default
  // renderer, or its texture-backed window surface) a machine without a GPU
  // loads a software GL: measured under Xvfb, about 100 MB and 2 ms a frame
  // against 13 MB and 0.4 ms (bench/window_figures.sh).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // An idle program on the menu lets the screen saver blank the monitor.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  closed_ = false;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    SDL_Quit();
    return false;
  }
  if (invisible_driver()) {
    error = no_display;
    SDL_Quit();
    return false;
  }
  if (!open_window()) {
    error = SDL_GetError();
    shutdown();
    return false;
  }
  SDL_StopTextInput();
  SDL_ShowCursor(SDL_DISABLE);
  exposed_ = true;
  return true;
}

bool SdlBackend::open_window() {
  window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_width,
                             screen_height, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!window_) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return false;
  if (SDL_RenderSetLogicalSize(renderer_, screen_width, screen_height) != 0) return false;
  if (SDL_RenderSetIntegerScale(renderer_, SDL_TRUE) != 0) return false;
  texture_ = SDL_CreateTexture(renderer_, texture_format, SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height);
  if (!texture_) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  make_palette();
  return true;
}

void SdlBackend::make_palette() {
  SDL_PixelFormat* format = SDL_AllocFormat(texture_format);
  for (int i = 0; i < palette_size; ++i)
    colours_[i] = SDL_MapRGB(format, palette_channel(i, 0), palette_channel(i, 1), palette_channel(i, 2));
  SDL_FreeFormat(format);
}

void SdlBackend::shutdown() {
  beep_.close();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  const bool was_open = window_ != nullptr;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (was_open) SDL_Quit();
}

void SdlBackend::show_if_changed() {
  if (framebuffer_dirty() || exposed_) present();
}

void SdlBackend::present() {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  const std::uint8_t* source = framebuffer();
  for (int y = 0; y < screen_height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(pixels) + y * pitch);
    for (int x = 0; x < screen_width; ++x) row[x] = colours_[source[x] & (palette_size - 1)];
    source += screen_width;
  }
  SDL_UnlockTexture(texture_);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  framebuffer_shown();
  exposed_ = false;
}

void SdlBackend::wait_for_key() {
  show_if_changed();
  take_events(0);
  while (!key_waiting()) take_events(wait_forever);
}

void SdlBackend::sleep(unsigned seconds) {
  show_if_changed();
  const Uint64 until = SDL_GetTicks64() + Uint64{seconds} * ms_per_second;
  take_events(0);
  for (Uint64 t = SDL_GetTicks64(); t < until; t = SDL_GetTicks64()) take_events(static_cast<int>(until - t));
}

// Waits up to timeout_ms (wait_forever: no limit; 0: not at all) for an
// event, then handles it and all others pending. A beep that has played
// meanwhile is paused. Throws InputEnded once the window was closed.
void SdlBackend::take_events(int timeout_ms) {
  if (closed_) throw InputEnded{InputEnded::Reason::window_closed};
  const int beep_ms = beep_.ms_left();
  if (beep_ms >= 0 && (timeout_ms == wait_forever || beep_ms < timeout_ms)) timeout_ms = beep_ms;
  SDL_Event event;
  const bool got = timeout_ms == wait_forever ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout_ms);
  beep_.settle();
  if (got) {
    handle(event);
    while (SDL_PollEvent(&event)) handle(event);
  } else if (timeout_ms == wait_forever) {
    closed_ = true;  // the display is gone
  }
  if (closed_) throw InputEnded{InputEnded::Reason::window_closed};
  if (exposed_) present();
}

void SdlBackend::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      else exposed_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: exposed_ = true; break;
    case SDL_KEYDOWN:
      if (is_alt_enter(event.key)) {
        if (!event.key.repeat) toggle_fullscreen();
      } else if (const int code = sdl_key_code(event.key)) {
        push_key(code);
      }
      break;
    default: break;
  }
}

void SdlBackend::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  exposed_ = true;
}

void SdlBackend::bell() {
  write_output("\a\n");
  beep_.beep();
}

void SdlBackend::write_output(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }
