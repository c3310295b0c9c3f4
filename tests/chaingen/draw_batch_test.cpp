// DrawBatch against the C library's rand(): the same values, however the batch is taken and
// wherever it stops, and the source goes on with the value after the last one taken.

#include "chaingen/draw_batch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "chaingen/candidate_shuffle.h"
#include "chaingen/candidate_table.h"
#include "chaingen/shuffle.h"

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

// Redraws make the shuffle take further, shorter runs; the seeds below include shuffles with
// redraws (checked) and the order and the next draw must still be randomShuffle's.
TEST(ShuffleCandidates, RunsWithRedrawsGiveRandomShufflesOrderAndNextDraw) {
  int shufflesWithRedraws = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::vector<int> expected(CandidateCount);
    std::iota(expected.begin(), expected.end(), 0);
    seedRandom(seed);
    randomShuffle(expected);
    const int nextExpected = randomDraw15();

    // Replays randomIndex's acceptance rule to count the draws of the shuffle.
    LibcRandom replay(seed);
    int drawsUsed = 0;
    for (std::uint32_t i = 2; i <= CandidateCount; ++i) {
      std::uint32_t value;
      do {
        value = static_cast<std::uint32_t>(replay.next() & 0x7FFF);
        ++drawsUsed;
      } while (!(value / i < 32767u / i || 32767u % i == i - 1));
    }
    if (drawsUsed > CandidateCount - 1) ++shufflesWithRedraws;

    std::array<std::uint16_t, CandidateCount> actual = candidateTable().ordered;
    seedRandom(seed);
    shuffleCandidates(actual, systemRandom());
    ASSERT_EQ(randomDraw15(), nextExpected) << "seed " << seed;
    for (int i = 0; i < CandidateCount; ++i) ASSERT_EQ(actual[i], expected[i]) << "seed " << seed;
  }
  EXPECT_GT(shufflesWithRedraws, 30);
}

}  // namespace
