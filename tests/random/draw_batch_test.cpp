// DrawBatch against the C library's rand(): the same values, however the batch is taken and
// wherever it stops, and the source goes on with the value after the last one taken.

#include "random/draw_batch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr unsigned Seeds[] = {0u,     1u,         2u,          3u,          42u,
                              12345u, 987654321u, 2147483647u, 2147483648u, 4294967295u};

struct BatchPlan {
  const char* name;
  std::size_t expected;            // words generated ahead
  std::vector<std::size_t> takes;  // one take() per entry, of that many words
  std::size_t singleDraws;         // then this many next() calls
};

// Each plan ends its batch at some point, after which the source is read directly.
const BatchPlan Plans[] = {
    {"NothingTaken", 1367, {}, 0},
    {"PartOfWhatWasGenerated", 1367, {10}, 3},
    {"ExactlyWhatWasGenerated", 1367, {1367}, 0},
    {"MoreThanGeneratedInSingleDraws", 5, {}, 200},
    {"RunsShrinkingAsInTheShuffle", 1367, {1367, 14, 2, 1}, 0},
    {"PastTheEndOfTheLineSeveralTimes",
     100,
     {DrawBatch::MaxTake, DrawBatch::MaxTake - 1, 7, DrawBatch::MaxTake},
     40},
    {"EmptyTakes", 0, {0, 3, 0}, 1},
};

TEST(DrawBatch, GivesTheRandSequenceAndHandsTheSourceOnWhereItStopped) {
  for (const BatchPlan& plan : Plans) {
    for (const unsigned seed : Seeds) {
      SCOPED_TRACE(testing::Message() << plan.name << ", seed " << seed);
      std::srand(seed);
      LibcRandom source(seed);
      for (int i = 0; i < 17; ++i) ASSERT_EQ(source.next(), std::rand());  // a ring turned part way
      {
        DrawBatch batch(source, plan.expected);
        for (const std::size_t count : plan.takes) {
          const std::uint32_t* words = batch.take(count);
          for (std::size_t k = 0; k < count; ++k)
            ASSERT_EQ(DrawBatch::valueOf(words[k]), std::rand())
                << "take of " << count << ", " << k;
        }
        for (std::size_t k = 0; k < plan.singleDraws; ++k) ASSERT_EQ(batch.next(), std::rand());
      }
      for (int i = 0; i < 100; ++i)
        ASSERT_EQ(source.next(), std::rand()) << "after the batch, " << i;
    }
  }
}

TEST(DrawBatch, BatchesOneAfterAnotherContinueTheSequence) {
  for (const unsigned seed : Seeds) {
    std::srand(seed);
    LibcRandom source(seed);
    for (std::size_t length = 1; length < 80; length += 13) {
      DrawBatch batch(source, length);
      for (std::size_t k = 0; k < length; ++k) ASSERT_EQ(batch.next(), std::rand()) << seed;
    }
    ASSERT_EQ(source.next(), std::rand()) << seed;
  }
}

TEST(LibcRandom, WordsCopiedIntoAnotherGeneratorContinueTheSameSequence) {
  LibcRandom source(5);
  for (int i = 0; i < 45; ++i) source.next();
  std::uint32_t words[LibcRandom::Degree];
  source.copyWords(words);
  LibcRandom copy(99);
  copy.setWords(words);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(copy.next(), source.next()) << i;
}

}  // namespace
