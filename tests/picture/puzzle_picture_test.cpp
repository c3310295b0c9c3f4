// Pictures of puzzles and sheets of lists, read back pixel by pixel from their canvases: the
// pieces at the centre of every cell, the row-13 band, the pairs in play order with their numbers
// and the first marked, the goal, and the sheets' grid and numbering.

#include "picture/puzzle_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "field/cell_letters.h"
#include "picture/field_drawing.h"
#include "tests/picture/picture_kit.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

constexpr kit::Color BandGrey = 0x666666;
constexpr kit::Color FieldGrey = 0x888888;
constexpr kit::Color PairGrey = 0xAAAAAA;
constexpr kit::Color FirstYellow = 0xFFEE66;

// A few pieces in the bottom rows, and column 6 full up to row 13, where an ojama lies in the band.
const std::vector<std::string_view> StartRows = {".....O", ".....Y", ".....B", ".....G", ".....R",
                                                 ".....Y", ".....B", ".....G", ".....R", ".....Y",
                                                 "B....B", "RG...G", "RGB..R"};

bool yellowish(kit::Color c) {
  return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x90;
}
bool whitish(kit::Color c) {
  return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) > 0xC0;
}

// How many pixels of the box (in units, at the canvas's scale) pass `test`.
template <typename Test>
int countPixels(const kit::Canvas& canvas, int x1, int y1, int x2, int y2, Test test) {
  const int s = canvas.scale();
  int count = 0;
  for (int y = y1 * s; y < y2 * s; ++y) {
    for (int x = x1 * s; x < x2 * s; ++x) count += test(canvas.pixelAt(x, y)) ? 1 : 0;
  }
  return count;
}

class PuzzlePictureTest : public PictureKit {
 protected:
  // The centre pixel of each piece drawn 20 x 20 on `background` at `scale`.
  std::map<CellCode, kit::Color> pieceCentres(kit::Color background, int scale) const {
    std::map<CellCode, kit::Color> centres;
    for (CellCode code : {Red, Green, Blue, Yellow, Ojama}) {
      kit::Canvas canvas(20, 20, scale);
      {
        kit::DrawingOnto onto(canvas);
        kit::drawBox(0, 0, 20, 20, background);
        drawPiece(images_, 0, 0, 20, 20, code);
      }
      centres[code] = canvas.pixelAt(10 * scale, 10 * scale);
    }
    return centres;
  }
};

class PuzzlePictureAtScale : public PuzzlePictureTest, public testing::WithParamInterface<int> {};

TEST_P(PuzzlePictureAtScale, ShowsEveryCellThePairsInOrderAndTheGoal) {
  const int s = GetParam();
  const ShownPuzzle puzzle{picture(StartRows), {{Red, Green}, {Blue, Yellow}, {Green, Green}}, 3};
  const std::unique_ptr<kit::Canvas> drawn = puzzlePicture(images_, puzzle, s);
  ASSERT_TRUE(drawn->valid());
  const kit::Canvas& png = *drawn;
  EXPECT_EQ(png.pixelWidth(), 140 * s);
  EXPECT_EQ(png.pixelHeight(), 380 * s);

  const auto onField = pieceCentres(FieldGrey, s);
  const auto onBand = pieceCentres(BandGrey, s);
  const auto onPair = pieceCentres(PairGrey, s);
  // Every cell at its centre: the piece's own centre colour, or the grey of an empty cell (the
  // darker band for row 13).
  for (int row = 13; row >= 1; --row) {
    for (int column = 1; column <= 6; ++column) {
      const CellCode code =
          cellOfLetter(StartRows[static_cast<std::size_t>(13 - row)][column - 1]).value_or(Wall);
      const int x = (10 + (column - 1) * 20 + 10) * s;
      const int y = (110 + (13 - row) * 20 + 10) * s;
      const kit::Color expected = code == Empty ? (row == 13 ? BandGrey : FieldGrey)
                                                : (row == 13 ? onBand : onField).at(code);
      EXPECT_EQ(png.pixelAt(x, y), expected) << "column " << column << ", row " << row;
    }
  }
  // The band is one cell high: its last pixel row, then the lighter grey.
  EXPECT_EQ(png.pixelAt(15 * s, 130 * s - 1), BandGrey);
  EXPECT_EQ(png.pixelAt(15 * s, 130 * s), FieldGrey);

  // The pairs in play order, second piece on top, 23 apart.
  for (int k = 0; k < 3; ++k) {
    const PairColors& pair = puzzle.pairs[static_cast<std::size_t>(k)];
    const int x = (10 + 23 * k + 10) * s;
    EXPECT_EQ(png.pixelAt(x, 70 * s), onPair.at(pair.color2)) << "pair " << k + 1 << ", top";
    EXPECT_EQ(png.pixelAt(x, 90 * s), onPair.at(pair.color1)) << "pair " << k + 1 << ", bottom";
  }
  // The numbers over the pairs: 1 in yellow, 2 and 3 in white; the mark under the first.
  EXPECT_GT(countPixels(png, 15, 36, 27, 56, yellowish), 0);
  EXPECT_EQ(countPixels(png, 15, 36, 27, 52, whitish), 0);
  for (int k = 1; k < 3; ++k) {
    EXPECT_GT(countPixels(png, 15 + 23 * k, 36, 27 + 23 * k, 56, whitish), 0) << k + 1;
    EXPECT_EQ(countPixels(png, 15 + 23 * k, 36, 27 + 23 * k, 56, yellowish), 0) << k + 1;
  }
  EXPECT_EQ(png.pixelAt(20 * s, 56 * s), FirstYellow);
  // The goal, white text across the top.
  EXPECT_GT(countPixels(png, 10, 10, 130, 34, whitish), 20 * s * s);
}

INSTANTIATE_TEST_SUITE_P(Scales, PuzzlePictureAtScale, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           return numberName("Scale", info.param);
                         });

TEST_F(PuzzlePictureTest, TheGoalIsTheOnlyDifferenceBetweenTwoGoals) {
  const auto drawnWithGoal = [&](int goal) {
    return puzzlePicture(images_, ShownPuzzle{picture(StartRows), {{Red, Green}}, goal}, 1);
  };
  const std::unique_ptr<kit::Canvas> three = drawnWithGoal(3);
  const std::unique_ptr<kit::Canvas> five = drawnWithGoal(5);
  ASSERT_TRUE(three->valid() && five->valid());
  int differing = 0;
  for (int y = 0; y < three->pixelHeight(); ++y) {
    for (int x = 0; x < three->pixelWidth(); ++x) {
      if (three->pixelAt(x, y) == five->pixelAt(x, y)) continue;
      ++differing;
      EXPECT_TRUE(x >= 10 && x < 30 && y >= 10 && y < 34)
          << "(" << x << ", " << y << ") differs outside the goal's number";
    }
  }
  EXPECT_GT(differing, 0);
}

// The sheets: texts drawn, as the kit tells them, and the pictures.
class SheetTest : public PuzzlePictureTest {
 protected:
  void SetUp() override {
    PuzzlePictureTest::SetUp();
    kit::hooks().textDrawn = [this](std::string_view text, int x, int y, int, int) {
      texts_.push_back({std::string(text), x, y});
    };
  }
  // `count` puzzles numbered from `first`, each with an answer count.
  static std::vector<SheetPuzzle> puzzles(int count, int first = 1) {
    std::vector<SheetPuzzle> made;
    for (int i = 0; i < count; ++i) {
      made.push_back({ShownPuzzle{picture(StartRows), {{Red, Green}, {Blue, Blue}}, 2}, first + i,
                      first + i, std::nullopt});
    }
    return made;
  }
  // The text drawn as `text`, or null.
  const auto* drawnText(const std::string& text) const {
    const auto found =
        std::find_if(texts_.begin(), texts_.end(), [&](const Text& t) { return t.text == text; });
    return found == texts_.end() ? nullptr : &*found;
  }
  struct Text {
    std::string text;
    int x, y;
  };
  std::vector<Text> texts_;
};

TEST_F(SheetTest, SevenPuzzlesFillOneSheetInRowsOfSix) {
  const std::vector<SheetPuzzle> seven = puzzles(7);
  const std::unique_ptr<kit::Canvas> sheet = sheetPicture(images_, seven, 1);
  ASSERT_TRUE(sheet->valid());
  EXPECT_EQ(sheet->pixelWidth(), 6 * 150);
  EXPECT_EQ(sheet->pixelHeight(), 2 * 440);
  for (int i = 0; i < 7; ++i) {
    const int x = (i % 6) * 150 + 10;
    const int y = (i / 6) * 440 + 10;
    const std::string number = "#" + std::to_string(i + 1);
    const auto* drawn = drawnText(number);
    ASSERT_NE(drawn, nullptr) << number;
    EXPECT_EQ(drawn->x, x) << number;
    EXPECT_EQ(drawn->y, y) << number;
    // Its field's band below its goal and pairs, and the answer count under the field.
    EXPECT_EQ(sheet->pixelAt(x + 1, y + 24 + 101), BandGrey) << number;
    const auto* answers = drawnText("答え " + std::to_string(i + 1) + "通り");
    ASSERT_NE(answers, nullptr) << number;
    EXPECT_EQ(answers->x, x) << number;
    EXPECT_EQ(answers->y, y + 24 + 365) << number;
  }
  // The five cells after the seventh stay black.
  for (int y = 440; y < 880; ++y) {
    for (int x = 150; x < 900; ++x) ASSERT_EQ(sheet->pixelAt(x, y), 0u) << x << ", " << y;
  }
}

TEST_F(SheetTest, ASheetOfOnePuzzleIsOneCellItsNumberTheListsOwn) {
  const std::vector<SheetPuzzle> thirteenth = puzzles(1, 13);
  const std::unique_ptr<kit::Canvas> sheet = sheetPicture(images_, thirteenth, 1);
  ASSERT_TRUE(sheet->valid());
  EXPECT_EQ(sheet->pixelWidth(), 150);
  EXPECT_EQ(sheet->pixelHeight(), 440);
  const auto* drawn = drawnText("#13");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->x, 10);
  EXPECT_EQ(drawn->y, 10);
  EXPECT_EQ(sheet->pixelAt(11, 10 + 24 + 101), BandGrey);
}

}  // namespace
