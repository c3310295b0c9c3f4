/*
 * Tests of simulateChain, which clears groups of four step by step until none remain. It returns
 * one ChainStep per step, holding each cleared group's colour and size, and leaves the field as
 * the chain ends.
 */
#include "field/chain_simulator.h"

#include <gtest/gtest.h>

#include "tests/support/field_picture.h"

namespace {

// Trace: the four reds clear first. Column 1's green then drops to row 1 and column 2's greens to
// rows 1 and 2, joining the green at column 3, row 1 into a second group of four.
TEST(SimulateChain, FiresEachStepAfterThePiecesAboveDrop) {
  Field field = picture({
      "G.....",
      "RG....",
      "RG....",
      "RRG...",
  });
  const std::vector<ChainStep> steps = simulateChain(field);
  ASSERT_EQ(steps.size(), 2u);
  ASSERT_EQ(steps[0].groups.size(), 1u);
  EXPECT_EQ(steps[0].groups[0].color, Red);
  EXPECT_EQ(steps[0].groups[0].size, 4);
  ASSERT_EQ(steps[1].groups.size(), 1u);
  EXPECT_EQ(steps[1].groups[0].color, Green);
  EXPECT_EQ(steps[1].groups[0].size, 4);
  EXPECT_EQ(field, Field{});
}

TEST(SimulateChain, GroupsVanishingTogetherAreOneStepAndRowThirteenNeverCounts) {
  Field field;
  for (int row = 1; row <= 13; ++row) field.at(3, row) = row % 2 ? Green : Blue;
  for (int row = 10; row <= 13; ++row) field.at(1, row) = Yellow;  // three counted, one in row 13
  for (int row = 1; row <= 9; ++row) field.at(1, row) = row % 2 ? Red : Blue;
  Field still = field;
  EXPECT_TRUE(simulateChain(still).empty());
  EXPECT_EQ(still, field);

  Field pair = picture({"RR..BB", "RR..BB"});
  const std::vector<ChainStep> steps = simulateChain(pair);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].groups.size(), 2u);
  EXPECT_EQ(pair, Field{});
}

}  // namespace
