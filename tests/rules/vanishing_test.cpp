// Vanishing under the game's rule: colour groups of four or more within rows 1-12, ojama only
// beside them, step by step.

#include "rules/vanishing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"

namespace {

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

TEST(FireChain, AgreesWithTheChainSimulatorWhereNoOjamaIsInvolved) {
  std::mt19937 random(3);
  int chains = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    Field field = randomSettledField(random);
    if (std::count(field.cells.begin(), field.cells.end(), Ojama) > 0) continue;
    Field simulated = field;
    const std::size_t expected = simulateChain(simulated).size();
    ASSERT_EQ(fireChain(field).size(), expected);
    ASSERT_TRUE(sameField(simulated, field));
    chains += expected > 1 ? 1 : 0;
  }
  EXPECT_GT(chains, 50);  // the fields did make chains of two or more steps
}

}  // namespace
