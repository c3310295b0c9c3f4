// The pair extraction by column heights against extractPairsPlain: the same puzzles in the same
// order, and the same path left in the generator, on chain fields and random settled fields.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "chaingen/chain_search.h"
#include "chaingen/random_source.h"
#include "puzzlegen/puzzle_generator.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"
#include "tests/support/sample_fields.h"

namespace {

void expectSameExtraction(const Field& field, int turns) {
  PuzzleGenerator plain;
  extractPairsPlain(plain, field, 0, turns);
  PuzzleGenerator fast;
  extractPairs(fast, field, 0, turns);
  ASSERT_EQ(fast.puzzles.size(), plain.puzzles.size()) << turns << " turns on " << fieldText(field);
  for (size_t i = 0; i < plain.puzzles.size(); ++i) {
    ASSERT_EQ(fast.puzzles[i], plain.puzzles[i]) << "puzzle " << i << " of " << fieldText(field);
  }
  EXPECT_EQ(fast.placementPath, plain.placementPath);
  EXPECT_EQ(fast.colorPath, plain.colorPath);
}

TEST(PairExtraction, MatchesThePlainExtractionOnChainFields) {
  const std::vector<Field> fields = chainFields(1, "RGBY");
  ASSERT_GE(fields.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    for (int turns = 1; turns <= 4; ++turns) expectSameExtraction(fields[i], turns);
  }
}

TEST(PairExtraction, MatchesThePlainExtractionOnRandomSettledFields) {
  std::mt19937 random(13);
  for (int trial = 0; trial < 300; ++trial) {
    const Field field = randomSettledField(random);
    for (int turns = 1; turns <= 3; ++turns) expectSameExtraction(field, turns);
  }
}

// The edge cases of the extraction, and fields it leaves to the plain extraction (a floating
// piece, a code without a slot).
TEST(PairExtraction, MatchesThePlainExtractionOnEdgeFields) {
  Field unknownCode = picture({"RR....", "RG...."});
  unknownCode.at(2, 2) = 6;
  const std::vector<Field> fields = {
      Field{},
      picture({"..B..."}),
      picture({"R.....", "R.....", "R.....", "R....."}),
      picture({"RRRR.."}),
      picture({"RRRRR.", "GGGGG."}),
      picture({"R.....", "......", "RG.B.."}),
      unknownCode,
      picture({"R.....", "G.....", "B.....", "Y.....", "R.....", "G.....", "B.....", "Y.....",
               "R.....", "G.....", "B.....", "Y.....", "OOOOOO"}),
  };
  for (const Field& field : fields) {
    for (int turns = 1; turns <= 4; ++turns) expectSameExtraction(field, turns);
  }
}

TEST(PairExtraction, MakesRoomForExactlyThePuzzlesItAppends) {
  const std::vector<Field> fields = chainFields(2, "RGB");
  ASSERT_FALSE(fields.empty());
  for (int turns = 1; turns <= 4; ++turns) {
    PuzzleGenerator generator;
    extractPairs(generator, fields.front(), 0, turns);
    EXPECT_EQ(generator.puzzles.capacity(), generator.puzzles.size()) << turns << " turns";
  }
}

}  // namespace
