// Painting a field by hand: a painted piece falls onto its column, an erased one lets the pieces
// above drop, row 13 is painted like any other, and the field stays settled.

#include "edit/edited_field.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// One painting trial. It holds the field before, drawn top row first, a 1-based column and a row
// counted from the bottom, and the code to paint. It also holds the field expected afterwards and
// whether paintCell should report a change.
struct PaintCase {
  const char* name;
  std::vector<std::string_view> before;
  int column, row;
  CellCode code;
  std::vector<std::string_view> after;
  bool changed;
};

// Has gtest print just the case's name when a trial fails, instead of the struct's bytes.
void PrintTo(const PaintCase& setting, std::ostream* out) {
  *out << setting.name;
}

class Painting : public testing::TestWithParam<PaintCase> {};

TEST_P(Painting, LeavesTheFieldSettled) {
  const PaintCase& setting = GetParam();
  Field field = picture(setting.before);
  // The result must say whether the field changed. It is false for a colour the cell already
  // holds, for erasing an empty cell, and for a column past 6 or a row past 13; in each of these
  // the field is left as it was.
  EXPECT_EQ(paintCell(field, setting.column, setting.row, setting.code), setting.changed);
  EXPECT_TRUE(sameField(picture(setting.after), field));
  // Every case must end settled: no piece may stay above an empty cell, whether it was painted
  // there or lost its support.
  EXPECT_TRUE(isSettled(field));
}

// Falling traced: painting row 9 of the empty column 2 lands the red on row 1. Erasing row 2 of a
// column holding Y, B, G, R from the bottom drops G and R one row onto the Y. On a column twelve
// high, row 13 takes a piece and can be erased again.
INSTANTIATE_TEST_SUITE_P(
    Cells, Painting,
    testing::Values(
        PaintCase{"FloatingPieceFallsToRowOne", {"......"}, 2, 9, Red, {".R...."}, true},
        PaintCase{"PieceAboveTheTopLandsOnIt",
                  {"G.....", "B....."},
                  1,
                  12,
                  Yellow,
                  {"Y.....", "G.....", "B....."},
                  true},
        PaintCase{"PieceInTheColumnIsRecoloured",
                  {"G.....", "B....."},
                  1,
                  1,
                  Red,
                  {"G.....", "R....."},
                  true},
        PaintCase{"OjamaIsPaintedLikeAColour", {"......"}, 6, 1, Ojama, {".....O"}, true},
        PaintCase{"SameColourChangesNothing", {"G....."}, 1, 1, Green, {"G....."}, false},
        PaintCase{"ErasingDropsThePiecesAbove",
                  {"R.....", "G.....", "B.....", "Y....."},
                  1,
                  2,
                  Empty,
                  {"R.....", "G.....", "Y....."},
                  true},
        PaintCase{"ErasingTheTopPiece", {"R.....", "G....."}, 1, 2, Empty, {"G....."}, true},
        PaintCase{"ErasingAnEmptyCellChangesNothing", {"R....."}, 1, 5, Empty, {"R....."}, false},
        PaintCase{"RowThirteenOnATwelveHighColumn",
                  {"......", "B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....",
                   "Y.....", "B.....", "Y.....", "B.....", "Y....."},
                  1,
                  13,
                  Red,
                  {"R.....", "B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....",
                   "Y.....", "B.....", "Y.....", "B.....", "Y....."},
                  true},
        PaintCase{"ErasingRowThirteen",
                  {"R.....", "B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....",
                   "Y.....", "B.....", "Y.....", "B.....", "Y....."},
                  1,
                  13,
                  Empty,
                  {"B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....",
                   "B.....", "Y.....", "B.....", "Y....."},
                  true},
        PaintCase{"ColumnOutsideTheField", {"R....."}, 7, 1, Red, {"R....."}, false},
        PaintCase{"RowOutsideTheField", {"R....."}, 1, 14, Red, {"R....."}, false}),
    CaseName{});

}  // namespace
