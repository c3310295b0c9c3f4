#pragma once
// randomShuffle for the chain search's candidate lists, with the same draws and the same order
// as a result, without a division per draw.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "random/draw_batch.h"
#include "random/random_source.h"
#include "random/shuffle.h"

// For each list length i up to Length, what randomIndex(i) needs besides its one draw: the
// draw v < 2^15 is divided by i as (v * reciprocal) >> 32, exact because reciprocal =
// floor(2^32 / i) + 1 overshoots 2^32 / i by less than 1, so v * reciprocal / 2^32 overshoots
// v / i by less than v / 2^32 < 1 / i, too little to pass the next multiple of 1 / i. A draw is
// kept when its quotient is below acceptBelow, the redraw rule's bound.
template <std::uint32_t Length>
struct DrawDivisors {
  static_assert(Length <= 32768, "one 15-bit draw per attempt only covers up to 32768");
  std::array<std::uint64_t, Length + 1> reciprocal{};
  std::array<std::uint32_t, Length + 1> acceptBelow{};

  constexpr DrawDivisors() {
    for (std::uint32_t i = 2; i <= Length; ++i) {
      reciprocal[i] = (std::uint64_t{1} << 32) / i + 1;
      acceptBelow[i] = static_cast<std::uint32_t>(keptQuotientsBelow(32767, i));
    }
  }
};

// Shuffles the list as randomShuffle does, with the same draws from `random`.
//
// The draws come in runs from a DrawBatch: while n elements are still to be placed, the next n
// draws are all needed (each places one element or is drawn again), so they are taken in one
// go and only redraws lead to a further, shorter run.
template <typename T, std::size_t Length>
void shuffleCandidates(std::array<T, Length>& list, RandomSource& random) {
  static constexpr DrawDivisors<Length> divisors;
  DrawBatch draws(random.generator(), Length - 1);
  std::uint32_t i = 2;
  while (i <= Length) {
    const std::size_t wanted = Length + 1 - i;
    const std::size_t count = wanted < DrawBatch::MaxTake ? wanted : DrawBatch::MaxTake;
    const std::uint32_t* words = draws.take(count);
    for (std::size_t k = 0; k < count; ++k) {
      const auto value = static_cast<std::uint32_t>(DrawBatch::valueOf(words[k]) & 0x7FFF);
      const auto quotient = static_cast<std::uint32_t>((value * divisors.reciprocal[i]) >> 32);
      if (quotient >= divisors.acceptBelow[i]) continue;  // drawn again
      const std::uint32_t j = value - quotient * i;
      std::swap(list[i - 1], list[j]);
      ++i;
    }
  }
}

// Shuffles a list of at most Length elements as randomShuffle does, with the same draws, one at
// a time (short lists take few): the division of each draw by the list position is the
// multiplication of DrawDivisors.
template <std::uint32_t Length, typename T>
void shuffleShortList(std::vector<T>& list, RandomSource& random) {
  static constexpr DrawDivisors<Length> divisors;
  const auto size = static_cast<std::uint32_t>(list.size());
  for (std::uint32_t i = 2; i <= size; ++i) {
    std::uint32_t value = 0;
    std::uint32_t quotient = 0;
    do {
      value = static_cast<std::uint32_t>(random.draw15());
      quotient = static_cast<std::uint32_t>((value * divisors.reciprocal[i]) >> 32);
    } while (quotient >= divisors.acceptBelow[i]);  // drawn again
    std::swap(list[i - 1], list[value - quotient * i]);
  }
}
