#pragma once
// A list the user steps through one item at a time. What is on display is not held here: the
// display record (ui/on_display.h) names the list and the place it came from, so emptying or
// replacing the items leaves the display as it was, and a counter can tell whether the item on
// display is still the list's.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/on_display.h"

template <typename Item>
struct BrowsedList {
  std::vector<Item> items;
  std::uint32_t generation = 0;  // grows with every replace: which list a display came from
  Source source = Source::List;  // List for a list the program made, Opened for one read back

  // How many items the list holds.
  std::int32_t size() const { return static_cast<std::int32_t>(items.size()); }

  // True when the list has an item at `at`.
  bool has(std::int32_t at) const { return 0 <= at && at < size(); }

  // The item at `at`, which has(at).
  const Item& at(std::int32_t at) const { return items[static_cast<std::size_t>(at)]; }

  // The list becomes `found`: a new list, whatever it holds.
  void replace(std::vector<Item> found, Source from = Source::List) {
    items = std::move(found);
    source = from;
    ++generation;
  }
};
