// Ordering that keeps equal items in the order they came, through one
// routine for the whole program. Each std::stable_sort with a comparison of
// its own is a whole merge sort of its own (some 3 KB of the page's
// WebAssembly each); here every caller shares one, and only a small
// comparison thunk and the moving into place are made per caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Whether the item at index a goes before the one at index b (strictly).
// The indices are 64-bit everywhere so that in the web page's WebAssembly
// this call has a type no function that waits for a key has: the page's
// analysis of what can wait (tools/asyncify_list.py) follows a call
// through a pointer to every function of its type, and would otherwise
// take every ordering, and everything calling one, for a wait. A
// comparison throws nothing, so the call needs no unwinding either.
using IndexBefore = bool (*)(const void* context, std::uint64_t a, std::uint64_t b) noexcept;

// The indices 0..count-1 in the order before gives, equal items kept in
// index order.
std::vector<std::size_t> stable_order(std::size_t count, IndexBefore before, const void* context);

// Puts items[order[k]] at position k for every k; order is used up.
template <class T>
void apply_order(std::vector<T>& items, std::vector<std::size_t>& order) {
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    T held = std::move(items[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t from = order[at];
      items[at] = std::move(items[from]);
      order[at] = at;
      at = from;
    }
    items[at] = std::move(held);
    order[at] = at;
  }
}

// std::stable_sort(items.begin(), items.end(), before), through the one
// routine above.
template <class T, class Before>
void stable_sort_by(std::vector<T>& items, const Before& before) {
  struct Context {
    const std::vector<T>& items;
    const Before& before;
  } context{items, before};
  std::vector<std::size_t> order = stable_order(
      items.size(),
      [](const void* c, std::uint64_t a, std::uint64_t b) noexcept {
        const Context& x = *static_cast<const Context*>(c);
        return static_cast<bool>(x.before(x.items[static_cast<std::size_t>(a)], x.items[static_cast<std::size_t>(b)]));
      },
      &context);
  apply_order(items, order);
}
