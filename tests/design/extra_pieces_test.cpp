// Extra pieces: inserted into a column with the pieces above moved up, and the choices a start
// field offers.

#include "design/extra_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/field_picture.h"

namespace {

TEST(ExtraPieces, InsertedPieceMovesThePiecesAboveUp) {
  const Field start = picture({"B.....", "G.....", "RY...."});
  EXPECT_TRUE(sameField(picture({"B.....", "G.....", "Y.....", "RY...."}),
                        withExtraPiece(start, {1, 2, Yellow})));
  EXPECT_TRUE(sameField(picture({"R.....", "B.....", "G.....", "RY...."}),
                        withExtraPiece(start, {1, 4, Red})));
  EXPECT_TRUE(
      sameField(picture({"B.....", "G.....", "RY.G.."}), withExtraPiece(start, {4, 1, Green})));
}

TEST(ExtraPieces, ChoicesKeepColumnsLowEnoughAndMakeEachFieldOnce) {
  const Field start = picture({"R.....", "RG...."});
  std::array<int, FieldColumns> tallest{};
  tallest.fill(2);
  const std::vector<ExtraPiece> choices = extraPieceChoices(start, tallest);
  for (const ExtraPiece& piece : choices) {
    EXPECT_NE(piece.column, 1) << "column 1 is as tall as allowed";
    EXPECT_LE(piece.row, columnHeight(start, piece.column) + 1);
  }
  // Column 2 (one green) takes any colour below the green, and red, blue or yellow above it:
  // a green above makes the same field as a green below.
  EXPECT_EQ(std::count_if(choices.begin(), choices.end(),
                          [](const ExtraPiece& piece) { return piece.column == 2; }),
            7);
  // Each empty column: one piece of each colour.
  EXPECT_EQ(choices.size(), 7u + 4 * 4);
  std::vector<Field> fields;
  for (const ExtraPiece& piece : choices) fields.push_back(withExtraPiece(start, piece));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (std::size_t j = i + 1; j < fields.size(); ++j) EXPECT_NE(fields[i], fields[j]);
  }
}

}  // namespace
