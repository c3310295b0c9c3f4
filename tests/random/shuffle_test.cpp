// The list shuffle and its redraw rule: which draws are drawn again, how many draws an index
// takes, and that a shuffle is a permutation.

#include "random/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// For every list length the redraw rule keeps a multiple of i of the 32768 draws, each index
// picked by the same number of them, and draws again fewer than i.
TEST(RedrawRule, KeepsEveryIndexEquallyOftenAndRedrawsLessThanARun) {
  for (std::uint32_t i = 1; i <= 32768; ++i) {
    const std::uint64_t keptBelow = keptQuotientsBelow(32767, i);
    std::uint32_t kept = 0;
    for (std::uint32_t value = 0; value < 32768; ++value) kept += value / i < keptBelow ? 1 : 0;
    ASSERT_EQ(kept % i, 0u) << i;
    ASSERT_LT(32768 - kept, i) << i;
  }
}

// A source positioned so that its next draws are `value` and then one below 1000 (kept for
// every length here), found in the sequence of seed 1.
RandomSource sourceBefore(int value) {
  RandomSource probe(1);
  int position = 0;
  int previous = probe.draw15();
  for (int current = probe.draw15(); previous != value || current >= 1000; ++position) {
    previous = current;
    current = probe.draw15();
  }
  RandomSource random(1);
  for (int k = 0; k < position; ++k) random.draw15();
  return random;
}

struct IndexCase {
  const char* name;
  std::uint32_t length;
  int draw;
  bool drawnAgain;
  std::uint32_t index;  // when kept
};

// Draws in the incomplete last run of `length` values are drawn again; the one just below it
// picks draw mod length.
const IndexCase indexCases[] = {
    {"ThreeKeepsTheLastCompleteRun", 3, 32765, false, 2},
    {"ThreeRedrawsTheLastButOne", 3, 32766, true, 0},
    {"ThreeRedrawsTheLast", 3, 32767, true, 0},
    {"TwoKeepsEverything", 2, 32767, false, 1},
    {"FourKeepsEverything", 4, 32767, false, 3},
    {"CandidateListKeepsBelowTheRun", 1368, 31463, false, 1367},
    {"CandidateListRedrawsTheRun", 1368, 31464, true, 0},
    {"LongestOneDrawListRedrawsOnlyTheLast", 32767, 32767, true, 0},
    {"LongestOneDrawListKeepsTheOneBefore", 32767, 32766, false, 32766},
    {"PowerOfTwoKeepsEverything", 32768, 32767, false, 32767},
};

TEST(RandomIndex, RedrawsOnlyTheIncompleteLastRun) {
  for (const IndexCase& c : indexCases) {
    SCOPED_TRACE(c.name);
    RandomSource random = sourceBefore(c.draw);
    RandomSource replay = random;
    ASSERT_EQ(replay.draw15(), c.draw);
    const int second = replay.draw15();
    const std::uint32_t index = randomIndex(random, c.length);
    if (c.drawnAgain) {
      EXPECT_EQ(index, static_cast<std::uint32_t>(second) % c.length);
    } else {
      EXPECT_EQ(index, c.index);
      replay = sourceBefore(c.draw);
      replay.draw15();
    }
    EXPECT_EQ(random.draw15(), replay.draw15()) << "draws taken";
  }
}

TEST(RandomIndex, WideRangesTakeTheFirstDrawAsTheHighPart) {
  RandomSource random(1);
  // rand() after srand(1) begins 1804289383, 846930886: low 15 bits 17767 and 9158.
  EXPECT_EQ(randomIndex(random, 1000000), (17767u * 32768u + 9158u) % 1000000u);
}

TEST(RandomIndex, WideRangesTakeTwoDrawsAndReachPastOneDraw) {
  RandomSource random(9);
  LibcRandom reference(9);
  std::uint32_t largest = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const std::uint32_t index = randomIndex(random, 65536);  // 2^16: never drawn again
    ASSERT_LT(index, 65536u);
    largest = std::max(largest, index);
    reference.next();
    reference.next();
  }
  EXPECT_GT(largest, 32768u);
  EXPECT_EQ(random.draw15(), reference.next() & 0x7FFF) << "two draws per index";
}

TEST(RandomShuffle, PermutesAndDrawsOncePerElementAfterTheFirst) {
  RandomSource random(3);
  std::vector<int> list(1368);
  std::iota(list.begin(), list.end(), 0);
  randomShuffle(random, list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 1368; ++i) ASSERT_EQ(sorted[i], i);
  EXPECT_FALSE(std::is_sorted(list.begin(), list.end()));

  RandomSource single(3);
  std::vector<int> one{7};
  randomShuffle(single, one);
  EXPECT_EQ(one, std::vector<int>{7});
  LibcRandom untouched(3);
  EXPECT_EQ(single.draw15(), untouched.next() & 0x7FFF) << "a list of one must draw nothing";
}

}  // namespace
