// What the palette conversion and the sharp scale share: where the processor
// has byte shuffles (x86, SSSE3 looked for at run time) CURVEPARK_SHUFFLES
// defined and sixteen pixels stored from their four bytes apart; a row of
// pixels copied to the screen's memory.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CURVEPARK_SHUFFLES 1

// Byte k of sixteen pixels in `bytes[k]`, interleaved into the pixels at out.
__attribute__((target("ssse3"))) inline void store_pixels(const __m128i (&bytes)[4], std::uint32_t* out) {
  const __m128i low01 = _mm_unpacklo_epi8(bytes[0], bytes[1]), high01 = _mm_unpackhi_epi8(bytes[0], bytes[1]);
  const __m128i low23 = _mm_unpacklo_epi8(bytes[2], bytes[3]), high23 = _mm_unpackhi_epi8(bytes[2], bytes[3]);
  auto* to = reinterpret_cast<__m128i*>(out);
  _mm_storeu_si128(to, _mm_unpacklo_epi16(low01, low23));
  _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low01, low23));
  _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(high01, high23));
  _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(high01, high23));
}
#endif

// count pixels from `from` to `to`, past the caches where the processor can
// (SSE2): the screen's memory is read next by the X server, on another core,
// which takes them faster from memory than from this core's cache.
inline void stream_pixels(std::uint32_t* to, const std::uint32_t* from, int count) {
  int x = 0;
#if defined(__SSE2__)
  for (; x < count && reinterpret_cast<std::uintptr_t>(to + x) % 16 != 0; ++x) to[x] = from[x];
  for (; x + 4 <= count; x += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + x), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
#endif
  std::memcpy(to + x, from + x, static_cast<std::size_t>(count - x) * sizeof *to);
}
