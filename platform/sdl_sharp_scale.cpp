#include "sdl_sharp_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sdl_shuffles.h"

namespace {

constexpr int weight_one = 256;
constexpr int colour_pairs = PaletteConverter::colours * PaletteConverter::colours;
constexpr unsigned colour_mask = PaletteConverter::colours - 1;

// Each 8-bit channel of a and b mixed, b weighted w of 256: (a w' + b w) / 256
// rounded down, w' = 256 - w.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int w) {
  const auto wa = static_cast<std::uint32_t>(weight_one - w), wb = static_cast<std::uint32_t>(w);
  const std::uint32_t even = ((a & 0xFF00FFu) * wa + (b & 0xFF00FFu) * wb) >> 8 & 0xFF00FFu;
  const std::uint32_t odd = ((a >> 8 & 0xFF00FFu) * wa + (b >> 8 & 0xFF00FFu) * wb) & 0xFF00FF00u;
  return even | odd;
}

// Vectors of 16-bit lanes: pixels two lanes each, a lane's low and high byte
// two of its channels. The sums stay below 65536 (255 * 256 at most).
typedef std::uint16_t Lanes __attribute__((vector_size(16)));
typedef std::uint16_t WideLanes __attribute__((vector_size(32)));
constexpr int run_pixels = 16;  // compared at once, copied where alike

// Two rows of count pixels mixed as mix() does, b weighted w, a vector of
// pixels at a time; runs of pixels alike in both (most of a screen) copied.
template <class V>
__attribute__((always_inline)) inline void mix_rows_by(const std::uint32_t* a, const std::uint32_t* b, int w,
                                                       std::uint32_t* out, int count) {
  constexpr int step = sizeof(V) / sizeof(std::uint32_t);
  const V wa = V{} + static_cast<std::uint16_t>(weight_one - w);
  const V wb = V{} + static_cast<std::uint16_t>(w);
  int x = 0;
  for (; x + run_pixels <= count; x += run_pixels) {
    if (std::memcmp(a + x, b + x, run_pixels * sizeof *a) == 0) {
      std::memcpy(out + x, a + x, run_pixels * sizeof *a);
      continue;
    }
    for (int i = x; i < x + run_pixels; i += step) {
      V pa, pb;
      std::memcpy(&pa, a + i, sizeof pa);
      std::memcpy(&pb, b + i, sizeof pb);
      const V low = ((pa & 0xFF) * wa + (pb & 0xFF) * wb) >> 8;
      const V high = ((pa >> 8) * wa + (pb >> 8) * wb) & 0xFF00;
      const V mixed = low | high;
      std::memcpy(out + i, &mixed, sizeof mixed);
    }
  }
  for (; x < count; ++x) out[x] = mix(a[x], b[x], w);
}

void mix_rows(const std::uint32_t* a, const std::uint32_t* b, int w, std::uint32_t* out, int count) {
  mix_rows_by<Lanes>(a, b, w, out, count);
}

#ifdef CURVEPARK_SHUFFLES
// Eight pixels at a time where the processor has AVX2.
__attribute__((target("avx2"))) void mix_rows_wide(const std::uint32_t* a, const std::uint32_t* b, int w,
                                                   std::uint32_t* out, int count) {
  mix_rows_by<WideLanes>(a, b, w, out, count);
}
#endif

constexpr int group_size = 16;

#ifdef CURVEPARK_SHUFFLES
// The pixel of a colour number from its four bytes apart.
std::uint32_t pixel_of(const std::uint8_t (&bytes)[4][16], int colour) {
  std::uint32_t pixel = 0;
  for (int k = 0; k < 4; ++k) pixel |= static_cast<std::uint32_t>(bytes[k][colour]) << 8 * k;
  return pixel;
}

// Sixteen output pixels: the colour numbers of their two source columns
// picked from the sixteen at `in`, each byte of their colours looked up and
// mixed as mix() does, then the four bytes interleaved into pixels.
__attribute__((target("ssse3"))) void across_by_shuffles(const std::uint8_t (&bytes)[4][16], const std::uint8_t* row,
                                                         const SharpScale::Group& g, std::uint32_t* out) {
  const std::uint16_t *weight_first = g.weight_first, *weight_second = g.weight_second;
  const __m128i zero = _mm_setzero_si128();
  const __m128i colours = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + g.from)),
                                        _mm_set1_epi8(static_cast<char>(colour_mask)));
  const __m128i a = _mm_shuffle_epi8(colours, _mm_load_si128(reinterpret_cast<const __m128i*>(g.first)));
  const __m128i b = _mm_shuffle_epi8(colours, _mm_load_si128(reinterpret_cast<const __m128i*>(g.second)));
  auto* to = reinterpret_cast<__m128i*>(out);
  // One colour under all sixteen (as over most of a screen): nothing to mix.
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)) == 0xFFFF &&
      _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_shuffle_epi8(a, zero))) == 0xFFFF) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel_of(bytes, _mm_cvtsi128_si32(a) & 0xFF)));
    for (int i = 0; i < 4; ++i) _mm_storeu_si128(to + i, four);
    return;
  }
  const __m128i wa_low = _mm_load_si128(reinterpret_cast<const __m128i*>(weight_first));
  const __m128i wa_high = _mm_load_si128(reinterpret_cast<const __m128i*>(weight_first + 8));
  const __m128i wb_low = _mm_load_si128(reinterpret_cast<const __m128i*>(weight_second));
  const __m128i wb_high = _mm_load_si128(reinterpret_cast<const __m128i*>(weight_second + 8));
  __m128i channel[4];
  for (int k = 0; k < 4; ++k) {
    const __m128i table = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[k]));
    const __m128i ca = _mm_shuffle_epi8(table, a), cb = _mm_shuffle_epi8(table, b);
    const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(ca, zero), wa_low),
                                                     _mm_mullo_epi16(_mm_unpacklo_epi8(cb, zero), wb_low)),
                                       8);
    const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(ca, zero), wa_high),
                                                      _mm_mullo_epi16(_mm_unpackhi_epi8(cb, zero), wb_high)),
                                        8);
    channel[k] = _mm_packus_epi16(low, high);
  }
  store_pixels(channel, out);
}

// 16 bytes at `low` and 16 at `high`, the two halves of one vector.
__attribute__((target("avx2"))) inline __m256i halves(const void* low, const void* high) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(low))),
                                 _mm_loadu_si128(static_cast<const __m128i*>(high)), 1);
}

// Two groups of sixteen output pixels at once, as across_by_shuffles does
// one, each half of the vectors one group.
__attribute__((target("avx2"))) void across_wide(const std::uint8_t (&bytes)[4][16], const std::uint8_t* row,
                                                 const SharpScale::Group& g0, const SharpScale::Group& g1,
                                                 std::uint32_t* out) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colours =
      _mm256_and_si256(halves(row + g0.from, row + g1.from), _mm256_set1_epi8(static_cast<char>(colour_mask)));
  const __m256i a = _mm256_shuffle_epi8(colours, halves(g0.first, g1.first));
  const __m256i b = _mm256_shuffle_epi8(colours, halves(g0.second, g1.second));
  auto* to = reinterpret_cast<__m256i*>(out);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)) == -1 &&
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(a, _mm256_shuffle_epi8(a, zero))) == -1) {
    const int colours_of[2] = {_mm256_extract_epi8(a, 0) & 0xFF, _mm256_extract_epi8(a, 16) & 0xFF};
    for (int half = 0; half < 2; ++half) {
      const __m256i eight = _mm256_set1_epi32(static_cast<int>(pixel_of(bytes, colours_of[half])));
      _mm256_storeu_si256(to + 2 * half, eight);
      _mm256_storeu_si256(to + 2 * half + 1, eight);
    }
    return;
  }
  const __m256i wa_low = halves(g0.weight_first, g1.weight_first);
  const __m256i wa_high = halves(g0.weight_first + 8, g1.weight_first + 8);
  const __m256i wb_low = halves(g0.weight_second, g1.weight_second);
  const __m256i wb_high = halves(g0.weight_second + 8, g1.weight_second + 8);
  __m256i channel[4];
  for (int k = 0; k < 4; ++k) {
    const __m256i table = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(bytes[k])));
    const __m256i ca = _mm256_shuffle_epi8(table, a), cb = _mm256_shuffle_epi8(table, b);
    const __m256i low = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(ca, zero), wa_low),
                                                           _mm256_mullo_epi16(_mm256_unpacklo_epi8(cb, zero), wb_low)),
                                          8);
    const __m256i high =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(ca, zero), wa_high),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(cb, zero), wb_high)),
                          8);
    channel[k] = _mm256_packus_epi16(low, high);
  }
  const __m256i low01 = _mm256_unpacklo_epi8(channel[0], channel[1]);
  const __m256i high01 = _mm256_unpackhi_epi8(channel[0], channel[1]);
  const __m256i low23 = _mm256_unpacklo_epi8(channel[2], channel[3]);
  const __m256i high23 = _mm256_unpackhi_epi8(channel[2], channel[3]);
  // Pixels 0-3, 4-7, 8-11, 12-15 of each group, the first group's in the low halves.
  const __m256i p0 = _mm256_unpacklo_epi16(low01, low23), p1 = _mm256_unpackhi_epi16(low01, low23);
  const __m256i p2 = _mm256_unpacklo_epi16(high01, high23), p3 = _mm256_unpackhi_epi16(high01, high23);
  _mm256_storeu_si256(to, _mm256_permute2x128_si256(p0, p1, 0x20));
  _mm256_storeu_si256(to + 1, _mm256_permute2x128_si256(p2, p3, 0x20));
  _mm256_storeu_si256(to + 2, _mm256_permute2x128_si256(p0, p1, 0x31));
  _mm256_storeu_si256(to + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
}
#endif

}  // namespace

// Output pixel i covers [i, i + 1) of the output, [i * k * size / out, (i + 1) *
// k * size / out) of the k-times picture: less than one block of k, so at
// most two source pixels; the second weighs what of it lies past the first.
// A whole factor puts every border on a pixel's edge: no mixing.
std::vector<SharpScale::Tap> SharpScale::taps(int size, int out_size) {
  const int k = out_size / size + 1;
  const double step = static_cast<double>(k) * size / out_size;
  std::vector<Tap> result(static_cast<std::size_t>(out_size));
  for (int i = 0; i < out_size; ++i) {
    const double begin = i * step, end = begin + step;
    const int from = std::min(static_cast<int>(begin / k), size - 1);
    const double border = static_cast<double>(from + 1) * k;
    const int next =
        end > border && from + 1 < size ? static_cast<int>(std::lround((end - border) / step * weight_one)) : 0;
    result[static_cast<std::size_t>(i)] = {from, std::min(next, weight_one)};
  }
  return result;
}

SharpScale::SharpScale(int width, int height, int out_width, int out_height,
                       const std::uint32_t (&palette)[PaletteConverter::colours])
    : width_(width),
      height_(height),
      out_width_(out_width),
      out_height_(out_height),
      colours_(palette),
      down_(taps(height, out_height)) {
  // The pairs of weight 0 first: the left colour alone.
  std::vector<int> pairs_of(weight_one + 1, -1);
  pairs_of[0] = 0;
  for (int p = 0; p < colour_pairs; ++p) pairs_.push_back(palette[p & colour_mask]);
  for (const Tap& t : taps(width, out_width)) {
    int& at = pairs_of[static_cast<std::size_t>(t.next)];
    if (at < 0) {
      at = static_cast<int>(pairs_.size());
      for (int p = 0; p < colour_pairs; ++p) pairs_.push_back(mix(palette[p & colour_mask], palette[p >> 4], t.next));
    }
    columns_.push_back({t.from, t.next > 0 ? t.from + 1 : t.from, at, t.next});
  }
  for (int c = 0; c < PaletteConverter::colours; ++c)
    for (int k = 0; k < 4; ++k) bytes_[k][c] = static_cast<std::uint8_t>(palette[c] >> 8 * k);
  for (int x = 0; x + group_size <= out_width; x += group_size) {
    Group g{};
    g.from = columns_[static_cast<std::size_t>(x)].from;
    for (int j = 0; j < group_size; ++j) {
      const Column& c = columns_[static_cast<std::size_t>(x + j)];
      if (c.second - g.from >= group_size || g.from + group_size > width) g.from = -1;
      g.first[j] = static_cast<std::uint8_t>(c.from - g.from);
      g.second[j] = static_cast<std::uint8_t>(c.second - g.from);
      g.weight_first[j] = static_cast<std::uint16_t>(weight_one - c.weight);
      g.weight_second[j] = static_cast<std::uint16_t>(c.weight);
      if (g.from < 0) break;
    }
    groups_.push_back(g);
  }
#ifdef CURVEPARK_SHUFFLES
  shuffles_ = __builtin_cpu_supports("ssse3");
  wide_ = __builtin_cpu_supports("avx2");
#endif
  for (auto& row : kept_) row.resize(static_cast<std::size_t>(out_width));
  mixed_.resize(static_cast<std::size_t>(out_width));
}

SharpScale::Rows SharpScale::rows_from(int first, int last) const {
  first = std::max(first, 0);
  last = std::min(last, height_ - 1);
  if (first > last) return {1, 0};
  Rows rows{out_height_, -1};
  for (int y = 0; y < out_height_; ++y) {
    const Tap& t = down_[static_cast<std::size_t>(y)];
    const bool uses = (t.from >= first && t.from <= last) || (t.next > 0 && t.from + 1 >= first && t.from + 1 <= last);
    if (!uses) continue;
    rows.first = std::min(rows.first, y);
    rows.last = y;
  }
  return rows.last < 0 ? Rows{1, 0} : rows;
}

void SharpScale::scale_across(const std::uint8_t* in, std::uint32_t* out) const {
  if (out_width_ == width_) return colours_.convert(in, out, width_);
  int x = 0;
#ifdef CURVEPARK_SHUFFLES
  const std::size_t count = groups_.size();
  std::size_t g = 0;
  for (; wide_ && g + 1 < count && groups_[g + 1].from >= 0; g += 2, x += 2 * group_size)
    across_wide(bytes_, in, groups_[g], groups_[g + 1], out + x);
  for (; shuffles_ && g < count && groups_[g].from >= 0; ++g, x += group_size)
    across_by_shuffles(bytes_, in, groups_[g], out + x);
#endif
  for (; x < out_width_; ++x) {
    const Column& c = columns_[static_cast<std::size_t>(x)];
    out[x] =
        pairs_[static_cast<std::size_t>(c.pairs) + (in[c.from] & colour_mask) + ((in[c.second] & colour_mask) << 4)];
  }
}

void SharpScale::use_at_most(Vectors v) {
  shuffles_ = shuffles_ && v != Vectors::plain;
  wide_ = wide_ && v == Vectors::avx2;
}

// Source row y scaled across, kept till the next row but one (or the next
// write); a row the same as the one above it is copied.
const std::uint32_t* SharpScale::across(const std::uint8_t* source, int y) {
  const int slot = y % 2, above = 1 - slot;
  std::uint32_t* out = kept_[slot].data();
  if (kept_row_[slot] == y) return out;
  const std::uint8_t* in = source + static_cast<std::size_t>(y) * width_;
  if (y > 0 && kept_row_[above] == y - 1 && std::memcmp(in, in - width_, static_cast<std::size_t>(width_)) == 0)
    std::memcpy(out, kept_[above].data(), static_cast<std::size_t>(out_width_) * sizeof *out);
  else
    scale_across(in, out);
  kept_row_[slot] = y;
  return out;
}

// Each output row: its source row scaled across where it takes from one
// source row (or two alike), else the two mixed down.
void SharpScale::write(const std::uint8_t* source, Rows rows, void* out, int pitch) {
  kept_row_[0] = kept_row_[1] = -1;  // the source may have changed since
  auto* line = static_cast<unsigned char*>(out);
  for (int y = rows.first; y <= rows.last; ++y, line += pitch) {
    const Tap& t = down_[static_cast<std::size_t>(y)];
    const std::uint8_t* row = source + static_cast<std::size_t>(t.from) * width_;
    const std::uint32_t* a = across(source, t.from);
    if (t.next > 0 && std::memcmp(row, row + width_, static_cast<std::size_t>(width_)) != 0) {
      const std::uint32_t* b = across(source, t.from + 1);
#ifdef CURVEPARK_SHUFFLES
      if (wide_)
        mix_rows_wide(a, b, t.next, mixed_.data(), out_width_);
      else
#endif
        mix_rows(a, b, t.next, mixed_.data(), out_width_);
      a = mixed_.data();
    }
    stream_pixels(reinterpret_cast<std::uint32_t*>(line), a, out_width_);
  }
}
