// The drop masks of a pair of two colours against playing each placement on the plain field: a
// drop is legal exactly where the pair may be placed, and firing exactly where the turn makes
// something vanish (on a field that holds no group of four, as the solver's positions do).

#include "solver/drop_masks.h"

#include <gtest/gtest.h>

#include <random>

#include "field/groups.h"
#include "rules/placements.h"
#include "rules/turn.h"
#include "tests/support/board_picture.h"
#include "tests/support/field_board.h"
#include "tests/support/random_fields.h"

namespace {

// Each column owns RotationsPerColumn consecutive bits, columns counted from 1, so column 2 with
// rotation 1 reads bit RotationsPerColumn + 1.
bool hasDrop(std::uint32_t drops, PairPlacement placement) {
  return ((drops >> (RotationsPerColumn * (placement.column - 1) + placement.rotation)) & 1u) != 0;
}

TEST(TwoColourDrops, AgreeWithPlayingEachPlacement) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> colorOf(Red, Yellow);
  int fields = 0;
  int firing = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const Field field = randomSettledField(random);
    // The masks describe positions with no group of four, like the solver's positions, so fields
    // that already hold one are skipped.
    if (hasGroupOfFour(field)) continue;
    ++fields;
    const CellCode color1 = colorOf(random);
    CellCode color2 = colorOf(random);
    // A pair of one colour is turned into two colours by moving the second to the code after the
    // first, with Yellow wrapping round to Red.
    if (color2 == color1) color2 = color1 == Yellow ? Red : color1 + 1;
    const PairColors colors{color1, color2};
    const Bitboard board = boardOf(field);
    const Lanes landing = landingCells(board);
    const LaneWords fires1 = landingMarks(board.codes[codeSlot(color1)]).fires;
    const LaneWords fires2 = landingMarks(board.codes[codeSlot(color2)]).fires;
    // Only the column room depends on the rule set, so the landing cells and fire marks computed
    // above serve both rule sets.
    for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
      const TwoColourDrops drops =
          twoColourDrops(columnRoom(board, landing, rules.realRules),
                         firingColumns(landing, fires1), firingColumns(landing, fires2));
      // Built lazily, because gtest evaluates the streamed message only when an assertion fails.
      const auto pictures = [&] {
        return sideBySide({{"board", boardPicture(board)},
                           {"landing", cellsPicture(landing)},
                           {"fires 1", cellsPicture(fires1)},
                           {"fires 2", cellsPicture(fires2)}});
      };
      // No bit may be set past the last column's rotations.
      ASSERT_EQ(drops.legal >> (RotationsPerColumn * FieldColumns), 0u) << pictures();
      for (const PairPlacement placement : pairPlacements(colors)) {
        Field played = field;
        const TurnResult turn = playTurn(played, placement, colors, rules);
        const std::string what = "colours " + std::string(1, cellLetter(color1)) +
                                 cellLetter(color2) + " at " + std::to_string(placement.column) +
                                 ":" + std::to_string(placement.rotation) +
                                 (rules.realRules ? ", real rules" : "");
        ASSERT_EQ(hasDrop(drops.legal, placement), turn.played) << what << pictures();
        // Firing must imply legal, and it is checked against an actual chain, not just a group
        // forming.
        ASSERT_EQ(hasDrop(drops.firing, placement), turn.played && turn.chainLength() > 0)
            << what << pictures();
        firing += hasDrop(drops.firing, placement) ? 1 : 0;
      }
    }
  }
  // These floors keep the random sample from passing while checking almost nothing.
  EXPECT_GT(fields, 300);
  EXPECT_GT(firing, 800);
}

}  // namespace
