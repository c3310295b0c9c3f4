// shuffleCandidates and shuffleShortList against randomShuffle: the same order from the same
// draws, and the quotient by multiplication exact for every draw and list length it is used
// with.

#include "chaingen/candidate_shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "chaingen/candidate_table.h"
#include "random/shuffle.h"

namespace {

TEST(DrawDivisors, QuotientsAreExactForEveryDrawAndLength) {
  static constexpr DrawDivisors<CandidateCount> divisors;
  for (std::uint32_t i = 2; i <= CandidateCount; ++i) {
    for (std::uint32_t value = 0; value < 32768; ++value) {
      const auto quotient = static_cast<std::uint32_t>((value * divisors.reciprocal[i]) >> 32);
      if (quotient != value / i) FAIL() << value << " / " << i << " gave " << quotient;
    }
  }
}

// How many draws of the sequence of `seed` lie before the state `after` (at most `limit`).
int drawsTaken(unsigned seed, LibcRandom after, int limit) {
  std::uint32_t target[LibcRandom::Degree];
  after.copyWords(target);
  LibcRandom replay(seed);
  for (int taken = 0; taken <= limit; ++taken) {
    std::uint32_t words[LibcRandom::Degree];
    replay.copyWords(words);
    if (std::equal(words, words + LibcRandom::Degree, target)) return taken;
    replay.next();
  }
  return -1;
}

// Redraws make the shuffle take further, shorter runs of draws; the seeds below include
// shuffles with redraws (counted) and the order and the next draw must still be
// randomShuffle's.
TEST(ShuffleCandidates, GivesRandomShufflesOrderAndNextDrawAlsoWithRedraws) {
  int shufflesWithRedraws = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::vector<int> expected(CandidateCount);
    std::iota(expected.begin(), expected.end(), 0);
    RandomSource reference(seed);
    randomShuffle(reference, expected);
    if (drawsTaken(seed, reference.generator(), 2 * CandidateCount) > CandidateCount - 1)
      ++shufflesWithRedraws;

    std::array<std::uint16_t, CandidateCount> actual = candidateTable().ordered;
    RandomSource random(seed);
    shuffleCandidates(actual, random);
    ASSERT_EQ(random.draw15(), reference.draw15()) << "seed " << seed;
    for (int i = 0; i < CandidateCount; ++i) ASSERT_EQ(actual[i], expected[i]) << "seed " << seed;
  }
  EXPECT_GT(shufflesWithRedraws, 30);
}

// Lists of every length a level may keep, from none to all candidates; lengths that are no
// power of two draw again now and then, so the redraw path is taken.
TEST(ShuffleShortList, GivesRandomShufflesOrderAndNextDrawForEveryLength) {
  for (const std::size_t length : {0, 1, 2, 3, 7, 13, 64, 100, 683, 1367, 1368}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      std::vector<std::uint16_t> expected(length);
      std::iota(expected.begin(), expected.end(), std::uint16_t{0});
      std::vector<std::uint16_t> actual = expected;
      RandomSource reference(seed);
      randomShuffle(reference, expected);
      RandomSource random(seed);
      shuffleShortList<CandidateCount>(actual, random);
      ASSERT_EQ(actual, expected) << "length " << length << ", seed " << seed;
      ASSERT_EQ(random.draw15(), reference.draw15()) << "length " << length << ", seed " << seed;
    }
  }
}

}  // namespace
