#include "key_stream.h"

#include <array>
#include <span>

#include "backend.h"

std::uint64_t MonkeyRandom::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int MonkeyRandom::below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

namespace {

// A key code and its weight; code 0 stands for "any other key".
struct WeightedKey {
  int code;
  int weight;
};

constexpr int any_key = 0;

constexpr WeightedKey weighted_keys[] = {
    {0x4800, 7},  {0x5000, 7}, {0x4B00, 7}, {0x4D00, 7},               // Up Down Left Right
    {0x1C0D, 3},                                                       // Enter
    {0x011B, 8},                                                       // Esc
    {0x0B30, 2},  {0x0231, 3}, {0x0332, 3}, {0x0433, 3}, {0x0534, 2},  // 0-4
    {0x0635, 2},  {0x0736, 2}, {0x0837, 2}, {0x0938, 2}, {0x0A39, 2},  // 5-9
    {0x2D78, 3},                                                       // x
    {0x342E, 2},                                                       // .
    {0x0D2B, 2},  {0x0C2D, 3},                                         // + -
    {0x0A28, 1},  {0x0B29, 1},                                         // ( )
    {0x1579, 4},  {0x316E, 5},                                         // y n
    {0x2064, 3},  {0x2C7A, 5},                                         // d z
    {0x5300, 2},                                                       // Del
    {any_key, 6},
};

// The keys of a leaving turn.
constexpr WeightedKey leaving_keys[] = {
    {0x011B, 8},                            // Esc
    {0x316E, 2}, {0x0332, 2}, {0x1C0D, 2},  // n 2 Enter
    {0x3920, 1},                            // Space
};
constexpr int arrows[] = {0x4800, 0x5000, 0x4B00, 0x4D00};
constexpr int enter = 0x1C0D, minus = 0x0C2D, digit_one = 0x0231, key_z = 0x2C7A, key_d = 0x2064;
// The next top-row digit: '1' + 1 is '2' (scan code and character alike).
constexpr int digit_step = 0x0101;

// A turn starts at one key in turn_odds: an answer turn, or one in
// leaving_share of them a leaving turn. Leaving takes 3 to 10 keys, choosing
// again up to 7 arrows.
constexpr int turn_odds = 40, leaving_share = 3;
constexpr int leaving_shortest = 3, leaving_spread = 8, most_arrows = 7;

// The keypad with Num Lock on, and its operators, which no scan code of the
// main keyboard gives.
constexpr std::array<int, 15> keypad_codes = {0x4737, 0x4838, 0x4939, 0x4B34, 0x4C35, 0x4D36, 0x4F31, 0x5032,
                                              0x5133, 0x5230, 0x532E, 0x4A2D, 0x4E2B, 0x372A, 0x352F};

// Set-1 scan codes tried for "any other key": the main keyboard, the
// function keys and the cursor block.
constexpr int highest_scan = 0x53;

// A key of the table by weight; any_key where "any other key" was drawn.
int pick(MonkeyRandom& random, std::span<const WeightedKey> keys) {
  int total = 0;
  for (const WeightedKey& k : keys) total += k.weight;
  int at = random.below(total);
  for (const WeightedKey& k : keys) {
    if (at < k.weight) return k.code;
    at -= k.weight;
  }
  return any_key;
}

}  // namespace

int KeyStream::any_other_key() {
  if (random_.one_in(8)) return keypad_codes[static_cast<std::size_t>(random_.below(keypad_codes.size()))];
  for (;;) {
    const int code = bios_key_code(1 + random_.below(highest_scan), random_.one_in(3), random_.one_in(6));
    if (code != 0) return code;
  }
}

void KeyStream::add(int code) {
  if (turn_size_ < static_cast<int>(turn_.size())) turn_[static_cast<std::size_t>(turn_size_++)] = code;
}

// A digit 1-3 (the values and choices most activities take), a minus sign
// before it now and then, and Enter; at times Z or D after it (what the
// demonstrations ask for once they have drawn the value's curve).
void KeyStream::start_answer() {
  if (random_.one_in(4)) add(minus);
  add(digit_one + digit_step * random_.below(3));
  add(enter);
  if (random_.one_in(3)) add(random_.one_in(2) ? key_z : key_d);
}

void KeyStream::start_leaving() {
  for (int n = leaving_shortest + random_.below(leaving_spread); n > 0; --n) add(pick(random_, leaving_keys));
  for (int n = random_.below(most_arrows + 1); n > 0; --n) add(arrows[random_.below(4)]);
  add(enter);
  add(digit_one + digit_step * random_.below(4));
}

int KeyStream::next() {
  if (turn_next_ == turn_size_) {
    turn_next_ = turn_size_ = 0;
    if (random_.one_in(turn_odds)) {
      if (random_.one_in(leaving_share))
        start_leaving();
      else
        start_answer();
    }
  }
  if (turn_next_ < turn_size_) return turn_[static_cast<std::size_t>(turn_next_++)];
  const int code = pick(random_, weighted_keys);
  return code == any_key ? any_other_key() : code;
}
