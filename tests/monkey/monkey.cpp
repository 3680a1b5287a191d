/*
 * Runs the whole program again and again on a headless back end and feeds it keys from inside the
 * back end's wait callback. The program and the callback share one thread: each time the program
 * sleeps or asks for a key, control passes to the callback, which measures, checks the bounds and
 * types what comes next. A broken bound is thrown from there, through the program's own frames,
 * back to the loop that started it. A second thread watches only that waits keep coming. The
 * figures are copied into the result at the end, after a failure as well.
 */
#include "monkey.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "file_store.h"
#include "folder_history.h"
#include "headless.h"
#include "key_stream.h"
#include "platform.h"
#include "program.h"
#include "screen_signs.h"

namespace {

using Clock = std::chrono::steady_clock;

// Scan code in the high byte, character in the low one: 0x0332 is scan code 3 with character 0x32,
// '2'.
constexpr int esc = 0x011B, enter = 0x1C0D, key_n = 0x316E, digit_2 = 0x0332;

// Thrown out of a wait when the run breaks a bound; the program unwinds.
struct MonkeyFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Ends the process when the program stops reaching its waits.
class Watchdog {
 public:
  // The thread starts in the body, when every member it reads has been initialised.
  Watchdog(std::uint64_t seed, int stall_seconds) : seed_(seed), stall_(stall_seconds) {
    thread_ = std::thread([this] { watch(); });
  }
  ~Watchdog() {
    {
      // Setting the flag under the mutex keeps the wake-up from falling between the watcher's test
      // of stop_ and its going to sleep. The join must come before the members die, since the
      // thread uses them.
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  // Called on the program's thread. Relaxed order is enough: the watcher only asks whether waits_
  // has changed, and keys_ serves just for the message.
  void progress(std::uint64_t keys) {
    keys_.store(keys, std::memory_order_relaxed);
    waits_.fetch_add(1, std::memory_order_relaxed);
  }

 private:
  // Looks once a second and restarts the timing whenever the count of waits has moved, so a hang
  // is noticed up to about a second after the limit. An exception can't be thrown into another
  // thread, so a stuck program can only be ended with the process.
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    std::uint64_t last = waits_.load();
    auto since = Clock::now();
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; })) {
      const std::uint64_t now = waits_.load();
      if (now != last) {
        last = now;
        since = Clock::now();
      } else if (Clock::now() - since > std::chrono::seconds(stall_)) {
        std::fprintf(stderr, "monkey: no wait for %d s after key %llu (seed %llu): the program hangs\n", stall_,
                     static_cast<unsigned long long>(keys_.load()), static_cast<unsigned long long>(seed_));
        std::abort();
      }
    }
  }
  std::uint64_t seed_;
  int stall_;
  std::atomic<std::uint64_t> waits_{0}, keys_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// The headless back end with standard output counted, not kept: the program
// writes a bell line for every refused key, and a capture of them would grow
// with the stream (the real program writes them out and keeps nothing).
class MonkeyBackend final : public HeadlessBackend {
 public:
  void bell() override { ++bells_; }
  void write_output(std::string_view text) override { output_bytes_ += text.size(); }
  long bells() const { return bells_; }

 private:
  long bells_ = 0;
  std::size_t output_bytes_ = 0;
};

// The final chain: Esc; where Esc rang the bell, n (a y/n prompt takes it);
// where n rang it too, a digit and Enter (an entry field takes them).
int final_chain_key(int previous, bool previous_rang) {
  // In an entry field that refuses both letters the chain runs Esc, n, 2, Enter and then Esc
  // again. Enter follows the digit whether or not the bell rang.
  if (previous == esc && previous_rang) return key_n;
  if (previous == key_n && previous_rang) return digit_2;
  if (previous == digit_2) return enter;
  return esc;
}

// Removes all but the newest kept session files of the records folder
// (their names sort as their starts).
void keep_newest_sessions(std::size_t kept) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> sessions;
  // With the error code a folder that can't be opened gives an empty list instead of an exception.
  for (fs::directory_iterator it(records_folder(), error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".csv") sessions.push_back(it->path());
  if (sessions.size() <= kept) return;
  std::sort(sessions.begin(), sessions.end());
  // With 20 files and 16 kept, i runs from 0 to 3 and the four oldest go.
  for (std::size_t i = 0; i + kept < sessions.size(); ++i) fs::remove(sessions[i], error);
}

class Monkey {
 public:
  Monkey(const MonkeyOptions& options, MonkeyBackend& backend)
      : options_(options),
        backend_(backend),
        keys_(options.seed),
        random_(options.seed ^ 0x5EED),
        watchdog_(options.seed, options.stall_seconds) {}

  // One turn of the loop is one run of the program. Counters, the key stream and the fake clock
  // carry over from run to run; only a run that ends in the final phase leaves the loop normally.
  void run(MonkeyResult& result) {
    backend_.set_clock(options_.start_clock);
    backend_.on_wait = [this](HeadlessBackend::Wait wait) { on_wait(wait); };
    backend_.type(options_.start_keys);
    set_past_records(folder_past_records());  // the desktop's history
    const auto start = Clock::now();
    last_wait_ = start;
    try {
      for (;;) {
        ++result.sessions;
        const int status = run_program();
        result.final_status = status;
        if (status != 0) fail("the program ended with status " + std::to_string(status));
        if (final_phase_) break;
        keep_newest_sessions(options_.kept_sessions);
      }
    } catch (const MonkeyFailure& failure) {
      result.failure = failure.what();
    } catch (const InputEnded&) {
      result.failure = report("the program ran out of keys");
    }
    // The callback holds this object's address, and the back end can outlive it.
    backend_.on_wait = nullptr;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.keys = typed_;
    result.final_keys = final_keys_;
    result.waits = backend_.waits();
    result.sleeps = backend_.sleeps();
    result.bells = backend_.bells();
    result.max_sleeps_between_reads = max_sleeps_;
    result.longest_gap_ms = longest_gap_ms_;
    if (signs_) {
      for (std::size_t i = 0; i < signs_->size(); ++i)
        result.screens.emplace_back(signs_->sign(i).name, signs_->seen(i));
      result.screens_missing = signs_->missing();
    }
  }

 private:
  // Both kinds of wait pass through the first part; a sleep then returns early, and only a key
  // read moves the clock and draws the next key.
  void on_wait(HeadlessBackend::Wait wait) {
    const auto now = Clock::now();
    longest_gap_ms_ = std::max(longest_gap_ms_, std::chrono::duration<double, std::milli>(now - last_wait_).count());
    last_wait_ = now;
    watchdog_.progress(typed_);
    if (options_.watch_screens && framebuffer_dirty()) look_at_screen();
    // Tells whether the bell rang since the wait before this one, be it a sleep or a read.
    const bool rang = backend_.bells() != bells_at_last_wait_;
    bells_at_last_wait_ = backend_.bells();
    if (wait == HeadlessBackend::Wait::sleep) {
      if (++sleeps_since_read_ > options_.max_sleeps_per_key)
        fail(std::to_string(sleeps_since_read_) + " sleeps without a key read");
      if (!final_phase_ && backend_.keys_left() == 0 && random_keys_ < options_.keys) type_during_sleep();
      return;
    }
    // Taken only when a read ends the stretch, so a stretch that breaks the bound appears in the
    // failure text, not here.
    max_sleeps_ = std::max(max_sleeps_, sleeps_since_read_);
    sleeps_since_read_ = 0;
    if (backend_.keys_left() > 0) return;  // the start keys are still being typed
    backend_.set_clock(backend_.clock() + random_.below(3));
    // A burst during a sleep can carry the count past the limit, hence >= and not ==.
    if (!final_phase_ && random_keys_ >= options_.keys) final_phase_ = true;
    int code;
    if (final_phase_) {
      // Tested before the key is typed: with a limit of 200, the request for a 201st key fails.
      if (final_keys_ >= static_cast<std::uint64_t>(options_.max_final_keys))
        fail("the final Esc chain did not end the program in " + std::to_string(final_keys_) + " keys");
      code = final_chain_key(previous_key_, rang);
      ++final_keys_;
    } else {
      code = keys_.next();
      ++random_keys_;
      if (options_.progress_every && random_keys_ % options_.progress_every == 0 && options_.on_progress)
        options_.on_progress(random_keys_);
    }
    type(code, false);
  }

  // Now and then a key typed during a sleep; rarely a burst that fills the
  // queue (the keys beyond it are dropped with the bell).
  void type_during_sleep() {
    constexpr int burst = 20;
    const int count = random_.one_in(200) ? burst : random_.one_in(3) ? 1 : 0;
    for (int i = 0; i < count; ++i) {
      type(keys_.next(), true);
      ++random_keys_;
    }
  }

  // The start keys don't come through here, so they are missing from typed_ and from the last keys
  // of a report.
  void type(int code, bool during_sleep) {
    backend_.type_key(code, during_sleep);
    recent_[typed_ % recent_.size()] = code;
    previous_key_ = code;
    ++typed_;
  }

  // The signs' places come from the layout, computed once the program runs.
  void look_at_screen() {
    if (!signs_) signs_.emplace(program_screen_signs());
    signs_->look();
  }

  std::string report(const std::string& what) const {
    std::ostringstream out;
    out << what << " (seed " << options_.seed << ", key " << typed_ << ", wait " << backend_.waits()
        << "); the last keys:";
    // After 30 keys the ring holds the last 24: i runs from 6 to 29, which lists them oldest
    // first.
    const std::uint64_t shown = std::min<std::uint64_t>(typed_, recent_.size());
    char hex[8];
    for (std::uint64_t i = typed_ - shown; i < typed_; ++i) {
      std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(recent_[i % recent_.size()]));
      out << ' ' << hex;
    }
    return out.str();
  }

  [[noreturn]] void fail(const std::string& what) const { throw MonkeyFailure(report(what)); }

  // Held by reference: the options must live as long as this object.
  const MonkeyOptions& options_;
  MonkeyBackend& backend_;
  KeyStream keys_;
  MonkeyRandom random_;
  Watchdog watchdog_;
  std::optional<ScreenSigns> signs_;
  std::array<int, 24> recent_{};
  std::uint64_t typed_ = 0, random_keys_ = 0, final_keys_ = 0;
  bool final_phase_ = false;
  // 0 is no key of the chain, so a chain with nothing typed before it starts with Esc.
  int previous_key_ = 0;
  long bells_at_last_wait_ = 0;
  int sleeps_since_read_ = 0, max_sleeps_ = 0;
  Clock::time_point last_wait_;
  double longest_gap_ms_ = 0;
};

}  // namespace

MonkeyResult run_monkey(const MonkeyOptions& options) {
  auto owned = std::make_unique<MonkeyBackend>();
  // Taken before the move, which leaves owned empty.
  MonkeyBackend& backend = *owned;
  set_backend(std::move(owned));
  MonkeyResult result;
  Monkey(options, backend).run(result);
  return result;
}

std::string describe(const MonkeyResult& r) {
  std::ostringstream out;
  out << (r.failure.empty() ? "sound" : "FAILED: " + r.failure) << "\n"
      << r.keys << " keys (" << r.final_keys << " in the final chain), " << r.sessions << " runs, last status "
      << r.final_status << ", " << r.waits << " key waits, " << r.sleeps << " sleeps, " << r.bells << " bells\n"
      << r.seconds << " s, " << static_cast<long>(r.keys / (r.seconds > 0 ? r.seconds : 1)) << " keys/s, longest "
      << r.longest_gap_ms << " ms between waits, at most " << r.max_sleeps_between_reads
      << " sleeps between key reads\n";
  for (const auto& [name, count] : r.screens) out << "  " << name << ": " << count << "\n";
  return out.str();
}
