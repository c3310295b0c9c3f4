#pragma once
// A list the user steps through one item at a time: its items, the place of the item on display
// and a copy of it. The copy is what the screen shows, so emptying or replacing the items with
// nothing leaves the display as it was; stepping only ever lands on an item that exists.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename Item>
struct BrowsedList {
  std::vector<Item> items;
  std::int32_t index = 0;  // the place of `shown` in the list, counting from 0
  Item shown{};            // the item on display

  // How many items the list holds.
  std::int32_t size() const { return static_cast<std::int32_t>(items.size()); }

  // True when the list has an item at `at`.
  bool has(std::int32_t at) const { return 0 <= at && at < size(); }

  // Shows the item at `at`; false, changing nothing, when there is none.
  bool showAt(std::int32_t at) {
    if (!has(at)) return false;
    index = at;
    shown = items[static_cast<std::size_t>(at)];
    return true;
  }

  // Shows the item `by` places on (back for a negative step), when there is one; no wrapping.
  bool step(std::int32_t by) { return showAt(index + by); }

  // The list becomes `found`, its first item on display; when `found` is empty, the item on
  // display and its index stay although the list behind them is gone.
  void replace(std::vector<Item> found) {
    items = std::move(found);
    showAt(0);
  }

  // Shows what `other` shows, at its index, whatever this list holds: the display carried over
  // when this list takes over the browsing from `other`.
  void takeDisplayFrom(const BrowsedList& other) {
    index = other.index;
    shown = other.shown;
  }
};
