// The composed screen: where the fields, counters, labels and the pair preview appear.

#include "ui/frame_drawing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "app/application.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_test_support.h"
#include "ui/main_layout.h"

namespace {

// Tests drawFrame by comparing fixed screen rectangles against reference pixels drawn alone on a
// cleared screen: a piece drawn by referencePiece, or text drawn by textRegion. Both frameRegion
// and textRegion clear the screen first, so each comparison sees only what one call drew. Each
// test sets fields in appState().ui, draws a frame and checks where the fields, counters, step
// numbers, labels and pair preview land.
class FrameDrawingTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    // Loaded before each test, so the state.images handles used by referencePiece and the pair
    // preview are set.
    loadPieceImages();
  }

  // The screen region [x1, x2) x [y1, y2) as drawFrame leaves it on a cleared screen.
  static std::vector<kit::Color> frameRegion(int x1, int y1, int x2, int y2) {
    // Clearing first keeps pixels from an earlier draw in the same test out of the region.
    kit::clearScreen();
    drawFrame(appState().ui);
    return pixelsOf(x1, y1, x2, y2);
  }

  // The same region with only `text` written in white at (x, y).
  static std::vector<kit::Color> textRegion(int x, int y, const std::string& text, int x1, int y1,
                                            int x2, int y2) {
    kit::clearScreen();
    kit::drawText(x, y, text, 0xFFFFFF);
    return pixelsOf(x1, y1, x2, y2);
  }
};

using main_layout::ChainCounterX;
using main_layout::ChainCounterY;
using main_layout::PuzzleCounterX;
using main_layout::PuzzleCounterY;

TEST_F(FrameDrawingTest, FreshScreenShowsTwoEmptyFieldsAndEmptyCounters) {
  kit::clearScreen();
  drawFrame(appState().ui);
  // Chain field: 40..232 is 192 px wide, six 32 px columns. It has a 0x666666 top band of one 32
  // px row above twelve rows, 72..456 = 384 px.
  EXPECT_TRUE(allPixels(40, 40, 232, 72, 0x666666));
  EXPECT_TRUE(allPixels(40, 72, 232, 456, 0x888888));
  // Puzzle field: 480..600 is six 20 px columns. Its top band is one 20 px row, 200..220, above
  // twelve rows, 220..460 = 240 px.
  EXPECT_TRUE(allPixels(480, 200, 600, 220, 0x666666));
  EXPECT_TRUE(allPixels(480, 220, 600, 460, 0x888888));
  EXPECT_TRUE(allPixels(0, 456, 480, 480, 0)) << "nothing below the chain field";
  EXPECT_TRUE(allPixels(480, 460, 640, 480, 0)) << "nothing below the puzzle field";
  EXPECT_TRUE(allPixels(450, 0, 640, 200, 0)) << "no pair preview";
  // Nothing on display is in a list: each counter says so before the size of its empty list.
  const auto counterRegion = [](int x, int y) { return frameRegion(x, y, x + 70, y + 20); };
  // Each counter is compared over a 70 x 20 region at its layout position; with nothing shown it
  // must read exactly "—/0".
  EXPECT_EQ(counterRegion(ChainCounterX, ChainCounterY),
            textRegion(ChainCounterX, ChainCounterY, "—/0", ChainCounterX, ChainCounterY,
                       ChainCounterX + 70, ChainCounterY + 20));
  EXPECT_EQ(counterRegion(PuzzleCounterX, PuzzleCounterY),
            textRegion(PuzzleCounterX, PuzzleCounterY, "—/0", PuzzleCounterX, PuzzleCounterY,
                       PuzzleCounterX + 70, PuzzleCounterY + 20));
}

struct LabelCase {
  int x;
  int y;
  const char* text;
};

class LabelTest : public FrameDrawingTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, LabelIsWrittenInWhiteAtItsPlace) {
  const LabelCase& label = GetParam();
  // The labels are Japanese, so without a font both regions would stay black and the equality
  // could pass with nothing drawn. The lit-pixel count below is a second guard against that.
  ASSERT_TRUE(kit::textAvailable()) << "no Japanese font";
  const std::vector<kit::Color> expected =
      textRegion(label.x, label.y, label.text, label.x, label.y, label.x + 100, label.y + 18);
  EXPECT_EQ(frameRegion(label.x, label.y, label.x + 100, label.y + 18), expected);
  EXPECT_GT(litPixels(label.x, label.y, label.x + 100, label.y + 18), 50);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTest,
                         testing::Values(LabelCase{300, 50, "KwizBlib設定"},
                                         LabelCase{350, 82, "連鎖するべし"},
                                         LabelCase{350, 282, "手問題を作成"}),
                         [](const testing::TestParamInfo<LabelCase>& info) {
                           // Each case is named after its position, since the label text cannot
                           // form a test name.
                           return pointName(info.param.x, info.param.y);
                         });

TEST_F(FrameDrawingTest, CountersShowIndexFromZeroAndListSize) {
  UiState& state = appState().ui;
  state.chainFields.replace(std::vector<Field>(7, Field{}));
  // Index 6 of 7 fields: counters start at zero, so the last field reads "6/7".
  showChainFieldAt(state, 6);
  Puzzle puzzle;
  puzzle.colors = {PairColors{Red, Red}};
  puzzle.placements = {PairPlacement{1, 0}};
  // Twelve copies of a one-pair puzzle; showing index 3 of the Made list must read "3/12".
  state.puzzles.replace(std::vector<Puzzle>(12, puzzle));
  showPuzzleAt(state, PuzzleList::Made, 3);
  EXPECT_EQ(frameRegion(250, 430, 300, 450), textRegion(250, 430, "6/7", 250, 430, 300, 450));
  EXPECT_EQ(frameRegion(400, 430, 470, 450), textRegion(400, 430, "3/12", 400, 430, 470, 450));
  // This guards against a counter that ignores the shown index and always prints 0.
  EXPECT_NE(frameRegion(250, 430, 300, 450), textRegion(250, 430, "0/7", 250, 430, 300, 450));
}

TEST_F(FrameDrawingTest, StepNumbersFollowTheChainCount) {
  appState().ui.settings.chainLength = 8;
  kit::clearScreen();
  drawFrame(appState().ui);
  for (int i = 1; i <= 8; ++i) {
    // Step i is drawn at y = 110 + 20(i - 1), so step 8 sits at y 250.
    const int y = 110 + 20 * (i - 1);
    EXPECT_EQ(frameRegion(300, y, 325, y + 18),
              textRegion(300, y, std::to_string(i) + ".", 300, y, 325, y + 18))
        << "step " << i;
  }
  // A ninth step would start at y 270, so this band must stay dark.
  EXPECT_EQ(litPixels(300, 270, 330, 280), 0);
}

TEST_F(FrameDrawingTest, PairPreviewShowsFirstPlayedPairLeftSecondColourOnTop) {
  UiState& state = appState().ui;
  // Lifting order: entry 0 is played last.
  state.display.puzzle.puzzle.colors = {{Red, Green}, {Blue, Yellow}, {Ojama, Red}};
  // The preview draws entries in reverse. Entry 2 goes leftmost at x 480 and entry 0 at x 526, in
  // 20 px boxes 23 px apart (x = 480 + 23k). The second colour sits on top (y 150..170) and the
  // first below (170..190).
  state.display.puzzle.puzzle.placements = {{1, 0}, {2, 0}, {3, 0}};
  const auto cell = [&](kit::ImageHandle image) { return referencePiece(image, 20, 20, 0xAAAAAA); };
  const std::vector<kit::Color> red = cell(state.images.red), green = cell(state.images.green),
                                blue = cell(state.images.blue), yellow = cell(state.images.yellow),
                                ojama = cell(state.images.ojama);
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_EQ(pixelsOf(480, 150, 500, 170), red);  // pair 3 {ojama, red}: played first
  EXPECT_EQ(pixelsOf(480, 170, 500, 190), ojama);
  EXPECT_EQ(pixelsOf(503, 150, 523, 170), yellow);
  EXPECT_EQ(pixelsOf(503, 170, 523, 190), blue);
  EXPECT_EQ(pixelsOf(526, 150, 546, 170), green);  // pair 1 {red, green}: played last
  EXPECT_EQ(pixelsOf(526, 170, 546, 190), red);
  EXPECT_TRUE(allPixels(500, 150, 503, 190, 0)) << "3 pixels between boxes";
  EXPECT_TRUE(allPixels(546, 140, 640, 200, 0)) << "no fourth box";
  EXPECT_TRUE(allPixels(480, 149, 546, 150, 0));
  EXPECT_TRUE(allPixels(480, 190, 546, 200, 0));
}

TEST_F(FrameDrawingTest, PairWithoutImagesIsABareGreyBox) {
  UiState& state = appState().ui;
  // Neither Empty nor colour 6 has a piece image, so only the 0xAAAAAA box fills 480..500 x
  // 150..190.
  state.display.puzzle.puzzle.colors = {{Empty, 6}};
  state.display.puzzle.puzzle.placements = {{1, 0}};
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_TRUE(allPixels(480, 150, 500, 190, 0xAAAAAA));
}

TEST_F(FrameDrawingTest, ChainFieldAtLeftPuzzleFieldAtRight) {
  UiState& state = appState().ui;
  // "R....." puts red in column 1 of the bottom row: chain cells are 32 px, so 40..72 x 424..456.
  // ".....G" puts green in column 6 of the puzzle field: 480 + 5 x 20 = 580, rows 440..460.
  showField(state, picture({"R....."}));
  state.display.puzzle.puzzle.field = picture({".....G"});
  const std::vector<kit::Color> red = referencePiece(state.images.red, 32, 32, 0x888888);
  const std::vector<kit::Color> green = referencePiece(state.images.green, 20, 20, 0x888888);
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_EQ(pixelsOf(40, 424, 72, 456), red);
  EXPECT_EQ(pixelsOf(580, 440, 600, 460), green);
  // The other puzzle cells in that bottom row stay the plain 0x888888 background.
  EXPECT_TRUE(allPixels(480, 440, 580, 460, 0x888888));
}

}  // namespace
