// An unsigned integer of a few thousand bits, for writing a double's exact
// decimal digits and reading a long decimal into the nearest double
// (number_text.h, decimal_reading.h). The largest it holds is 2^2688: the
// exact digits of the smallest double need 2547 bits, a decimal read
// (at most 64 significant digits) under 1400.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class BigInteger {
 public:
  explicit BigInteger(std::uint64_t value = 0);

  // this = this * factor + addend.
  void multiply_add(std::uint32_t factor, std::uint32_t addend = 0);
  // this = this * 10^power, this = this * 5^power.
  void multiply_power_of_ten(int power);
  void multiply_power_of_five(int power);
  void shift_left(int bits);
  // this = this - smaller; smaller is at most this.
  void subtract(const BigInteger& smaller);

  // The number of bits up to the highest one (0 for zero).
  int bit_length() const;
  // The low 64 bits.
  std::uint64_t low_bits() const;
  // The decimal digits, without leading zeros ("" for zero).
  std::string decimal_digits() const;

  // Negative, zero or positive as a is below, equal to or above b.
  friend int compare(const BigInteger& a, const BigInteger& b);

 private:
  static constexpr int capacity = 84;           // 32-bit limbs
  std::uint32_t divide(std::uint32_t divisor);  // this = this / divisor, the remainder
  void trim();

  std::array<std::uint32_t, capacity> limbs_{};  // least significant first
  int size_ = 0;                                 // limbs in use, the highest nonzero
};
