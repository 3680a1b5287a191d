/*
 * Does whole-number arithmetic in place on a fixed array of 32-bit limbs, carrying through 64-bit
 * intermediates. Powers are multiplied in by chunks that fit a limb, and decimal digits come out
 * by repeated division of a copy. The methods share one rule: the highest limb in use is nonzero
 * and zero has no limbs, which trim restores after steps that can leave zeros on top. Comparison
 * and bit length rely on it.
 */
#include "big_integer.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int limb_bits = 32;
constexpr std::uint32_t ten_to_nine = 1000000000;
constexpr std::uint32_t five_to_thirteen = 1220703125;  // the largest power of five in a limb

// this * base^power with the largest powers of base that fit a limb.
template <typename Multiply>
void multiply_power(Multiply multiply, std::uint32_t base, std::uint32_t chunk, int chunk_power, int power) {
  // For 10^20 this multiplies by 10^9 twice and leaves a rest of 100; the rest has fewer factors
  // than a chunk, so it fits a limb too.
  for (; power >= chunk_power; power -= chunk_power) multiply(chunk);
  std::uint32_t rest = 1;
  for (; power > 0; --power) rest *= base;
  if (rest > 1) multiply(rest);
}

}  // namespace

BigInteger::BigInteger(std::uint64_t value) {
  limbs_[0] = static_cast<std::uint32_t>(value);
  limbs_[1] = static_cast<std::uint32_t>(value >> limb_bits);
  size_ = 2;
  trim();
}

void BigInteger::trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

void BigInteger::multiply_add(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (int i = 0; i < size_; ++i) {
    // Cannot overflow: the largest product plus the largest carry is (2^32 - 1) * 2^32, below
    // 2^64.
    const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint32_t>(product);
    carry = product >> limb_bits;
  }
  if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
}

void BigInteger::multiply_power_of_ten(int power) {
  multiply_power([this](std::uint32_t f) { multiply_add(f); }, 10, ten_to_nine, 9, power);
}

void BigInteger::multiply_power_of_five(int power) {
  multiply_power([this](std::uint32_t f) { multiply_add(f); }, 5, five_to_thirteen, 13, power);
}

void BigInteger::shift_left(int bits) {
  if (size_ == 0) return;
  const int limbs = bits / limb_bits, rest = bits % limb_bits;
  limbs_[size_] = 0;
  // Goes from the top down because each limb moves to the same or a higher index, so no limb is
  // overwritten before it is read. Shifting by 35 moves one limb and 3 bits. A rest of 0 is kept
  // apart, since shifting a 32-bit value by 32 is undefined.
  for (int i = size_; i >= 0; --i) {
    const std::uint32_t low = i > 0 && rest != 0 ? limbs_[i - 1] >> (limb_bits - rest) : 0;
    limbs_[i + limbs] = (rest != 0 ? limbs_[i] << rest : limbs_[i]) | low;
  }
  std::fill_n(limbs_.begin(), limbs, 0);
  size_ += limbs + 1;
  trim();
}

void BigInteger::subtract(const BigInteger& smaller) {
  std::int64_t borrow = 0;
  for (int i = 0; i < size_; ++i) {
    const std::int64_t difference = std::int64_t{limbs_[i]} - (i < smaller.size_ ? smaller.limbs_[i] : 0) - borrow;
    borrow = difference < 0;
    // The cast wraps modulo 2^32: 0 - 1 stores 0xFFFFFFFF and borrows 1 from the next limb.
    limbs_[i] = static_cast<std::uint32_t>(difference);
  }
  trim();
}

std::uint32_t BigInteger::divide(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = size_ - 1; i >= 0; --i) {
    // The remainder stays below the divisor, so each quotient fits one limb.
    const std::uint64_t part = remainder << limb_bits | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

int BigInteger::bit_length() const {
  return size_ == 0 ? 0 : (size_ - 1) * limb_bits + std::bit_width(limbs_[size_ - 1]);
}

// Needs no size check: trim drops only zero limbs, so those past size_ read as zero.
std::uint64_t BigInteger::low_bits() const { return std::uint64_t{limbs_[1]} << limb_bits | limbs_[0]; }

std::string BigInteger::decimal_digits() const {
  BigInteger rest = *this;
  std::string digits;  // nine at a time, lowest first
  while (rest.size_ > 0) {
    std::uint32_t part = rest.divide(ten_to_nine);
    // Always nine digits, as inner parts need their zeros: 1000000005 gives "500000000", then
    // "100000000". The top part's padding is stripped before the reversal.
    for (int d = 0; d < 9; ++d, part /= 10) digits += static_cast<char>('0' + part % 10);
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  std::reverse(digits.begin(), digits.end());
  return digits;
}

int compare(const BigInteger& a, const BigInteger& b) {
  // More limbs means a larger number only because the top limb is never zero.
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i)
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  return 0;
}
