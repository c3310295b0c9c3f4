// The pair sequences by column heights against extractPairsPlain: built into puzzles, the same
// puzzles in the same order, on chain fields, random settled fields and the edge fields; and
// the fields and turn counts the sequences leave to the plain extraction.

#include <gtest/gtest.h>

#include <random>

#include "puzzlegen/pair_sequences.h"
#include "puzzlegen/puzzle_generator.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"
#include "tests/support/sample_fields.h"

namespace {

// The puzzles the sequences describe, in their order, built pair by pair.
std::vector<Puzzle> puzzlesOfSequences(const Field& field, int turns) {
  // findPairSequences appends every puzzle's pairs end to end in one flat list, so each run of
  // `turns` consecutive entries is one puzzle, in lifting order; the loop below steps through it
  // in chunks of that length.
  std::vector<LiftedPair> sequences;
  EXPECT_TRUE(findPairSequences(field, turns, sequences)) << fieldText(field);
  const auto length = static_cast<std::size_t>(turns);
  std::vector<Puzzle> puzzles;
  for (std::size_t first = 0; first < sequences.size(); first += length) {
    // Each puzzle starts from the whole source field with `length` default pairs to fill.
    Puzzle built{PairSequence<PairPlacement>(length), field, PairSequence<PairColors>(length)};
    for (std::size_t j = 0; j < length; ++j) {
      const LiftedPair pair = sequences[first + j];
      // describePair reads the untouched source field, while built.field loses both cells of each
      // pair, so after the inner loop it holds what is left once all `turns` pairs are lifted.
      describePair(field, pair, built.placements[j], built.colors[j]);
      built.field.cells[pair.firstCell] = Empty;
      built.field.cells[pair.secondCell] = Empty;
    }
    puzzles.push_back(built);
  }
  return puzzles;
}

// Both routes must give the same count and, position by position, the same puzzles, so the order
// of the found puzzles is checked as well as their content.
void expectSameExtraction(const Field& field, int turns) {
  PuzzleGenerator plain;
  extractPairsPlain(plain, field, 0, turns);
  const std::vector<Puzzle> fast = puzzlesOfSequences(field, turns);
  // The size check is an ASSERT so the loop below never indexes past the shorter list.
  ASSERT_EQ(fast.size(), plain.puzzles.size()) << turns << " turns on " << fieldText(field);
  for (size_t i = 0; i < plain.puzzles.size(); ++i) {
    ASSERT_EQ(fast[i], plain.puzzles[i]) << "puzzle " << i << " of " << fieldText(field);
  }
}

TEST(PairSequences, MatchThePlainExtractionOnChainFields) {
  std::vector<Field> fields = chainFields(1, "RGBY");
  ASSERT_GE(fields.size(), 10u);
  // Only the first ten chain fields are used, with the full field added as an eleventh, each at
  // one to four turns.
  fields.resize(10);
  fields.push_back(fullField());
  for (const Field& field : fields) {
    for (int turns = 1; turns <= 4; ++turns) expectSameExtraction(field, turns);
  }
}

TEST(PairSequences, MatchThePlainExtractionOnRandomSettledFields) {
  // A fixed seed gives the same 300 fields on every run, so a failure repeats.
  std::mt19937 random(13);
  for (int trial = 0; trial < 300; ++trial) {
    const Field field = randomSettledField(random);
    for (int turns = 1; turns <= 3; ++turns) expectSameExtraction(field, turns);
  }
}

// The edge cases of the extraction: nothing to lift, one column, a group left by every pair,
// ojama underneath, a full thirteenth row, more pairs than the counted levels.
TEST(PairSequences, MatchThePlainExtractionOnEdgeFields) {
  struct EdgeCase {
    const char* name;
    Field field;
    int maxTurns;
  };
  const EdgeCase cases[] = {
      {"Empty", Field{}, 4},
      {"OnePiece", picture({"..B..."}), 4},
      {"FourStanding", picture({"R.....", "R.....", "R.....", "R....."}), 4},
      {"FourLying", picture({"RRRR.."}), 4},
      {"GroupLeftEverywhere", picture({"RRRRR.", "GGGGG."}), 4},
      {"OjamaUnderneath", picture({"RG....", "OOOO.."}), 4},
      {"ThirteenRows",
       picture({"R.....", "G.....", "B.....", "Y.....", "R.....", "G.....", "B.....", "Y.....",
                "R.....", "G.....", "B.....", "Y.....", "OOOOOO"}),
       4},
      {"SixPairsNothingLeft", picture({"RGBY..", "GBYR..", "BYRG.."}), 6},
  };
  for (const EdgeCase& edge : cases) {
    SCOPED_TRACE(edge.name);
    // SCOPED_TRACE puts the case name on every failure raised inside the turn loop.
    for (int turns = 1; turns <= edge.maxTurns; ++turns) expectSameExtraction(edge.field, turns);
  }
}

TEST(PairSequences, RefuseFieldsAndTurnCountsTheyDoNotTake) {
  Field unknownCode = picture({"RR....", "RG...."});
  // The raw code 6 is written over one cell, which the case below names a code without a slot.
  unknownCode.at(2, 2) = 6;
  struct RefusedCase {
    const char* name;
    Field field;
    int turns;
  };
  const RefusedCase cases[] = {
      {"Floating", picture({"R.....", "......", "G....."}), 1},
      {"CodeWithoutASlot", unknownCode, 1},
      {"NoTurns", picture({"RR...."}), 0},
      {"MoreTurnsThanThePath", picture({"RR...."}), MaxTurnCount + 1},
  };
  for (const RefusedCase& refused : cases) {
    std::vector<LiftedPair> sequences;
    EXPECT_FALSE(findPairSequences(refused.field, refused.turns, sequences)) << refused.name;
    // A refusal must also leave the output list empty, not partly filled.
    EXPECT_TRUE(sequences.empty()) << refused.name;
  }
}

TEST(PairSequences, MakeRoomForExactlyTheSequencesTheyAppend) {
  const std::vector<Field> fields = chainFields(2, "RGB");
  ASSERT_FALSE(fields.empty());
  for (int turns = 1; turns <= 4; ++turns) {
    std::vector<LiftedPair> sequences;
    ASSERT_TRUE(findPairSequences(fields.front(), turns, sequences));
    EXPECT_FALSE(sequences.empty()) << turns << " turns";
    // Capacity equal to size shows the list was reserved for exactly the sequences appended, with
    // no slack.
    EXPECT_EQ(sequences.capacity(), sequences.size()) << turns << " turns";
  }
}

}  // namespace
