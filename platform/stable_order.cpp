#include "stable_order.h"

#include <algorithm>

// A merge sort from the bottom up: runs of 1, 2, 4, ... merged back and
// forth between the order and a buffer, the left run's item taken first
// unless the right one's goes strictly before it.
std::vector<std::size_t> stable_order(std::size_t count, IndexBefore before, const void* context) {
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = i;
  std::vector<std::size_t> buffer(count);
  std::size_t* from = order.data();
  std::size_t* to = buffer.data();
  for (std::size_t width = 1; width < count; width *= 2) {
    for (std::size_t left = 0; left < count; left += 2 * width) {
      const std::size_t middle = std::min(left + width, count);
      const std::size_t right = std::min(left + 2 * width, count);
      std::size_t i = left, j = middle, k = left;
      while (i < middle && j < right) to[k++] = before(context, from[j], from[i]) ? from[j++] : from[i++];
      while (i < middle) to[k++] = from[i++];
      while (j < right) to[k++] = from[j++];
    }
    std::swap(from, to);
  }
  if (from != order.data()) order.swap(buffer);
  return order;
}
