// Vanishing under the game's rule: colour groups of four or more within rows 1-12, ojama only
// beside them, step by step.

#include "rules/vanishing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "field/groups.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"

namespace {

// A field before the chain, the number of steps fireChain must report, and the field once the
// chain has run and everything has settled; pictures list rows from the top down.
struct ChainCase {
  const char* name;
  std::vector<std::string_view> before;
  int length;
  std::vector<std::string_view> after;
};

// Names the case in test listings, so that they stay readable and stable.
void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.name;
}

class FireChain : public testing::TestWithParam<ChainCase> {};

TEST_P(FireChain, VanishesColourGroupsAndTheOjamaBesideThem) {
  Field field = picture(GetParam().before);
  EXPECT_EQ(static_cast<int>(fireChain(field).size()), GetParam().length);
  EXPECT_TRUE(sameField(picture(GetParam().after), field));
}

// In the last case the reds and the ojama at (1, 4) go first. The greens then fall into a group of
// five, and that second step takes the ojama at (4, 1) beside them, while the one at (5, 1)
// touches only ojama and stays. In the row-13 cases four counted yellows vanish and the ojama
// above them falls to row 9, while three counted yellows vanish nothing.
INSTANTIATE_TEST_SUITE_P(
    Fields, FireChain,
    testing::Values(
        ChainCase{"OjamaBesideTheGroupGoes", {"O.....", "RO....", "RRRO.."}, 1, {"......"}},
        ChainCase{"OjamaBesideOjamaStays", {"RRRROO"}, 1, {".....O"}},
        ChainCase{"DiagonalOjamaStays", {"....O.", "RRRRG."}, 1, {"....O.", "....G."}},
        ChainCase{"FourOjamaNeverVanish", {"OO....", "OO...."}, 0, {"OO....", "OO...."}},
        ChainCase{"OjamaInRowThirteenStaysAndFalls",
                  {"O.....", "Y.....", "Y.....", "Y.....", "Y.....", "G.....", "B.....", "G.....",
                   "B.....", "G.....", "B.....", "G.....", "B....."},
                  1,
                  {"O.....", "G.....", "B.....", "G.....", "B.....", "G.....", "B.....", "G.....",
                   "B....."}},
        ChainCase{"ColourInRowThirteenNeverCounts",
                  {"Y.....", "Y.....", "Y.....", "Y.....", "G.....", "B.....", "G.....", "B.....",
                   "G.....", "B.....", "G.....", "B.....", "G....."},
                  0,
                  {"Y.....", "Y.....", "Y.....", "Y.....", "G.....", "B.....", "G.....", "B.....",
                   "G.....", "B.....", "G.....", "B.....", "G....."}},
        ChainCase{"TwoStepsWithOjamaFreedOnTheWay",
                  {"G.....", "OG....", "RG....", "RG....", "RRGOO."},
                  2,
                  {"....O."}}),
    CaseName());

// The reds at (1, 1) to (1, 3) and (2, 1) vanish. Clearing leaves the greens above them hanging
// until settle, after which (1, 1), (2, 1), (2, 2) and (3, 1) form a new group of four.
TEST(FindVanishing, NamesTheCellsOfOneStepAndClearingLeavesThePiecesAbove) {
  const Field field = picture({
      "G.....",
      "RG....",
      "RGO...",
      "RRG...",
  });
  const VanishStep step = findVanishing(field);
  ASSERT_EQ(step.groups.size(), 1u);
  EXPECT_EQ(step.groups[0].color, Red);
  EXPECT_EQ(step.groups[0].size, 4);
  // Cells are numbered column by column, FieldRows to a column: (1, 1) is 0 and (2, 1) is
  // FieldRows.
  const auto index = [](int column, int row) { return (column - 1) * FieldRows + (row - 1); };
  std::vector<int> cells = step.groups[0].cells;
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, (std::vector<int>{index(1, 1), index(1, 2), index(1, 3), index(2, 1)}));
  EXPECT_TRUE(step.ojamaCells.empty());  // (3, 2) touches only a corner of the group

  Field cleared = field;
  clearVanishing(cleared, step);
  EXPECT_TRUE(sameField(picture({"G.....", ".G....", ".GO...", "..G..."}), cleared));
  settle(cleared);
  EXPECT_TRUE(sameField(picture({".GO...", "GGG..."}), cleared));
  EXPECT_TRUE(findVanishing(cleared).groups.size() == 1u);
}

TEST(FireChain, FiresEachStepAfterThePiecesAboveDrop) {
  Field field = picture({
      "G.....",
      "RG....",
      "RG....",
      "RRG...",
  });
  // This is the same field without the ojama: once the reds go, the dropped greens make the second
  // step, and nothing is left.
  const std::vector<VanishStep> steps = fireChain(field);
  ASSERT_EQ(steps.size(), 2u);
  ASSERT_EQ(steps[0].groups.size(), 1u);
  EXPECT_EQ(steps[0].groups[0].color, Red);
  EXPECT_EQ(steps[0].groups[0].size, 4);
  ASSERT_EQ(steps[1].groups.size(), 1u);
  EXPECT_EQ(steps[1].groups[0].color, Green);
  EXPECT_EQ(steps[1].groups[0].size, 4);
  EXPECT_EQ(field, Field{});
}

// Column 1 holds yellows in rows 10 to 13, of which only three count, and the alternating colours
// below them and in column 3 form no group, so the field must stay as it was. The two squares
// vanish in one step of two groups.
TEST(FireChain, GroupsVanishingTogetherAreOneStepAndRowThirteenNeverCounts) {
  Field field;
  for (int row = 1; row <= 13; ++row) field.at(3, row) = row % 2 ? Green : Blue;
  for (int row = 10; row <= 13; ++row) field.at(1, row) = Yellow;  // three counted, one in row 13
  for (int row = 1; row <= 9; ++row) field.at(1, row) = row % 2 ? Red : Blue;
  Field still = field;
  EXPECT_TRUE(fireChain(still).empty());
  EXPECT_EQ(still, field);
  EXPECT_EQ(chainLength(field), 0);

  Field pair = picture({"RR..BB", "RR..BB"});
  EXPECT_EQ(chainLength(pair), 1);
  const std::vector<VanishStep> steps = fireChain(pair);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].groups.size(), 2u);
  EXPECT_EQ(pair, Field{});
}

// The cells of the groups of four or more as the chain search's group rule counts them
// (field/groups.h), sorted.
std::vector<int> cellsInGroupsOfFour(const Field& field) {
  // The loop stops below row FieldRows, the top row, as the vanishing rule never counts row 13.
  // Each cell gets a fresh VisitGrid so that its whole group is counted, and the column-then-row
  // order pushes indexes in rising order, so the list comes out sorted.
  std::vector<int> cells;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row < FieldRows; ++row) {
      const CellCode code = field.cellAt(column, row);
      VisitGrid grid;
      if (code != Empty && countGroup(field, column, row, code, grid) >= 4) {
        cells.push_back((column - 1) * FieldRows + (row - 1));
      }
    }
  }
  return cells;
}

TEST(FireChain, VanishesWhatTheGroupRuleCountsWhereNoOjamaIsInvolved) {
  std::mt19937 random(3);
  int chains = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    Field field = randomSettledField(random);
    // Fields with ojama are skipped: ojama vanish beside groups without forming one, and the group
    // rule does not count them.
    if (std::count(field.cells.begin(), field.cells.end(), Ojama) > 0) continue;
    int steps = 0;
    // Each step must vanish exactly what the group rule counts in the field as it stands; the
    // field is cleared and settled before the next step is sought, and the loop ends on the first
    // empty step.
    for (VanishStep step = findVanishing(field); !step.empty(); step = findVanishing(field)) {
      std::vector<int> cells;
      for (const VanishedGroup& group : step.groups) {
        cells.insert(cells.end(), group.cells.begin(), group.cells.end());
      }
      std::sort(cells.begin(), cells.end());
      ASSERT_EQ(cells, cellsInGroupsOfFour(field)) << fieldText(field);
      clearVanishing(field, step);
      settle(field);
      ++steps;
    }
    ASSERT_TRUE(cellsInGroupsOfFour(field).empty()) << fieldText(field);
    chains += steps > 1 ? 1 : 0;
  }
  EXPECT_GT(chains, 50);  // the fields did make chains of two or more steps
}

}  // namespace
