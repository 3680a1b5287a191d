// The bell's sound: a short square-wave beep on the audio device.
//
// The device is opened at the first beep; when there is none (no sound
// server, no card) the beep is silently skipped from then on, and no sound
// library is asked (which would say so on standard error). Between beeps
// the device is paused, so it costs nothing while the program waits.
#pragma once

#include <SDL.h>

class SdlBeep {
 public:
  SdlBeep() = default;
  SdlBeep(const SdlBeep&) = delete;
  SdlBeep& operator=(const SdlBeep&) = delete;
  ~SdlBeep() { close(); }

  void beep();
  // Milliseconds until the beep playing now should be paused (0 when it is
  // due), or -1 when none plays: an event wait need not end before then.
  int ms_left() const;
  // Pauses the device once the beep has played.
  void settle();
  void close();

 private:
  bool open();

  SDL_AudioDeviceID device_ = 0;
  bool unavailable_ = false;
  bool playing_ = false;
  Uint64 ends_at_ = 0;
};
