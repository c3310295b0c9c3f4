// Where a dropped pair's pieces land, and that the drop agrees with a plain one, piece by piece.

#include "field/pair_landing.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"

namespace {

// Heights 1, 2, 3, 0, 0, 1.
const Field steps = picture({
    "..R...",
    ".GR...",
    "BGR..Y",
});
constexpr PairColors yellowOverBlue{Yellow, Blue};

struct LandingCase {
  const char* name;
  PairPlacement placement;
  PieceLanding lower;  // lands first
  PieceLanding other;
};

// Names the case in test listings, so that they stay readable and stable.
void PrintTo(const LandingCase& c, std::ostream* out) {
  *out << c.name;
}

class LandPair : public testing::TestWithParam<LandingCase> {};

TEST_P(LandPair, PutsEachPieceOnTopOfItsColumnLowerPieceFirst) {
  PairLanding landing;
  ASSERT_TRUE(landPair(steps, GetParam().placement, yellowOverBlue, landing));
  EXPECT_EQ(landing.pieces[0], GetParam().lower);
  EXPECT_EQ(landing.pieces[1], GetParam().other);
  EXPECT_TRUE(landsInField(landing));
}

INSTANTIATE_TEST_SUITE_P(
    Placements, LandPair,
    testing::Values(LandingCase{"SecondBelow", {2, 0}, {2, 3, Blue}, {2, 4, Yellow}},
                    LandingCase{"SecondAbove", {2, 2}, {2, 3, Yellow}, {2, 4, Blue}},
                    LandingCase{"SecondRightOnLowerColumn", {3, 1}, {3, 4, Yellow}, {4, 1, Blue}},
                    LandingCase{"SecondLeftOnLowerColumn", {6, 3}, {6, 2, Yellow}, {5, 1, Blue}},
                    LandingCase{"SecondLeftOnHigherColumn", {2, 3}, {2, 3, Yellow}, {1, 2, Blue}}),
    CaseName());

TEST(LandPair, RefusesPlacementsThatLeaveTheColumns) {
  const PairPlacement outside[] = {{6, 1}, {1, 3}, {0, 0}, {7, 2}, {3, 4}, {3, -1}};
  for (const PairPlacement placement : outside) {
    PairLanding landing;
    EXPECT_FALSE(landPair(steps, placement, yellowOverBlue, landing))
        << placement.column << ":" << placement.rotation;
  }
}

TEST(LandsInField, AllowsRowThirteenButNoHigher) {
  // Column heights 12, 11, 13, then empty.
  const Field tall = picture({
      "..G...",
      "R.B...",
      "GRG...",
      "RGB...",
      "GRG...",
      "RGB...",
      "GRG...",
      "RGB...",
      "GRG...",
      "RGB...",
      "GRG...",
      "RGB...",
      "GRG...",
  });
  struct Case {
    PairPlacement placement;
    bool fits;
  };
  const Case cases[] = {
      {{2, 0}, true},   // rows 12 and 13
      {{1, 2}, false},  // rows 13 and 14
      {{1, 1}, true},   // row 13 of column 1, row 12 of column 2
      {{2, 1}, false},  // column 3 is full
      {{4, 3}, false}, {{4, 0}, true},
  };
  for (const Case& c : cases) {
    PairLanding landing;
    ASSERT_TRUE(landPair(tall, c.placement, yellowOverBlue, landing));
    EXPECT_EQ(landsInField(landing), c.fits) << c.placement.column << ":" << c.placement.rotation;
  }
}

// The drop spelt out piece by piece: the piece that ends up lower is put on top of its column
// first. False (field unchanged) when a piece would land outside the field.
bool plainDrop(Field& field, PairPlacement placement, PairColors colors) {
  int lowerColumn = placement.column;
  CellCode lower = colors.color1;
  int upperColumn = placement.column;
  CellCode upper = colors.color2;
  switch (placement.rotation) {
    case 0:
      std::swap(lower, upper);
      break;
    case 1:
      upperColumn = placement.column + 1;
      break;
    case 2:
      break;
    case 3:
      upperColumn = placement.column - 1;
      break;
    default:
      return false;
  }
  Field dropped = field;
  for (const auto& [column, piece] :
       {std::pair{lowerColumn, lower}, std::pair{upperColumn, upper}}) {
    const int height = columnHeight(dropped, column);
    if (height >= FieldRows) return false;  // full, or outside the field
    dropped.at(column, height + 1) = piece;
  }
  field = dropped;
  return true;
}

TEST(DropPair, BuildsTheSameFieldAsThePlainDrop) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 300; ++trial) {
    const Field field = randomSettledField(random);
    for (int column = 0; column <= FieldColumns + 1; ++column) {
      for (int rotation = -1; rotation <= 4; ++rotation) {
        const PairPlacement placement{column, rotation};
        Field plain = field;
        const bool plainFits = plainDrop(plain, placement, yellowOverBlue);
        Field dropped = field;
        ASSERT_EQ(dropPair(dropped, placement, yellowOverBlue), plainFits)
            << column << ":" << rotation << " on " << fieldText(field);
        ASSERT_TRUE(sameField(plain, dropped)) << column << ":" << rotation;
        PairLanding landing;
        const bool lands =
            landPair(field, placement, yellowOverBlue, landing) && landsInField(landing);
        ASSERT_EQ(lands, plainFits) << column << ":" << rotation;
      }
    }
  }
}

}  // namespace
