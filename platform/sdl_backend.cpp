// The SDL2 back end: one full-screen window showing the framebuffer through
// the EGA palette, keys by physical position, the bell on the audio device.
#include "sdl_backend.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "ega_palette.h"
#include "platform.h"
#include "sdl_beep.h"
#include "sdl_keys.h"
#include "sdl_sharp_scale.h"
#include "sdl_x11.h"
#include "system.h"

namespace {

constexpr const char* window_title = "曲线奇遇乐园";
constexpr const char* no_display = "no display available";
// Video drivers that show nothing: SDL falls back to them without a display.
constexpr std::string_view invisible_drivers[] = {"offscreen", "dummy"};
// The video driver for a display named in the environment.
struct NamedDisplay {
  const char* variable;
  const char* driver;
};
constexpr NamedDisplay named_displays[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};
constexpr Uint32 texture_format = SDL_PIXELFORMAT_RGB888;
constexpr int wait_forever = -1;
// Whole factors stay where they leave the picture this share of the room.
constexpr double fill_share = 0.9;
constexpr int ms_per_second = 1000;

bool invisible_driver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  for (std::string_view name : invisible_drivers)
    if (name == driver) return true;
  return false;
}

// With a display named but none opened, SDL falls back to a driver that
// shows nothing and its reason is lost: ask that display's driver for it.
std::string reason_for_no_display() {
  for (const NamedDisplay& named : named_displays) {
    const char* value = std::getenv(named.variable);
    if (!value || !*value) continue;
    SDL_VideoQuit();
    if (SDL_VideoInit(named.driver) != 0) return SDL_GetError();
  }
  return no_display;
}

bool is_alt_enter(const SDL_KeyboardEvent& key) {
  const SDL_Scancode s = key.keysym.scancode;
  return (s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
}

bool is_scale_key(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_F8 && !(key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI));
}

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override { shutdown(); }

  bool start(std::string& error) override;
  void wait_for_input() override;
  void sleep(unsigned seconds) override;
  void bell() override;
  void write_output(std::string_view text) override;
  long now() override { return static_cast<long>(std::time(nullptr)); }
  long steady() override {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
  }
  void shutdown() override;
  void take_text_input(bool on) override {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }

 private:
  bool open_window();
  void show_full_screen();
  void show_window();
  void show_if_changed();
  void present();
  void output_size(int& width, int& height);
  void take_events(int timeout_ms);
  void handle(const SDL_Event& event);
  void toggle_fullscreen();
  void refit_to(const SDL_Rect& screen);
  // The band of rows that changed since the last frame.
  struct Band {
    int first, last;
  };
  Band changed_rows();
  bool scale_for(int width, int height, const SDL_PixelFormat* format);
  bool show_on_surface(Band changed, bool all);
  bool show_by_renderer(Band changed, bool all);
  enum class PointUnits { window, fraction };
  void press_at(double x, double y, PointUnits units);

  SDL_Window* window_ = nullptr;
  // The picture goes straight into the window's own pixels (surface_, with
  // no renderer) where they are 32-bit and SDL's software renderer would be
  // used: nothing is copied once more and only the rows that changed are
  // sent to the screen. Otherwise (another renderer asked for) into a
  // streaming texture, texture_, which the renderer places.
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  PictureRect shown_fit_{};
  // The picture at its size on the screen, or at its own where smaller
  // (sdl_sharp_scale.h), into the surface or the texture; on the surface a
  // smaller picture is first made in small_, then shrunk smoothly.
  std::optional<SharpScale> sharp_;
  std::uint32_t sharp_format_ = 0;
  SDL_Surface* small_ = nullptr;
  // The framebuffer last shown (empty: none yet): only the rows from the
  // first to the last that changed are made again.
  std::vector<std::uint8_t> converted_;
  bool exposed_ = false;
  bool closed_ = false;
  bool full_screen_ = true;
  bool toggle_pending_ = false;  // an odd number of Alt+Enter since the last toggle
  PictureScale scale_ = PictureScale::fill;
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
  // Windows: the window in real pixels also where the system scales the
  // desktop (125 %, 150 %), so that the picture is scaled here, sharply,
  // and not once more, blurred, by the system.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  closed_ = false;
  x11::prepare();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    SDL_Quit();
    return false;
  }
  if (invisible_driver()) {
    error = reason_for_no_display();
    SDL_Quit();
    return false;
  }
  end_on_hangup();
  if (!open_window()) {
    error = SDL_GetError();
    shutdown();
    return false;
  }
  SDL_StopTextInput();
  SDL_ShowCursor(SDL_ENABLE);  // the mouse chooses in the menus
  exposed_ = true;
  return true;
}

bool SdlBackend::open_window() {
  window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_width, screen_height,
                             SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!window_) return false;
  // The renderer first: one of OpenGL makes the window again.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0) {
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ && surface_->format->BytesPerPixel != 4) surface_ = nullptr;
  }
  if (!surface_) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  }
  x11::watch(window_);
  full_screen_ = true;
  show_full_screen();
  converted_.clear();  // nothing shown yet
  return true;
}

void SdlBackend::shutdown() {
  beep_.close();
  sharp_.reset();
  if (small_) SDL_FreeSurface(small_);
  small_ = nullptr;
  surface_ = nullptr;  // the window's own
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  x11::forget();
  const bool was_open = window_ != nullptr;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (was_open) SDL_Quit();
}

void SdlBackend::show_if_changed() {
  if (framebuffer_dirty() || exposed_) present();
}

// The band of rows from the first to the last that changed since the last
// frame, noted as shown; {1, 0} when none changed, all after none shown.
SdlBackend::Band SdlBackend::changed_rows() {
  const std::uint8_t* source = framebuffer();
  const auto row_changed = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * screen_width;
    return std::memcmp(source + at, converted_.data() + at, screen_width) != 0;
  };
  int first = 0, last = screen_height - 1;
  if (!converted_.empty()) {
    while (first < screen_height && !row_changed(first)) ++first;
    if (first == screen_height) return {1, 0};
    while (!row_changed(last)) --last;
  }
  const std::size_t from = static_cast<std::size_t>(first) * screen_width;
  const std::size_t to = static_cast<std::size_t>(last + 1) * screen_width;
  converted_.resize(static_cast<std::size_t>(screen_width) * screen_height);
  std::memcpy(converted_.data() + from, source + from, to - from);
  return {first, last};
}

// The scale to a picture of width x height in the format's pixels, made
// again when either changed: true when it was (all rows to be made).
bool SdlBackend::scale_for(int width, int height, const SDL_PixelFormat* format) {
  if (sharp_ && sharp_->out_width() == width && sharp_->out_height() == height && sharp_format_ == format->format)
    return false;
  std::uint32_t palette[palette_size];
  for (int i = 0; i < palette_size; ++i)
    palette[i] = SDL_MapRGB(format, palette_channel(i, 0), palette_channel(i, 1), palette_channel(i, 2));
  sharp_.emplace(screen_width, screen_height, width, height, palette);
  sharp_format_ = format->format;
  return true;
}

// Into the window's own pixels: the rows that use the changed band (all of
// them after a change of the window, its size or the picture's place, with
// the bars beside the picture black), then only those sent to the screen.
// Smaller than the picture, it is made at its own size and shrunk smoothly
// (blending keeps thin lines). False when the window's pixels cannot be had.
bool SdlBackend::show_on_surface(Band changed, bool all) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || surface->format->BytesPerPixel != 4) return false;
  const PictureRect fit = fit_picture(surface->w, surface->h, scale_);
  const bool smaller = fit.width < screen_width;
  all = all || surface != surface_ || fit != shown_fit_;
  surface_ = surface;
  shown_fit_ = fit;
  all = scale_for(smaller ? screen_width : fit.width, smaller ? screen_height : fit.height, surface->format) || all;
  const SharpScale::Rows rows =
      all ? SharpScale::Rows{0, sharp_->out_height() - 1} : sharp_->rows_from(changed.first, changed.last);
  if (rows.first > rows.last) return true;
  if (all) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Rect sent{fit.x, fit.y, fit.width, fit.height};
  if (smaller) {
    if (!small_ || small_->format->format != surface->format->format) {
      if (small_) SDL_FreeSurface(small_);
      small_ = SDL_CreateRGBSurfaceWithFormat(0, screen_width, screen_height, 32, surface->format->format);
      if (!small_) return false;
    }
    sharp_->write(framebuffer(), rows, static_cast<char*>(small_->pixels) + rows.first * small_->pitch, small_->pitch);
    if (SDL_SoftStretchLinear(small_, nullptr, surface, &sent) != 0) return false;
  } else {
    sharp_->write(framebuffer(), rows,
                  static_cast<char*>(surface->pixels) + (fit.y + rows.first) * surface->pitch + fit.x * 4,
                  surface->pitch);
    // Whole rows: the X server takes those straight from the shared memory.
    sent = {0, fit.y + rows.first, surface->w, rows.last - rows.first + 1};
  }
  if (all) return SDL_UpdateWindowSurface(window_) == 0;
  return SDL_UpdateWindowSurfaceRects(window_, &sent, 1) == 0;
}

// Into a streaming texture, placed by the renderer: at the picture's size
// on the screen where that is larger by a fraction, else at its own size,
// the renderer scaling it by whole factors with nearest pixels and down
// smoothly. False when the texture cannot be had or written.
bool SdlBackend::show_by_renderer(Band changed, bool all) {
  int width = screen_width, height = screen_height;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const PictureRect fit = fit_picture(width, height, scale_);
  const bool fraction = fit.width > screen_width && fit.width % screen_width != 0;
  const int w = fraction ? fit.width : screen_width, h = fraction ? fit.height : screen_height;
  SDL_PixelFormat* format = SDL_AllocFormat(texture_format);
  if (!format) return false;
  all = scale_for(w, h, format) || all;
  SDL_FreeFormat(format);
  int texture_w = 0, texture_h = 0;
  if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &texture_w, &texture_h);
  if (texture_w != w || texture_h != h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, texture_format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) return false;
    all = true;
  }
  const SharpScale::Rows rows = all ? SharpScale::Rows{0, h - 1} : sharp_->rows_from(changed.first, changed.last);
  if (rows.first <= rows.last) {
    const SDL_Rect band{0, rows.first, w, rows.last - rows.first + 1};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &band, &pixels, &pitch) != 0) return false;
    sharp_->write(framebuffer(), rows, pixels, pitch);
    SDL_UnlockTexture(texture_);
  }
  SDL_SetTextureScaleMode(texture_, fit.width < screen_width ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect where{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &where);
  SDL_RenderPresent(renderer_);
  return true;
}

void SdlBackend::present() {
  const bool all = converted_.empty();
  const Band changed = changed_rows();
  const bool shown = surface_ ? show_on_surface(changed, all || exposed_) : show_by_renderer(changed, all);
  if (!shown) converted_.clear();  // all again next time
  framebuffer_shown();
  exposed_ = false;
}

void SdlBackend::output_size(int& width, int& height) {
  if (renderer_)
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  else
    SDL_GetWindowSizeInPixels(window_, &width, &height);
}

void SdlBackend::wait_for_input() {
  show_if_changed();
  take_events(0);
  while (!input_waiting()) take_events(wait_forever);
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
  // A burst of Alt+Enter is one toggle or none, never a queue of them.
  if (toggle_pending_) toggle_fullscreen();
  if (SDL_Rect screen; x11::take_screen_change(screen)) refit_to(screen);
  if (x11::window_gone()) closed_ = true;
  if (closed_) throw InputEnded{InputEnded::Reason::window_closed};
  if (exposed_) present();
}

void SdlBackend::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE)
        closed_ = true;
      else
        exposed_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      converted_.clear();  // the texture may have lost its pixels
      exposed_ = true;
      break;
    case SDL_SYSWMEVENT:
      x11::note_event(event);
      break;
    case SDL_KEYDOWN:
      if (is_alt_enter(event.key)) {
        if (!event.key.repeat) toggle_pending_ = !toggle_pending_;
      } else if (is_scale_key(event.key)) {
        if (!event.key.repeat) scale_ = scale_ == PictureScale::fill ? PictureScale::whole : PictureScale::fill;
        exposed_ = true;
      } else if (const int code = sdl_key_code(event.key)) {
        push_key(code);
      }
      break;
    case SDL_TEXTINPUT:
      push_text(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A finger comes as SDL_FINGERDOWN; SDL's mouse copy of it is not a
      // second press.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        press_at(event.button.x, event.button.y, PointUnits::window);
      break;
    case SDL_FINGERDOWN:
      press_at(event.tfinger.x, event.tfinger.y, PointUnits::fraction);
      break;
    default:
      break;
  }
}

// A click or tap at (x, y) of the window, in its coordinates or as fractions
// of its width and height (a finger). The point is taken to the drawable's
// pixels (more than the window's on a high-density screen) and through the
// picture's place to a screen pixel.
void SdlBackend::press_at(double x, double y, PointUnits units) {
  int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  output_size(output_w, output_h);
  if (output_w <= 0 || output_h <= 0 || window_w <= 0 || window_h <= 0) return;
  const bool window_units = units == PointUnits::window;
  const double drawable_x = window_units ? x * output_w / window_w : x * output_w;
  const double drawable_y = window_units ? y * output_h / window_h : y * output_h;
  if (const auto pixel = picture_pixel(fit_picture(output_w, output_h, scale_), drawable_x, drawable_y))
    push_pointer(pixel->x, pixel->y);
}

void SdlBackend::toggle_fullscreen() {
  toggle_pending_ = false;
  full_screen_ = !full_screen_;
  if (full_screen_)
    show_full_screen();
  else
    show_window();
  exposed_ = true;
}

// Without a window manager nobody answers the request for full screen:
// the window is placed over the screen directly.
void SdlBackend::show_full_screen() {
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Rect screen;
  if (x11::no_window_manager() && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0)
    x11::place_window(screen);
}

// The screen changed its size: full screen covers it again (a window
// manager may do so itself; without one nobody else does), a window is
// placed at its centre again.
void SdlBackend::refit_to(const SDL_Rect& screen) {
  if (full_screen_)
    x11::place_window(screen);
  else
    show_window();
  exposed_ = true;
}

// A window of 640x480 (smaller on a smaller screen) at the screen's centre.
void SdlBackend::show_window() {
  SDL_SetWindowFullscreen(window_, 0);
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable{0, 0, screen_width, screen_height};
  SDL_GetDisplayUsableBounds(display, &usable);
  const PictureRect fit =
      fit_picture(std::min(usable.w, screen_width), std::min(usable.h, screen_height), PictureScale::whole);
  const SDL_Rect where{usable.x + (usable.w - fit.width) / 2, usable.y + (usable.h - fit.height) / 2, fit.width,
                       fit.height};
  SDL_SetWindowSize(window_, where.w, where.h);
  SDL_SetWindowPosition(window_, where.x, where.y);
  if (x11::no_window_manager()) x11::place_window(where);
}

void SdlBackend::bell() {
  write_output("\a\n");
  beep_.beep();
}

void SdlBackend::write_output(std::string_view text) { write_now(STDOUT_FILENO, text); }

}  // namespace

PictureRect fit_picture(int width, int height, PictureScale scale) {
  int w = screen_width, h = screen_height;
  const double room = std::min(static_cast<double>(width) / screen_width, static_cast<double>(height) / screen_height);
  const int factor = static_cast<int>(room);
  if (factor >= 1 && (scale == PictureScale::whole || factor >= fill_share * room)) {
    w *= factor;
    h *= factor;
  } else if (width * screen_height < height * screen_width) {  // narrower than 4:3
    w = width;
    h = width * screen_height / screen_width;
  } else {
    h = height;
    w = height * screen_width / screen_height;
  }
  return {(width - w) / 2, (height - h) / 2, w, h};
}

std::optional<ScreenPoint> picture_pixel(const PictureRect& fit, double x, double y) {
  if (fit.width <= 0 || fit.height <= 0) return std::nullopt;
  const double px = std::floor((x - fit.x) * screen_width / fit.width);
  const double py = std::floor((y - fit.y) * screen_height / fit.height);
  if (!(px >= 0 && px < screen_width && py >= 0 && py < screen_height)) return std::nullopt;  // NaN too
  return ScreenPoint{static_cast<int>(px), static_cast<int>(py)};
}

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }
