// The monkey: the whole program, headless, from its main menu on a long
// seeded stream of keys, with the clock running. Keys are typed one at a
// time as the program waits (nothing is scripted ahead, so memory does not
// grow with the stream); some are typed while it sleeps, now and then a
// burst that overflows the input queue. When the program ends before the
// stream does (Esc or the end box on the main menu), it is started again.
// Between runs only the newest session files stay in the records folder:
// enough for earlier sessions in the history and names used before, while
// reading the folder costs what it does at a school computer, not more
// with every run. After the stream a final Esc chain leads out of wherever
// the program is: Esc, and where Esc rings the bell (an entry field or a
// y/n prompt) n, then a digit and Enter. The program must end with status
// 0 within a bound.
//
// A watchdog fails the run when the program stops consuming keys: more than
// a bound of sleeps between two key reads, or no wait at all for a number of
// seconds (a loop that never returns to the keyboard; that ends the process
// with the seed and key number on standard error).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::string start_keys;            // typed first, by name (HeadlessBackend::type)
  std::uint64_t keys = 200'000;      // random keys before the final chain
  long start_clock = 1'800'000'000;  // the fake time of day at start, seconds
  int max_sleeps_per_key = 64;       // sleeps allowed between two key reads
  int max_final_keys = 200;          // keys the final chain may take
  int stall_seconds = 60;            // wall time without any wait
  bool watch_screens = true;         // tell the screens apart at each wait
  // Session files left in the records folder between two runs of the
  // program, the newest (a walk runs it thousands of times, and the name
  // page and a named pupil's history read the whole folder).
  std::size_t kept_sessions = 16;
  // Called every progress_every keys with the count so far (0: never).
  std::uint64_t progress_every = 0;
  std::function<void(std::uint64_t keys)> on_progress;
};

struct MonkeyResult {
  std::string failure;     // empty when the run was sound
  std::uint64_t keys = 0;  // every key typed, the final chain's included
  std::uint64_t final_keys = 0;
  std::uint64_t sessions = 0;  // runs of the program
  int final_status = -1;       // what the last run returned
  long waits = 0, sleeps = 0, bells = 0;
  int max_sleeps_between_reads = 0;
  double seconds = 0;         // wall time of the whole run
  double longest_gap_ms = 0;  // most wall time from one wait to the next
  // Each screen sign with the number of changed screens that showed it.
  std::vector<std::pair<std::string, std::uint64_t>> screens;
  std::vector<std::string> screens_missing;
};

// Runs the program on a fresh headless back end; run where "cclib" is.
MonkeyResult run_monkey(const MonkeyOptions& options);

// The failure and figures in a few lines, for test output and the soak.
std::string describe(const MonkeyResult& result);
