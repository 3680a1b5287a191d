#include "sdl_beep.h"

#include <algorithm>
#include <vector>

#include "system.h"

namespace {

constexpr int sample_rate = 22050;
constexpr int tone_hz = 880;
constexpr int beep_ms = 100;
// The device plays its last buffer out a little after the queue is empty.
constexpr Uint64 tail_ms = 60;
constexpr Sint16 amplitude = 6000;
constexpr Uint16 device_samples = 512;

std::vector<Sint16> square_wave() {
  std::vector<Sint16> samples(sample_rate * beep_ms / 1000);
  const int half_period = sample_rate / tone_hz / 2;
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = (static_cast<int>(i) / half_period) % 2 ? amplitude : -amplitude;
  return samples;
}

}  // namespace

bool SdlBeep::open() {
  if (device_ != 0) return true;
  if (unavailable_) return false;
  if (!sound_output_present() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = sample_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = device_samples;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unavailable_ = true;
    return false;
  }
  return true;
}

void SdlBeep::beep() {
  if (!open()) return;
  static const std::vector<Sint16> wave = square_wave();
  // A bell while one still sounds starts it again rather than making it longer.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
  SDL_PauseAudioDevice(device_, 0);
  playing_ = true;
  ends_at_ = SDL_GetTicks64() + beep_ms + tail_ms;
}

int SdlBeep::ms_left() const {
  if (!playing_) return -1;
  const Uint64 now = SDL_GetTicks64();
  return now >= ends_at_ ? 0 : static_cast<int>(ends_at_ - now);
}

void SdlBeep::settle() {
  if (!playing_) return;
  // Samples still queued (the device runs late): look again a little later.
  if (SDL_GetQueuedAudioSize(device_) > 0) ends_at_ = std::max(ends_at_, SDL_GetTicks64() + tail_ms);
  if (ms_left() > 0) return;
  SDL_PauseAudioDevice(device_, 1);
  playing_ = false;
}

void SdlBeep::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  playing_ = false;
}
