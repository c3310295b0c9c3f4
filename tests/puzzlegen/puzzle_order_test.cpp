// generatePuzzles builds each puzzle once, in its shuffled place, from the pair sequences;
// generatePuzzlesPlain builds the list in the order found and shuffles and orients it in place.
// For the same seed both must give the same puzzles in the same order with the same
// orientations, and leave the same next draw.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "field/field_text.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"
#include "tests/support/sample_fields.h"

namespace {

struct Generation {
  std::int32_t count = 0;
  std::vector<Puzzle> puzzles;
  int nextDraw = 0;
};

Generation generate(std::int32_t (*run)(PuzzleGenerator&, RandomSource&), const Field& field,
                    int turns, unsigned seed) {
  PuzzleGenerator generator;
  generator.sourceField = field;
  generator.turnCount = turns;
  RandomSource random(seed);
  const std::int32_t count = run(generator, random);
  return {count, generator.puzzles, random.draw15()};
}

void expectSameGeneration(const Field& field, int turns, unsigned seed) {
  SCOPED_TRACE(testing::Message() << turns << " turns, seed " << seed << ", " << fieldText(field));
  const Generation plain = generate(generatePuzzlesPlain, field, turns, seed);
  const Generation fast = generate(generatePuzzles, field, turns, seed);
  EXPECT_EQ(fast.count, plain.count);
  EXPECT_EQ(fast.nextDraw, plain.nextDraw);
  ASSERT_EQ(fast.puzzles.size(), plain.puzzles.size());
  for (std::size_t i = 0; i < plain.puzzles.size(); ++i)
    ASSERT_EQ(fast.puzzles[i], plain.puzzles[i]) << "puzzle " << i;
}

TEST(PuzzleOrder, MatchesThePlainGenerationOnChainFields) {
  const std::vector<Field> fields = chainFields(1, "RGBY");
  ASSERT_GE(fields.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    for (int turns = 1; turns <= 4; ++turns)
      expectSameGeneration(fields[i], turns, static_cast<unsigned>(100 + i));
  }
}

TEST(PuzzleOrder, MatchesThePlainGenerationOnRandomSettledFields) {
  std::mt19937 random(29);
  for (int trial = 0; trial < 150; ++trial) {
    const Field field = randomSettledField(random);
    for (int turns = 1; turns <= 3; ++turns)
      expectSameGeneration(field, turns, static_cast<unsigned>(trial));
  }
}

// The largest list (14,641 puzzles: shuffle draws and orientation draws run through several
// batches), more pairs than the counted levels, and fields the sequences do not take
// (generatePuzzles then hands the work to the plain generation).
TEST(PuzzleOrder, MatchesThePlainGenerationOnEdgeFields) {
  struct EdgeCase {
    const char* name;
    Field field;
    int turns;
  };
  const EdgeCase cases[] = {
      {"FullFieldFourPairs", fullField(), 4},
      {"FivePairs", picture({"GR....", "RG.B..", "GRYBYB"}), 5},
      {"SixPairsNothingLeft", picture({"RGBY..", "GBYR..", "BYRG.."}), 6},
      {"NoPair", picture({"..B..."}), 2},
      {"EmptyField", Field{}, 1},
      {"GroupLeftEverywhere", picture({"RRRR..", "RRRR.."}), 1},
      {"OnePuzzle", picture({"R.....", "R.....", "R.....", "R....."}), 1},
      {"Floating", picture({"R.....", "......", "G.B..."}), 1},
      {"OjamaUnderneath", picture({"RG....", "OOOO.."}), 2},
  };
  for (const EdgeCase& edge : cases) {
    SCOPED_TRACE(edge.name);
    for (const unsigned seed : {1u, 8u, 4000000000u})
      expectSameGeneration(edge.field, edge.turns, seed);
  }
}

}  // namespace
