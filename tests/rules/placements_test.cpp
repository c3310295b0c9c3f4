// The placements of a pair: 22 for two colours, one per distinct landing for one colour, in a
// stable order, filtered by the field and the rules.

#include "rules/placements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "field/pair_landing.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"

namespace {

bool before(PairPlacement a, PairPlacement b) {
  return std::tie(a.column, a.rotation) < std::tie(b.column, b.rotation);
}

TEST(PairPlacements, TwoColoursHaveTwentyTwoInColumnThenRotationOrder) {
  const PlacementList list = pairPlacements({Red, Green});
  ASSERT_EQ(list.size(), 22);
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), before));
  EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
  EXPECT_EQ(list[0], (PairPlacement{1, 0}));
  EXPECT_EQ(list[21], (PairPlacement{6, 3}));
}

TEST(PairPlacements, OneColourKeepsTheFirstOfEachLanding) {
  const PlacementList list = pairPlacements({Blue, Blue});
  const std::vector<PairPlacement> expected = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1},
                                               {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}};
  EXPECT_EQ(std::vector<PairPlacement>(list.begin(), list.end()), expected);
}

// A field's distinct landings of a pair, each by the first placement in the stable order that
// makes it, from all 24 column and rotation combinations: what legalPlacements must list.
std::vector<PairPlacement> firstOfEachLanding(const Field& field, PairColors colors,
                                              RuleSet rules) {
  std::vector<PairPlacement> firsts;
  std::vector<PairLanding> seen;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int rotation = 0; rotation < 4; ++rotation) {
      const PairPlacement placement{column, rotation};
      if (!placementAllowed(field, placement, colors, rules)) continue;
      PairLanding landing;
      landPair(field, placement, colors, landing);
      std::sort(landing.pieces.begin(), landing.pieces.end(),
                [](const PieceLanding& a, const PieceLanding& b) {
                  return std::tie(a.column, a.row) < std::tie(b.column, b.row);
                });
      if (std::find(seen.begin(), seen.end(), landing) != seen.end()) continue;
      seen.push_back(landing);
      firsts.push_back(placement);
    }
  }
  return firsts;
}

TEST(LegalPlacements, ListTheFirstPlacementOfEveryDistinctLandingOnRandomFields) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> color(Red, Yellow);
  for (int trial = 0; trial < 400; ++trial) {
    const Field field = randomSettledField(random);
    const CellCode first = color(random);
    const PairColors pair{first, trial % 3 == 0 ? first : color(random)};
    for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
      const PlacementList legal = legalPlacements(field, pair, rules);
      ASSERT_EQ(std::vector<PairPlacement>(legal.begin(), legal.end()),
                firstOfEachLanding(field, pair, rules))
          << fieldText(field) << (rules.realRules ? " real rules" : "");
    }
  }
}

TEST(LegalPlacements, DropWhatPassesRowThirteenAndUnderRealRulesWhatCannotBeReached) {
  // Column 2 at height 12, column 5 full.
  const Field field = picture({
      "....R.",
      ".R..G.",
      ".G..R.",
      ".B..G.",
      ".G..R.",
      ".B..G.",
      ".G..R.",
      ".B..G.",
      ".G..R.",
      ".B..G.",
      ".G..R.",
      ".B..G.",
      ".G..R.",
  });
  const PairColors pair{Red, Yellow};
  const PlacementList today = legalPlacements(field, pair);
  // Gone: both vertical placements of column 2 and every placement touching column 5.
  EXPECT_EQ(today.size(), 22 - 2 - 6);
  const PlacementList real = legalPlacements(field, pair, RuleSet{true});
  // Reachable: columns 3 and 4 only.
  const std::vector<PairPlacement> expected = {{3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 2}, {4, 3}};
  EXPECT_EQ(std::vector<PairPlacement>(real.begin(), real.end()), expected);
}

}  // namespace
