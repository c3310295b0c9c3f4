/*
 * Checks the chaingen random helpers against the C library's rand(): LibcRandom must give rand()'s
 * values for every listed seed, randomDraw15 after seedRandom(1) must give pinned 15-bit values,
 * and randomIndex for bounds above 32768 must build each index from two 15-bit draws.
 * randomShuffle must permute its list and draw nothing for a list of one.
 */
#include "chaingen/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "chaingen/shuffle.h"

namespace {

TEST(LibcRandom, FollowsTheCLibraryRandSequenceForEverySeed) {
  // The seeds include zero, 2147483647, 2147483648 and 4294967295, so the largest seeds on each
  // side of 2^31 are compared too.
  for (const unsigned seed : {0u, 1u, 2u, 42u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
    std::srand(seed);
    LibcRandom inline_generator(seed);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(inline_generator.next(), std::rand()) << "seed " << seed << ", value " << i;
    }
  }
}

TEST(RandomSource, TheSequenceOfSeedOneIsPinned) {
  seedRandom(1);
  // Each expected value keeps only its low 15 bits, which is the part randomDraw15 returns.
  const int expected[] = {1804289383 & 0x7FFF, 846930886 & 0x7FFF, 1681692777 & 0x7FFF,
                          1714636915 & 0x7FFF, 1957747793 & 0x7FFF};
  for (const int value : expected) EXPECT_EQ(randomDraw15(), value);
}

TEST(RandomIndex, WideRangesCombineTwoDrawsAndStayInRange) {
  // 40000 and 1000000 are beyond the 32768 values one draw can give; 65536 is a power of two.
  for (const std::uint32_t bound : {40000u, 1000000u, 65536u}) {
    seedRandom(9);
    LibcRandom copy(9);
    for (int trial = 0; trial < 200; ++trial) {
      const std::uint32_t index = randomIndex(bound);
      ASSERT_LT(index, bound);
      // Replay the draws the way the index is built: two 15-bit draws, redrawn on bias.
      std::uint32_t value;
      do {
        value = static_cast<std::uint32_t>(copy.next() & 0x7FFF) * 32768u +
                static_cast<std::uint32_t>(copy.next() & 0x7FFF);
      } while (!(value / bound < 1073741823u / bound || 1073741823u % bound == bound - 1));
      ASSERT_EQ(index, value % bound) << "bound " << bound << ", trial " << trial;
    }
  }
}

TEST(RandomShuffle, PermutesAndDrawsOncePerElementAfterTheFirst) {
  seedRandom(3);
  std::vector<int> list(1368);
  std::iota(list.begin(), list.end(), 0);
  randomShuffle(list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 1368; ++i) ASSERT_EQ(sorted[i], i);
  EXPECT_FALSE(std::is_sorted(list.begin(), list.end()));

  seedRandom(3);
  std::vector<int> one{7};
  randomShuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  // A fresh generator with seed 3 gives the first draw of that seed, so any draw by the
  // one-element shuffle would show up as a mismatch here.
  LibcRandom untouched(3);
  EXPECT_EQ(randomDraw15(), untouched.next() & 0x7FFF) << "a list of one must draw nothing";
}

}  // namespace
