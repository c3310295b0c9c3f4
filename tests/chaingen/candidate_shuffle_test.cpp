// shuffleCandidates against randomShuffle: the same order from the same draws, and the quotient
// by multiplication exact for every draw and list length it is used with.

#include "chaingen/candidate_shuffle.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "chaingen/candidate_table.h"
#include "chaingen/shuffle.h"

namespace {

TEST(DrawDivisors, QuotientsAreExactForEveryDrawAndLength) {
  static constexpr DrawDivisors<CandidateCount> divisors;
  for (std::uint32_t i = 2; i <= CandidateCount; ++i) {
    for (std::uint32_t value = 0; value < 32768; ++value) {
      const auto quotient = static_cast<std::uint32_t>((value * divisors.reciprocal[i]) >> 32);
      if (quotient != value / i) FAIL() << value << " / " << i << " gave " << quotient;
    }
    const bool keepsAll = 32767 % i == i - 1;
    EXPECT_EQ(divisors.acceptBelow[i], keepsAll ? UINT32_MAX : 32767 / i) << i;
  }
}

TEST(ShuffleCandidates, GivesRandomShufflesOrderAndLeavesTheSameDraws) {
  for (const unsigned seed : {1u, 2u, 77u, 123456u}) {
    std::vector<int> expected(CandidateCount);
    std::iota(expected.begin(), expected.end(), 0);
    seedRandom(seed);
    randomShuffle(expected);
    const int nextExpected = randomDraw15();

    std::array<std::uint16_t, CandidateCount> actual = candidateTable().ordered;
    seedRandom(seed);
    shuffleCandidates(actual, systemRandom());
    EXPECT_EQ(randomDraw15(), nextExpected) << "seed " << seed;
    for (int i = 0; i < CandidateCount; ++i) ASSERT_EQ(actual[i], expected[i]) << "seed " << seed;
  }
}

}  // namespace
