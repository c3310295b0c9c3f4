// The varied search's levels on Bitboards against their plain twin, level by level: the same
// candidates kept on random fields crowded with the level's colour, where the look at the next
// level (can it lift the new group without touching its colour?) decides often.

#include "chaingen/varied_levels.h"

#include <gtest/gtest.h>

#include <random>

#include "field/bitboard.h"
#include "field/field_text.h"

namespace {

// A settled field of reds and greens, columns 0 to 9 high: low enough for candidates to fit,
// red enough for groups of red to touch each other. Half the columns alternate red and green
// from a red at the floor up to row 6, so that the next level can only slip under a group at
// row 7 or higher there, the edge of the rows a candidate starts at.
Field redAndGreenField(std::mt19937& random) {
  std::uniform_int_distribution<int> height(0, 9);
  std::bernoulli_distribution red(0.5);
  Field field;
  for (int column = 1; column <= FieldColumns; ++column) {
    const bool alternating = red(random);
    for (int row = 1, top = height(random); row <= top; ++row) {
      const bool isRed = alternating && row <= 6 ? row % 2 == 1 : red(random);
      field.at(column, row) = isRed ? Red : Green;
    }
  }
  return field;
}

TEST(VariedLevels, BothFormsKeepTheSameCandidates) {
  std::mt19937 random(23);
  std::uniform_int_distribution<int> previousIndex(NoPreviousGroup, CandidateCount - 1);
  int decidedByTheNextLevel = 0;
  for (int i = 0; i < 3000; ++i) {
    const Field field = redAndGreenField(random);
    Bitboard board;
    ASSERT_TRUE(toBitboard(field, board));
    const int previous = previousIndex(random);
    const bool realRules = i % 2 == 1;
    const PlainLevels plain{realRules};
    const BitboardLevels fast{candidateTable(realRules), columnCandidateMasks(realRules)};
    KeptCandidates lastLevel;
    plain.keepCandidates(field, Red, Empty, previous, lastLevel);
    for (const CellCode next : {Empty, Red, Green}) {
      KeptCandidates expected;
      KeptCandidates actual;
      plain.keepCandidates(field, Red, next, previous, expected);
      fast.keepCandidates(board, Red, next, previous, actual);
      ASSERT_EQ(actual, expected) << "next colour " << static_cast<int>(next) << ", previous "
                                  << previous << (realRules ? ", real rules" : "") << " on "
                                  << fieldText(field);
      if (expected != lastLevel) ++decidedByTheNextLevel;
    }
  }
  EXPECT_GT(decidedByTheNextLevel, 100) << "the fields rarely put the next level to the test";
}

}  // namespace
