// The random generator of the browser build's C library (musl), linked into
// the screenshot tool in place of the desktop one: with it the tool draws
// the same problems, and so the same screens, as the web page for the same
// clock and keys.
#include <cstdint>
#include <cstdlib>

namespace {
std::uint64_t seed = 0;
constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr int result_shift = 33;
}  // namespace

extern "C" void srand(unsigned s) noexcept { seed = s - 1; }

extern "C" int rand() noexcept {
  seed = multiplier * seed + 1;
  return static_cast<int>(seed >> result_shift);
}
