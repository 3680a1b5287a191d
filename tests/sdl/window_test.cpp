// The SDL2 back end in a real window (run under a private Xvfb by ctest):
// what it shows, the events it takes while the program waits or sleeps.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ega_palette.h"
#include "platform.h"
#include "sdl_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Width of one colour's band when all colours stand side by side; 640 pixels and 16 colours would
// give 40.
constexpr int stripe_width = screen_width / palette_size;

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp at once and the test body does not run, but TearDown still does.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    set_backend(make_sdl_backend());
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk) << grapherrormsg(grNotDetected);
    window = find_window();
    ASSERT_NE(window, nullptr);
    // Opening a window queues events of its own. They are dropped so that a test meets only those
    // it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    // The check covers a skipped SetUp, which returned before setting a back end.
    if (active_backend()) textmode(-1);
  }

  // SDL numbers windows from 1 upwards, so trying the low ids finds the open one without help from
  // the back end. Null if there is none.
  static SDL_Window* find_window() {
    for (Uint32 id = 1; id < 100; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }

  // The window's pixels as 0xRRGGBB, as last sent to the screen.
  std::vector<Uint32> shown() const {
    std::vector<Uint32> pixels(screen_width * screen_height);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_ConvertPixels(screen_width, screen_height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGB888, pixels.data(), screen_width * sizeof(Uint32));
    for (Uint32& p : pixels) p &= 0xFFFFFF;
    return pixels;
  }

  // SDL copies the event into its queue and allows pushing from another thread, which the sleep
  // test relies on.
  static void push_key(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }

  static void push_window_event(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  // Asks before each read, since bioskey(0) would wait for a key once the queue is empty.
  static std::vector<int> take_keys() {
    std::vector<int> keys;
    while (input_waiting()) keys.push_back(bioskey(0));
    return keys;
  }

  // Not owned: textmode ends its life, and after another initgraph it must be looked up again.
  SDL_Window* window = nullptr;
};

TEST_F(SdlWindowTest, FullScreenWindowShowingItsPictureInItsOwnPixels) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, screen_width);
  EXPECT_EQ(h, screen_height);
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "曲线奇遇乐园");
  EXPECT_EQ(SDL_GetRenderer(window), nullptr);
  ASSERT_NE(SDL_GetWindowSurface(window), nullptr);
  EXPECT_EQ(SDL_GetWindowSurface(window)->format->BytesPerPixel, 4);
}

TEST_F(SdlWindowTest, ShowsEveryColourThroughThePaletteWhenTheProgramWaits) {
  for (int c = 0; c < palette_size; ++c) {
    setcolor(c);
    for (int x = c * stripe_width; x < (c + 1) * stripe_width; ++x) line(x, 0, x, getmaxy());
  }
  // Drawing only marks the framebuffer; even a sleep of no length has to present it and clear the
  // mark.
  ASSERT_TRUE(framebuffer_dirty());
  sleep_seconds(0);
  EXPECT_FALSE(framebuffer_dirty());
  const std::vector<Uint32> pixels = shown();
  // The first and last column of each band, at top, middle and bottom, would show a picture
  // shifted by a single pixel.
  for (int c = 0; c < palette_size; ++c)
    for (int y : {0, screen_height / 2, screen_height - 1})
      for (int x : {c * stripe_width, (c + 1) * stripe_width - 1})
        EXPECT_EQ(pixels[y * screen_width + x], ega_palette[c]) << "colour " << c << " at " << x << ", " << y;
}

TEST_F(SdlWindowTest, ExposedWindowIsShownAgain) {
  setbkcolor(1);
  clearviewport();
  sleep_seconds(0);
  ASSERT_EQ(shown()[0], ega_palette[1]);
  // Something else paints over the window; then the window system reports it.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
  SDL_UpdateWindowSurface(window);
  ASSERT_EQ(shown()[0], 0xFF0000u);
  push_window_event(SDL_WINDOWEVENT_EXPOSED);
  push_key(SDL_SCANCODE_SPACE);
  bioskey(0);
  EXPECT_EQ(shown()[0], ega_palette[1]);
}

TEST_F(SdlWindowTest, KeysReachTheQueueInOrderAltEnterAndModifiersDoNot) {
  push_key(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
  push_key(SDL_SCANCODE_9, KMOD_LSHIFT);
  push_key(SDL_SCANCODE_RETURN, KMOD_LALT);
  push_key(SDL_SCANCODE_X);
  push_key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(bioskey(0), 0x0A28);
  EXPECT_EQ(take_keys(), (std::vector<int>{0x2D78, 0x1C0D}));
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) << "Alt+Enter: a window";
  // The keypad's Enter and the right Alt count as well. Reading Escape first shows that this press
  // left no key behind.
  push_key(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  push_key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(bioskey(0), 0x011B);
  EXPECT_FALSE(input_waiting());
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) << "Alt+Enter again: full screen";
}

TEST_F(SdlWindowTest, SleepTakesKeysUntilItsTimeIsUp) {
  // The key arrives from a second thread in mid-sleep. It must neither cut the second short nor
  // start it anew, and it must already be queued when the sleep returns.
  std::thread typist([] {
    std::this_thread::sleep_for(milliseconds(300));
    push_key(SDL_SCANCODE_Y);
  });
  const auto begin = Clock::now();
  sleep_seconds(1);
  const auto slept = Clock::now() - begin;
  typist.join();
  EXPECT_GE(slept, milliseconds(1000));
  EXPECT_LT(slept, milliseconds(1800)) << "not a second sleep";
  EXPECT_EQ(input_queue_size(), 1);
  EXPECT_EQ(bioskey(0), 0x1579);
}

TEST_F(SdlWindowTest, BellWritesItsLineAndKeysStillCome) {
  ::testing::internal::CaptureStdout();
  bell();
  bell();
  push_key(SDL_SCANCODE_N);
  const int key = bioskey(0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\a\n\a\n");
  EXPECT_EQ(key, 0x316E);
}

TEST_F(SdlWindowTest, BellSoundsATenthOfASecondOfSquareWave) {
  // SDL's disk driver writes what the device plays to a file, in real time.
  // One file per process: test runs of other builds may record at the same time.
  const std::string recording = ::testing::TempDir() + "curvepark_beep_" + std::to_string(::getpid()) + ".raw";
  // SDL reads both variables when audio is opened, so they have to be set before the bell.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  // A tenth is 2205 samples; the loop below waits for twice that, 4410 samples or 8820 bytes.
  constexpr int rate = 22050, tenth = rate / 10;
  ::testing::internal::CaptureStdout();
  bell();
  // On a loaded machine the device's thread may lag: wait for two tenths to be written.
  for (int second = 0; second < 10; ++second) {
    sleep_seconds(1);
    std::error_code error;
    if (std::filesystem::file_size(recording, error) >= 2 * tenth * sizeof(Sint16)) break;
  }
  ::testing::internal::GetCapturedStdout();
  textmode(-1);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream file(recording, std::ios::binary);
  std::vector<Sint16> samples;
  for (Sint16 s; file.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
  std::remove(recording.c_str());
  // Silence is recorded as zeros, so non-zero samples measure the length. Sign changes count only
  // between two sounding neighbours, which leaves out the step from silence into the tone.
  int sounding = 0, sign_changes = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sounding += samples[i] != 0;
    if (i > 0 && samples[i] != 0 && samples[i - 1] != 0) sign_changes += (samples[i] > 0) != (samples[i - 1] > 0);
  }
  EXPECT_NEAR(sounding, tenth, tenth / 20) << samples.size() << " samples recorded";
  // A wave changes sign twice a period: 880 Hz for a tenth of a second gives 176.
  EXPECT_NEAR(sign_changes, 2 * 880 / 10, 10) << "about 880 Hz";
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsWaitsAndSleeps) {
  struct Close {
    const char* what;
    bool quit;  // SDL_QUIT, else the window's close event
    bool during_sleep;
  };
  for (const Close c :
       {Close{"quit", true, false}, Close{"window close", false, false}, Close{"quit during a sleep", true, true}}) {
    SCOPED_TRACE(c.what);
    if (c.quit) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    } else {
      push_window_event(SDL_WINDOWEVENT_CLOSE);
    }
    const auto begin = Clock::now();
    try {
      if (c.during_sleep)
        sleep_seconds(5);
      else
        bioskey(0);
      ADD_FAILURE() << "the wait returned";
    } catch (const InputEnded& ended) {
      EXPECT_EQ(ended.reason, InputEnded::Reason::window_closed);
    }
    EXPECT_LT(Clock::now() - begin, milliseconds(2500)) << "not the 5 s sleep";
    // Once closed the window stays closed: a program that waits again ends too.
    EXPECT_THROW(bioskey(0), InputEnded);
    textmode(-1);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    window = find_window();
  }
}

}  // namespace
