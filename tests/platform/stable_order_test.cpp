// The program's one stable ordering against the library's stable_sort.
#include "stable_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace {

// A key with few values, so that many items tie, and the item's first
// place, so that a tie broken out of order shows.
using Item = std::pair<int, int>;
bool by_key(const Item& a, const Item& b) { return a.first < b.first; }

TEST(StableOrderTest, OrdersAsTheLibrarysStableSortDoes) {
  std::mt19937 random(7);
  for (const std::size_t size : {0, 1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 31, 100, 1000, 4097}) {
    for (const int keys : {1, 2, 10, 1000000}) {
      std::vector<Item> items;
      for (std::size_t i = 0; i < size; ++i) items.emplace_back(static_cast<int>(random() % keys), static_cast<int>(i));
      std::vector<Item> expected = items;
      std::stable_sort(expected.begin(), expected.end(), by_key);
      stable_sort_by(items, by_key);
      EXPECT_EQ(items, expected) << size << " items of " << keys << " keys";
    }
  }
}

TEST(StableOrderTest, MovesItemsThatOwnWhatTheyHold) {
  std::vector<std::string> words = {"pear", "fig", "apple", "kiwi", "plum", "date", "banana", "yam"};
  stable_sort_by(words, [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  EXPECT_EQ(words, (std::vector<std::string>{"fig", "yam", "pear", "kiwi", "plum", "date", "apple", "banana"}));
  const std::vector<std::string> reversed = {"c", "b", "a"};
  words = reversed;
  stable_sort_by(words, std::less<std::string>());
  EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
