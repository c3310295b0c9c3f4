// The random source against the C library's rand(): the same sequence for every seed, the low
// 15 bits per draw, and a reseed that starts the sequence again.

#include "random/random_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(LibcRandom, FollowsTheCLibraryRandSequenceForEverySeed) {
  for (const unsigned seed : {0u, 1u, 2u, 42u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
    std::srand(seed);
    LibcRandom inline_generator(seed);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(inline_generator.next(), std::rand()) << "seed " << seed << ", value " << i;
    }
  }
}

// The first values of rand() after srand(1), as the C library gives them.
constexpr int SeedOneValues[] = {1804289383, 846930886, 1681692777, 1714636915, 1957747793};

TEST(RandomSource, DrawsTheLowFifteenBitsOfTheSequenceOfItsSeed) {
  RandomSource random;  // seed 1
  for (const int value : SeedOneValues) EXPECT_EQ(random.draw15(), value & 0x7FFF);
}

TEST(RandomSource, AReseedStartsTheSequenceAgain) {
  RandomSource random(77);
  for (int i = 0; i < 40; ++i) random.draw15();
  random.reseed(1);
  for (const int value : SeedOneValues) EXPECT_EQ(random.draw15(), value & 0x7FFF);
}

TEST(RandomSource, TheGeneratorIsTheSourcesOwnSequence) {
  RandomSource random(1);
  EXPECT_EQ(random.generator().next(), SeedOneValues[0]);
  EXPECT_EQ(random.draw15(), SeedOneValues[1] & 0x7FFF);
  EXPECT_EQ(random.generator().next(), SeedOneValues[2]);
}

}  // namespace
