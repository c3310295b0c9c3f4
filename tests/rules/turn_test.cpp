// One turn of play: the drop, the chain, and the real rules' refusals and loss.

#include "rules/turn.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Column 2 at height 12; column 3 at height 8 with two yellows on top.
const Field tower = picture({
    "......",
    ".B....",
    ".G....",
    ".BY...",
    ".GY...",
    ".BG...",
    ".GB...",
    ".BG...",
    ".GB...",
    ".BG...",
    ".GB...",
    ".BG...",
    ".GB...",
});

struct TurnCase {
  const char* name;
  PairPlacement placement;
  PairColors colors;
  RuleSet rules;
  bool played;
  int chainLength;
  bool lost;
};

// Names the case in test listings, so that they stay readable and stable.
void PrintTo(const TurnCase& c, std::ostream* out) {
  *out << c.name;
}

class PlayTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(PlayTurn, DropsFiresAndJudgesTheSettledField) {
  const TurnCase& c = GetParam();
  Field field = tower;
  const TurnResult result = playTurn(field, c.placement, c.colors, c.rules);
  EXPECT_EQ(result.played, c.played);
  EXPECT_EQ(result.chainLength(), c.chainLength);
  EXPECT_EQ(result.lost, c.lost);
  if (!c.played) {
    EXPECT_TRUE(sameField(tower, field));
  }
}

constexpr RuleSet today{};
constexpr RuleSet real{true};

INSTANTIATE_TEST_SUITE_P(
    Turns, PlayTurn,
    testing::Values(
        TurnCase{"TodayAPairGoesPastATallColumn", {1, 0}, {Red, Green}, today, true, 0, false},
        TurnCase{"RealRulesStopItAtHeightTwelve", {1, 0}, {Red, Green}, real, false, 0, false},
        TurnCase{"NoRoomAboveRowThirteen", {2, 2}, {Red, Green}, today, false, 0, false},
        TurnCase{"FillingColumnThreeRowTwelveLoses", {3, 0}, {Red, Green}, real, true, 0, true},
        TurnCase{"TodayNothingIsLost", {3, 0}, {Red, Green}, today, true, 0, false},
        TurnCase{"AChainThatClearsTheCellSaves", {3, 0}, {Yellow, Yellow}, real, true, 1, false},
        TurnCase{"ColumnThreeUpToRowElevenIsNotLost", {3, 1}, {Yellow, Red}, real, true, 0, false}),
    CaseName());

}  // namespace
