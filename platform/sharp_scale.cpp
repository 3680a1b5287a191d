#include "sharp_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int weight_one = 256;

// a and b mixed, b weighted w of 256, each 8-bit channel alike.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int w) {
  if (w == 0) return a;
  const auto wa = static_cast<std::uint32_t>(weight_one - w), wb = static_cast<std::uint32_t>(w);
  const std::uint32_t red_blue = ((a & 0xFF00FFu) * wa + (b & 0xFF00FFu) * wb) >> 8 & 0xFF00FFu;
  const std::uint32_t green = ((a & 0x00FF00u) * wa + (b & 0x00FF00u) * wb) >> 8 & 0x00FF00u;
  return (a & 0xFF000000u) | red_blue | green;
}

}  // namespace

// Output pixel i covers [i, i + 1) of the output, [i * k * size / out, (i + 1) *
// k * size / out) of the k-times picture: less than one block of k, so at
// most two source pixels; the second weighs what of it lies past the first.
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

SharpScale::SharpScale(int width, int height, int out_width, int out_height)
    : width_(width),
      height_(height),
      out_width_(out_width),
      out_height_(out_height),
      across_(taps(width, out_width)),
      down_(taps(height, out_height)),
      across_rows_(static_cast<std::size_t>(height) * out_width) {}

SharpScale::Rows SharpScale::update(const std::uint32_t* source, int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, height_ - 1);
  if (first > last) return {1, 0};
  for (int y = first; y <= last; ++y) {
    const std::uint32_t* in = source + static_cast<std::size_t>(y) * width_;
    std::uint32_t* out = across_rows_.data() + static_cast<std::size_t>(y) * out_width_;
    for (int x = 0; x < out_width_; ++x) {
      const Tap& t = across_[static_cast<std::size_t>(x)];
      out[x] = mix(in[t.from], in[std::min(t.from + 1, width_ - 1)], t.next);
    }
  }
  // The output rows that take from a changed row.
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

void SharpScale::row(int y, std::uint32_t* out) const {
  const Tap& t = down_[static_cast<std::size_t>(y)];
  const std::uint32_t* a = across_rows_.data() + static_cast<std::size_t>(t.from) * out_width_;
  if (t.next == 0) {
    std::copy(a, a + out_width_, out);
    return;
  }
  const std::uint32_t* b = a + out_width_;
  for (int x = 0; x < out_width_; ++x) out[x] = mix(a[x], b[x], t.next);
}
