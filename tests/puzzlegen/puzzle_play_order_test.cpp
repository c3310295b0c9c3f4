// A puzzle keeps its pairs in lifting order; its play-order methods hand them out as the player
// drops them, and dropping them that way must rebuild the field the puzzle was lifted from.

#include <gtest/gtest.h>

#include "field/pair_landing.h"
#include "puzzlegen/puzzle.h"
#include "tests/support/field_picture.h"

namespace {

// Three pairs dropped into columns 1 and 2 of a field with one red piece, written in lifting order:
// the yellow pair on top was lifted first, so it is played last.
Puzzle threeStackedPairs() {
  Puzzle puzzle;
  puzzle.field = picture({"......", "......", "R....."});
  puzzle.colors = {{Yellow, Yellow}, {Red, Blue}, {Green, Blue}};
  puzzle.placements = {{1, 0}, {2, 3}, {1, 2}};
  return puzzle;
}

TEST(PuzzlePlayOrder, HandsOutTheLastLiftedPairFirst) {
  const Puzzle puzzle = threeStackedPairs();
  ASSERT_EQ(puzzle.pairCount(), 3);
  const PairColors expectedPairs[] = {{Green, Blue}, {Red, Blue}, {Yellow, Yellow}};
  const PairPlacement expectedPlacements[] = {{1, 2}, {2, 3}, {1, 0}};
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(puzzle.pairToPlay(i), expectedPairs[i]) << "pair " << i;
    EXPECT_EQ(puzzle.placementToPlay(i), expectedPlacements[i]) << "pair " << i;
  }
}

TEST(PuzzlePlayOrder, DroppingInPlayOrderStacksTheFirstPairLowest) {
  const Puzzle puzzle = threeStackedPairs();
  Field field = puzzle.field;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    ASSERT_TRUE(dropPair(field, puzzle.placementToPlay(i), puzzle.pairToPlay(i))) << "pair " << i;
  }
  EXPECT_TRUE(sameField(picture({"Y.....",  //
                                 "Y.....",  //
                                 "B.....",  //
                                 "B.....",  //
                                 "G.....",  //
                                 "RR...."}),
                        field));
}

}  // namespace
