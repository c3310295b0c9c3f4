#pragma once
// The list shuffle on 15-bit draws of a random source, and the redraw rule every shuffle of the
// system follows.

#include <cstdint>
#include <utility>
#include <vector>

#include "random/random_source.h"

// The redraw rule: a draw v, one of the range + 1 equally likely values 0 to range, picks
// v mod i when v / i is below this bound and is drawn again otherwise. The bound is the number
// of complete runs of i values in 0 to range, so every index is picked by as many values, and
// only the incomplete last run (fewer than i values) is drawn again. For range 32767:
//   i = 3      32768 / 3 = 10922 runs: 0 to 32765 kept, 32766 and 32767 drawn again
//   i = 4      8192 runs: every draw kept
constexpr std::uint64_t keptQuotientsBelow(std::uint64_t range, std::uint32_t i) {
  return (range + 1) / i;
}

// A uniform integer from 0 to i - 1, built from as many 15-bit draws as the range needs and
// drawn again by the redraw rule.
inline std::uint32_t randomIndex(RandomSource& random, std::uint32_t i) {
  for (;;) {
    std::uint32_t value = 0;
    std::uint32_t range = 0;
    while (range < i - 1) {
      value = value * 32768u + static_cast<std::uint32_t>(random.draw15());
      range = range * 32768u + 32767u;
    }
    if (value / i < keptQuotientsBelow(range, i)) return value % i;
  }
}

// Puts the list into random order: for i from 2 to n, swap element i - 1 with element
// randomIndex(i). A list of one element draws nothing.
template <typename T>
void randomShuffle(RandomSource& random, std::vector<T>& list) {
  for (std::uint32_t i = 2; i <= list.size(); ++i) {
    const std::uint32_t j = randomIndex(random, i);
    std::swap(list[i - 1], list[j]);
  }
}
