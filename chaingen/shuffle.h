#pragma once
// The list shuffle on 15-bit draws of the system's random source.

#include <cstdint>
#include <utility>
#include <vector>

#include "chaingen/random_source.h"

// A uniform integer from 0 to i - 1, built from as many 15-bit draws as the range needs and
// drawn again while the value would bias the result.
inline std::uint32_t randomIndex(std::uint32_t i) {
  for (;;) {
    std::uint32_t value = 0;
    std::uint32_t range = 0;
    while (range < i - 1) {
      value = value * 32768u + static_cast<std::uint32_t>(randomDraw15());
      range = range * 32768u + 32767u;
    }
    if (value / i < range / i || range % i == i - 1) return value % i;
  }
}

// Puts the list into random order: for i from 2 to n, swap element i - 1 with element
// randomIndex(i). A list of one element draws nothing.
template <typename T>
void randomShuffle(std::vector<T>& list) {
  for (std::uint32_t i = 2; i <= list.size(); ++i) {
    const std::uint32_t j = randomIndex(i);
    std::swap(list[i - 1], list[j]);
  }
}
