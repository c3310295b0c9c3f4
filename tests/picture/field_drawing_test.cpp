// Pieces and fields on the off-screen buffer, checked pixel by pixel.

#include "picture/field_drawing.h"

#include <gtest/gtest.h>

#include "tests/picture/picture_kit.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"
#include "tests/support/screen_pixels.h"

namespace {

using FieldDrawingTest = PictureKit;

// A 192 by 416 field at (40, 40) has 32-pixel cells, 6 across and 13 down, so the dark strip runs
// from y 40 to 72. The one-pixel ring checked around it stays black, so nothing is drawn outside
// the field.
TEST_F(FieldDrawingTest, EmptyFieldIsADarkTopStripOverLighterGrey) {
  kit::clearScreen();
  drawField(images_, 40, 40, 192, 416, Field{});
  EXPECT_TRUE(allPixels(40, 40, 232, 72, 0x666666));
  EXPECT_TRUE(allPixels(40, 72, 232, 456, 0x888888));
  EXPECT_TRUE(allPixels(39, 39, 233, 40, 0));    // above
  EXPECT_TRUE(allPixels(39, 456, 233, 457, 0));  // below
  EXPECT_TRUE(allPixels(39, 40, 40, 456, 0));    // left
  EXPECT_TRUE(allPixels(232, 40, 233, 456, 0));  // right
}

// At 120 by 260 each cell is 20 by 20, so the strip ends at y 220 and the field ends at x 600 and
// y 460.
TEST_F(FieldDrawingTest, StripIsOneCellHighAtAnySize) {
  kit::clearScreen();
  drawField(images_, 480, 200, 120, 260, Field{});
  EXPECT_TRUE(allPixels(480, 200, 600, 220, 0x666666));
  EXPECT_TRUE(allPixels(480, 220, 600, 460, 0x888888));
  EXPECT_TRUE(allPixels(479, 200, 480, 460, 0));
  EXPECT_TRUE(allPixels(600, 200, 601, 460, 0));
  EXPECT_TRUE(allPixels(480, 460, 600, 461, 0));
}

// image is a member pointer that chooses which PieceImages handle the case's code should draw.
struct PieceCase {
  const char* name;
  CellCode code;
  kit::ImageHandle PieceImages::*image;
};

class PieceImageTest : public FieldDrawingTest, public testing::WithParamInterface<PieceCase> {};

// The grey box under the piece is also the background given to referencePiece, so any part the
// image leaves uncovered still matches. (112, 115) is the centre of the 24 by 30 rectangle.
TEST_P(PieceImageTest, PieceIsItsImageStretchedOverTheRectangle) {
  const PieceCase& piece = GetParam();
  const std::vector<kit::Color> expected = referencePiece(images_.*piece.image, 24, 30, 0x888888);
  kit::drawBox(100, 100, 124, 130, 0x888888);
  drawPiece(images_, 100, 100, 24, 30, piece.code);
  EXPECT_EQ(pixelsOf(100, 100, 124, 130), expected);
  EXPECT_NE(pixelsOf(112, 115, 113, 116)[0], 0x888888u) << "the image covers the centre";
  EXPECT_TRUE(allPixels(124, 100, 125, 130, 0));  // nothing beyond the right edge
  EXPECT_TRUE(allPixels(100, 130, 124, 131, 0));  // nor below
}

INSTANTIATE_TEST_SUITE_P(EveryPiece, PieceImageTest,
                         testing::Values(PieceCase{"Red", Red, &PieceImages::red},
                                         PieceCase{"Green", Green, &PieceImages::green},
                                         PieceCase{"Blue", Blue, &PieceImages::blue},
                                         PieceCase{"Yellow", Yellow, &PieceImages::yellow},
                                         PieceCase{"Ojama", Ojama, &PieceImages::ojama}),
                         CaseName{});

// Piece images not yet loaded hold no handle of the kit's, even while the kit has images loaded
// (the first of which gets the lowest handle).
using UnloadedImagesTest = PictureKit;

// images_.red being loaded shows the kit holds valid handles, so the blank result is due to the
// unloaded set alone. The counted area reaches 10 pixels past the 32 by 32 piece on every side.
TEST_F(UnloadedImagesTest, PiecesBeforeTheImagesAreLoadedDrawNothing) {
  ASSERT_NE(images_.red, kit::InvalidImage);
  const PieceImages notLoaded;
  kit::clearScreen();
  for (CellCode code : {Red, Green, Blue, Yellow, Ojama})
    drawPiece(notLoaded, 100, 100, 32, 32, code);
  EXPECT_EQ(litPixels(90, 90, 150, 150), 0);
}

class CodeWithoutImageTest : public FieldDrawingTest, public testing::WithParamInterface<int> {};

TEST_P(CodeWithoutImageTest, DrawsNothing) {
  kit::clearScreen();
  drawPiece(images_, 100, 100, 32, 32, GetParam());
  EXPECT_EQ(litPixels(90, 90, 150, 150), 0);
}

// Empty, the codes 5 to 8, Wall and -1 must all fall back to drawing nothing.
INSTANTIATE_TEST_SUITE_P(OtherCodes, CodeWithoutImageTest,
                         testing::Values(Empty, 5, 6, 7, 8, Wall, -1),
                         [](const testing::TestParamInfo<int>& info) {
                           return numberName("Code", info.param);
                         });

TEST_F(FieldDrawingTest, PiecesSitInTheirCellsRowThirteenInTheStrip) {
  // Column 1 row 1 red, column 6 row 13 blue, column 3 row 7 ojama, column 2 row 2 yellow.
  const Field field = picture({
      ".....B",  // row 13
      ".....Y", "......", "......", "......", "......",
      "..O...",  // row 7
      "..R...", "..G...", "..B...", "..Y...",
      ".Y....",  // row 2
      "RR....",  // row 1
  });
  const std::vector<kit::Color> redOnGrey = referencePiece(images_.red, 32, 32, 0x888888);
  // Row 13 lies in the dark strip, so its reference uses 0x666666 as the background.
  const std::vector<kit::Color> blueInStrip = referencePiece(images_.blue, 32, 32, 0x666666);
  const std::vector<kit::Color> ojama = referencePiece(images_.ojama, 32, 32, 0x888888);
  const std::vector<kit::Color> yellow = referencePiece(images_.yellow, 32, 32, 0x888888);
  kit::clearScreen();
  // Cell (column c, row r) lies at x 40 + 32(c - 1), y 40 + 32(13 - r): column 3, row 7 gives
  // (104, 232), and column 6, row 13 gives (200, 40).
  drawField(images_, 40, 40, 192, 416, field);
  EXPECT_EQ(pixelsOf(40, 424, 72, 456), redOnGrey);      // column 1, row 1: touches y 455
  EXPECT_EQ(pixelsOf(72, 424, 104, 456), redOnGrey);     // column 2, row 1
  EXPECT_EQ(pixelsOf(72, 392, 104, 424), yellow);        // column 2, row 2
  EXPECT_EQ(pixelsOf(200, 40, 232, 72), blueInStrip);    // column 6, row 13
  EXPECT_EQ(pixelsOf(104, 232, 136, 264), ojama);        // column 3, row 7
  EXPECT_TRUE(allPixels(104, 424, 232, 456, 0x888888));  // row 1, columns 3-6 empty
  EXPECT_TRUE(allPixels(40, 40, 200, 72, 0x666666));     // row 13, columns 1-5 empty
}

// Codes 5, 8 and 7 (the last of these in the strip) leave both greys untouched.
TEST_F(FieldDrawingTest, CellCodesWithoutAnImageShowTheGrey) {
  Field field;
  field.at(1, 1) = 5;
  field.at(2, 1) = 8;
  field.at(3, 13) = 7;
  kit::clearScreen();
  drawField(images_, 480, 200, 120, 260, field);
  EXPECT_TRUE(allPixels(480, 200, 600, 220, 0x666666));
  EXPECT_TRUE(allPixels(480, 220, 600, 460, 0x888888));
}

TEST_F(FieldDrawingTest, PieceWithAMissingImageDrawsNothing) {
  // Only the red handle is made invalid. With 20-pixel cells the red cell spans x 480 to 500 in
  // row 1 (y 440 to 460), and the green cell beside it must still be drawn.
  images_.red = kit::InvalidImage;
  const Field field = picture({"RG...."});
  kit::clearScreen();
  drawField(images_, 480, 200, 120, 260, field);
  EXPECT_TRUE(allPixels(480, 440, 500, 460, 0x888888));   // the red cell: grey only
  EXPECT_FALSE(allPixels(500, 440, 520, 460, 0x888888));  // the green one is drawn
}

}  // namespace
