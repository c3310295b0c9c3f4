// Steering the pair: moves stop at the walls (and, under the real rules, at columns of height
// 12), turns go round in both directions and push the pair off a wall when there is room.

#include "play/falling_pair.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Columns 2 and 4 twelve high: under the real rules a pair in column 3 can go nowhere else.
Field walledIn() {
  std::vector<std::string_view> rows(13, ".R.R..");
  rows[0] = "......";
  return picture(rows);
}

// Column 4 twelve high, the rest empty.
Field fourthBlocked() {
  std::vector<std::string_view> rows(13, "...R..");
  rows[0] = "......";
  return picture(rows);
}

struct SteerCase {
  std::string name;
  FallingPair from;
  char key;  // L R move left / right, X clockwise, Z counter-clockwise
  FallingPair expected;
  bool realRules = false;
  Field (*field)() = [] { return Field{}; };
};

FallingPair steer(const Field& field, FallingPair pair, char key, RuleSet rules) {
  switch (key) {
    case 'L':
      return movedPair(field, pair, -1, rules);
    case 'R':
      return movedPair(field, pair, +1, rules);
    case 'X':
      return turnedPair(field, pair, true, rules);
    default:
      return turnedPair(field, pair, false, rules);
  }
}

class SteerTest : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteerTest, ThePairEndsWhereThePlayerExpects) {
  const SteerCase& c = GetParam();
  const FallingPair after = steer(c.field(), c.from, c.key, RuleSet{c.realRules});
  EXPECT_EQ(after.column, c.expected.column);
  EXPECT_EQ(after.rotation, c.expected.rotation);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SteerTest,
    ::testing::Values(
        SteerCase{"NewPairMovesLeft", {}, 'L', {2, SecondAbove}},
        SteerCase{"NewPairMovesRight", {}, 'R', {4, SecondAbove}},
        SteerCase{"StopsAtLeftWall", {1, SecondAbove}, 'L', {1, SecondAbove}},
        SteerCase{"StopsAtRightWall", {6, SecondAbove}, 'R', {6, SecondAbove}},
        SteerCase{"SecondPieceStopsAtRightWall", {5, SecondRight}, 'R', {5, SecondRight}},
        SteerCase{"SecondPieceStopsAtLeftWall", {2, SecondLeft}, 'L', {2, SecondLeft}},
        SteerCase{"ClockwiseAboveToRight", {}, 'X', {3, SecondRight}},
        SteerCase{"ClockwiseRightToBelow", {3, SecondRight}, 'X', {3, SecondBelow}},
        SteerCase{"ClockwiseBelowToLeft", {3, SecondBelow}, 'X', {3, SecondLeft}},
        SteerCase{"ClockwiseLeftToAbove", {3, SecondLeft}, 'X', {3, SecondAbove}},
        SteerCase{"CounterClockwiseAboveToLeft", {}, 'Z', {3, SecondLeft}},
        SteerCase{"CounterClockwiseLeftToBelow", {3, SecondLeft}, 'Z', {3, SecondBelow}},
        SteerCase{"ClockwiseAtRightWallPushesLeft", {6, SecondAbove}, 'X', {5, SecondRight}},
        SteerCase{"CounterClockwiseAtRightWallPushesLeft", {6, SecondBelow}, 'Z', {5, SecondRight}},
        SteerCase{"CounterClockwiseAtLeftWallPushesRight", {1, SecondAbove}, 'Z', {2, SecondLeft}},
        SteerCase{"ClockwiseAtLeftWallPushesRight", {1, SecondBelow}, 'X', {2, SecondLeft}},
        SteerCase{
            "HighColumnIsEnteredUnderTodaysRules", {}, 'R', {4, SecondAbove}, false, fourthBlocked},
        SteerCase{
            "HighColumnIsNotEnteredUnderRealRules", {}, 'R', {3, SecondAbove}, true, fourthBlocked},
        SteerCase{"TurnIntoHighColumnPushesAway", {}, 'X', {2, SecondRight}, true, fourthBlocked},
        SteerCase{"TurnWithNoRoomEitherSideDoesNothing", {}, 'X', {3, SecondAbove}, true, walledIn},
        SteerCase{"CounterTurnWithNoRoomDoesNothing", {}, 'Z', {3, SecondAbove}, true, walledIn}),
    CaseName{});

}  // namespace
