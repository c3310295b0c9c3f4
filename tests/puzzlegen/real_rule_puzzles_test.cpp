// The real-rules filter of generated puzzles: a stored answer that cannot be reached or that
// loses is refused; generatePuzzles with realRules on keeps the order and the draws of the
// unfiltered generation.

#include "puzzlegen/real_rule_puzzles.h"

#include <gtest/gtest.h>

#include "puzzlegen/puzzle_generator.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

struct StoredAnswerCase {
  const char* name;
  std::vector<std::string_view> rows;
  PairColors pair;
  PairPlacement placement;
  bool obeys;
};

void PrintTo(const StoredAnswerCase& setting, std::ostream* out) {
  *out << setting.name;
}

class StoredAnswer : public testing::TestWithParam<StoredAnswerCase> {};

TEST_P(StoredAnswer, ObeysTheRealRulesOrNot) {
  const StoredAnswerCase& setting = GetParam();
  const Puzzle puzzle{{setting.placement}, picture(setting.rows), {setting.pair}};
  EXPECT_EQ(answerObeysRealRules(puzzle), setting.obeys);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, StoredAnswer,
    testing::Values(StoredAnswerCase{"RedsOnReds", {"R.....", "R....."}, {Red, Red}, {1, 0}, true},
                    // Column 2 stands 12 high: column 1 cannot be reached from column 3.
                    StoredAnswerCase{"BehindAColumnOfTwelve",
                                     {".G....", ".B....", ".G....", ".B....", ".G....", ".B....",
                                      ".G....", ".B....", ".G....", ".B....", "RG....", "RB...."},
                                     {Red, Red},
                                     {1, 0},
                                     false},
                    // The same wall on the other side of column 3 does not matter.
                    StoredAnswerCase{"WallOnTheFarSide",
                                     {"....G.", "....B.", "....G.", "....B.", "....G.", "....B.",
                                      "....G.", "....B.", "....G.", "....B.", "R...G.", "R...B."},
                                     {Red, Red},
                                     {1, 0},
                                     true},
                    // The reds vanish, but the pair's yellow stays on top of column 3, in row 12.
                    StoredAnswerCase{"EndsWithColumnThreeRowTwelve",
                                     {"..B...", "..G...", "..B...", "..G...", "..B...", "..G...",
                                      "..B...", "..G...", "..R...", "..RR.."},
                                     {Yellow, Red},
                                     {3, 0},
                                     false},
                    StoredAnswerCase{"CutBelowRowTwelve",
                                     {"..G...", "..B...", "..G...", "..B...", "..G...", "..B...",
                                      "..G...", "..R...", "..RR.."},
                                     {Yellow, Red},
                                     {3, 0},
                                     true}),
    CaseName());

// A chain field of four reds behind a column 12 high: puzzles that lift pieces off that column
// open the way to column 1, those that lift only reds keep it shut.
Field tallField() {
  return picture({".B....", ".Y....", ".B....", ".Y....", ".B....", ".Y....", ".B....", ".Y....",
                  "RB....", "RY....", "RB....", "RY...."});
}

using Generate = std::int32_t (*)(PuzzleGenerator&, RandomSource&);

PuzzleGenerator tallGenerator(bool realRules) {
  PuzzleGenerator generator;
  generator.sourceField = tallField();
  generator.turnCount = 2;
  generator.realRules = realRules;
  return generator;
}

TEST(GeneratePuzzlesUnderTheRealRules, KeepTheObeyingOnesInOrderWithTheSameDraws) {
  for (const Generate generate : {&generatePuzzles, &generatePuzzlesPlain}) {
    PuzzleGenerator all = tallGenerator(false);
    RandomSource allRandom(11);
    const std::int32_t allCount = generate(all, allRandom);
    EXPECT_EQ(allCount, static_cast<std::int32_t>(all.puzzles.size()));

    PuzzleGenerator kept = tallGenerator(true);
    RandomSource keptRandom(11);
    const std::int32_t count = generate(kept, keptRandom);

    std::vector<Puzzle> expected;
    for (const Puzzle& puzzle : all.puzzles) {
      if (answerObeysRealRules(puzzle)) expected.push_back(puzzle);
    }
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), all.puzzles.size());
    EXPECT_EQ(kept.puzzles, expected);
    EXPECT_EQ(count, static_cast<std::int32_t>(expected.size()));
    EXPECT_EQ(keptRandom.draw15(), allRandom.draw15());
  }
}

TEST(GeneratePuzzlesUnderTheRealRules, AGeneratorReusedWithTheFlagOffKeepsEveryPuzzleAgain) {
  PuzzleGenerator fresh = tallGenerator(false);
  RandomSource freshRandom(11);
  generatePuzzles(fresh, freshRandom);

  PuzzleGenerator reused = tallGenerator(true);
  RandomSource firstRandom(11);
  generatePuzzles(reused, firstRandom);
  ASSERT_LT(reused.puzzles.size(), fresh.puzzles.size());
  reused.realRules = false;
  RandomSource reusedRandom(11);
  const std::int32_t count = generatePuzzles(reused, reusedRandom);
  EXPECT_EQ(count, static_cast<std::int32_t>(fresh.puzzles.size()));
  EXPECT_EQ(reused.puzzles, fresh.puzzles);
}

}  // namespace
