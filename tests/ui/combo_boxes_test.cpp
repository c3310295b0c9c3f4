// The two drop-down selectors under a user's mouse: opening, closing, picking and drawing.

#include "ui/combo_boxes.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_test_support.h"
#include "ui/buttons.h"
#include "ui/frame_drawing.h"

namespace {

class ComboBoxesTest : public WidgetTest {
 protected:
  static ChainNumComboBox& chainBox() { return *appState().ui.chainNumComboBox; }
  static TurnNumComboBox& turnBox() { return *appState().ui.turnNumComboBox; }
  static CellCode stepColor(int i) { return appState().ui.settings.stepColors.at(i); }
  static const StepColorButton& stepButton(int i) {
    return static_cast<const StepColorButton&>(*appState().ui.colorStepButtons.at(i));
  }
  void openChainList() {
    clickAt(320, 90);
    ASSERT_TRUE(chainBox().open);
  }
  void openTurnList() {
    clickAt(320, 290);
    ASSERT_TRUE(turnBox().open);
  }
};

struct HeadCase {
  int x;
  int y;
  bool opens;
};

class ChainHeadTest : public ComboBoxesTest, public testing::WithParamInterface<HeadCase> {};

// The chain selector's head covers x 305-344, y 80-99; its border lines do not count.
TEST_P(ChainHeadTest, PressTogglesTheListOnlyStrictlyInsideTheHead) {
  const HeadCase& head = GetParam();
  clickAt(head.x, head.y);
  EXPECT_EQ(chainBox().open, head.opens);
  clickAt(head.x, head.y);
  EXPECT_FALSE(chainBox().open) << "a second press closes it again";
}

INSTANTIATE_TEST_SUITE_P(Borders, ChainHeadTest,
                         testing::Values(HeadCase{305, 90, false}, HeadCase{306, 90, true},
                                         HeadCase{344, 90, true}, HeadCase{345, 90, false},
                                         HeadCase{320, 80, false}, HeadCase{320, 81, true},
                                         HeadCase{320, 99, true}, HeadCase{320, 100, false}),
                         [](const testing::TestParamInfo<HeadCase>& info) {
                           return pointName(info.param.x, info.param.y);
                         });

struct RowCase {
  int x;
  int y;
  int picked;  // row index, -1 when the press only closes the list
};

std::string rowName(const testing::TestParamInfo<RowCase>& info) {
  return pointName(info.param.x, info.param.y);
}

class ChainRowTest : public ComboBoxesTest, public testing::WithParamInterface<RowCase> {};

// Rows start at y 101, 20 apart, x 305-345 inclusive; a shared line belongs to the upper row.
TEST_P(ChainRowTest, PressOnARowPicksItAndAnyOtherPressJustCloses) {
  const RowCase& row = GetParam();
  openChainList();
  clickAt(row.x, row.y);
  EXPECT_FALSE(chainBox().open);
  const int expected = row.picked == -1 ? 3 : row.picked;
  EXPECT_EQ(chainBox().selected(), expected);
  EXPECT_EQ(appState().ui.settings.chainLength, expected + 1);
  EXPECT_EQ(appState().ui.colorStepButtons.size(), static_cast<std::size_t>(expected + 1));
}

INSTANTIATE_TEST_SUITE_P(Rows, ChainRowTest,
                         testing::Values(RowCase{305, 101, 0}, RowCase{345, 101, 0},
                                         RowCase{320, 121, 0}, RowCase{320, 122, 1},
                                         RowCase{320, 141, 1}, RowCase{320, 142, 2},
                                         RowCase{320, 241, 6}, RowCase{320, 242, 7},
                                         RowCase{320, 261, 7}, RowCase{320, 262, -1},
                                         RowCase{346, 150, -1}, RowCase{304, 150, -1},
                                         RowCase{320, 100, -1}),
                         rowName);

class TurnRowTest : public ComboBoxesTest, public testing::WithParamInterface<RowCase> {};

TEST_P(TurnRowTest, PickSetsThePairsPerPuzzle) {
  const RowCase& row = GetParam();
  openTurnList();
  clickAt(row.x, row.y);
  EXPECT_FALSE(turnBox().open);
  const int expected = row.picked == -1 ? 2 : row.picked;
  EXPECT_EQ(turnBox().selected(), expected);
  EXPECT_EQ(appState().ui.settings.pairs, expected + 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, TurnRowTest,
                         testing::Values(RowCase{320, 301, 0}, RowCase{320, 321, 0},
                                         RowCase{320, 322, 1}, RowCase{320, 341, 1},
                                         RowCase{320, 380, 3}, RowCase{320, 300, -1},
                                         RowCase{346, 330, -1}),
                         rowName);

TEST_F(ComboBoxesTest, ClosedListIgnoresPressesOnItsRows) {
  clickAt(320, 130);
  EXPECT_FALSE(chainBox().open);
  EXPECT_EQ(chainBox().selected(), 3);
  EXPECT_EQ(appState().ui.settings.chainLength, 4);
}

TEST_F(ComboBoxesTest, PickingTheSelectedItemAgainRebuildsAndResetsTheColours) {
  clickAt(340, 120);  // step 1: red -> green
  ASSERT_EQ(stepColor(0), Green);
  openChainList();
  clickAt(320, 170);  // row "4", already selected
  EXPECT_EQ(chainBox().selected(), 3);
  EXPECT_EQ(stepColor(0), Red);
  EXPECT_EQ(stepButton(0).color(), Red);
}

TEST_F(ComboBoxesTest, PressOutsideAnOpenListClosesItAndTheWidgetThereTakesThePress) {
  openChainList();
  clickAt(348, 115);  // right of the list, inside the first colour-step button
  EXPECT_FALSE(chainBox().open);
  EXPECT_EQ(chainBox().selected(), 3);
  EXPECT_EQ(stepColor(0), Green);
}

TEST_F(ComboBoxesTest, OpeningOneListClosesTheOther) {
  openChainList();
  clickAt(320, 290);
  EXPECT_FALSE(chainBox().open);
  EXPECT_TRUE(turnBox().open);
  EXPECT_EQ(appState().ui.settings.pairs, 3);
}

TEST_F(ComboBoxesTest, HoldingThePressOnTheHeadOpensOnce) {
  moveTo(320, 90);
  desk.leftDown = true;
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_TRUE(chainBox().open) << "frame " << i;
  }
}

TEST_F(ComboBoxesTest, QuickTapsOpenTheListAndPickARow) {
  const auto tapAt = [this](int x, int y) {
    moveTo(x, y);
    desk.leftWentDown = true;  // went down and came up again before the frame looked
    frame();
    desk.leftWentDown = false;
    frame();
  };
  tapAt(320, 90);
  ASSERT_TRUE(chainBox().open) << "a tap on the head opens the list";
  tapAt(315, 101 + 20 * 5 + 9);
  EXPECT_FALSE(chainBox().open);
  EXPECT_EQ(appState().ui.settings.chainLength, 6) << "a tap on the sixth row picks 6";
  EXPECT_EQ(appState().ui.colorStepButtons.size(), 6u);
}

TEST_F(ComboBoxesTest, UnreadableCursorChangesNothing) {
  moveTo(320, 90);
  desk.mouseReadable = false;
  desk.leftDown = true;
  frame();
  EXPECT_FALSE(chainBox().open);
  EXPECT_FALSE(chainBox().pressed);
}

TEST_F(ComboBoxesTest, PickOverTheColourButtonsAlsoClicksTheNewButtonUnderTheCursor) {
  openChainList();
  clickAt(335, 195);  // row "5", over the fifth new button
  EXPECT_EQ(appState().ui.settings.chainLength, 5);
  ASSERT_EQ(appState().ui.colorStepButtons.size(), 5u);
  EXPECT_EQ(stepButton(4).color(), Green);
  EXPECT_EQ(stepColor(4), Green);
  EXPECT_EQ(stepColor(3), Yellow);
}

// The generate button answers first and starts its search; the pick after it in the same
// frame would change a setting the work reads, so it is not taken.
TEST_F(ComboBoxesTest, TurnPickOnTheGenerateButtonOnlyGenerates) {
  openChainList();
  clickAt(320, 125);  // chain count 2: a quick search
  openTurnList();
  pressAt(320, 381);  // last row "4" and the generate button's top row
  EXPECT_FALSE(turnBox().open);
  desk.leftDown = false;
  finishWork();
  EXPECT_EQ(desk.openedLinks.size(), 1u);
  EXPECT_EQ(shownPuzzle(appState().ui).colors.size(), 3u);
  EXPECT_EQ(appState().ui.settings.pairs, 3);
}

// Pixels of the chain selector's head: the fill just inside the edge, the edges, the arrow box.
TEST_F(ComboBoxesTest, HeadIsGreyWithADarkEdgeAndLightensWhenHoveredOrOpen) {
  struct Look {
    int mouseX, mouseY;
    bool click;
    kit::Color fill;
  };
  for (const Look& look : {Look{500, 20, false, 0xAAAAAA}, Look{320, 90, false, 0xCCCCCC},
                           Look{320, 90, true, 0x888888}}) {
    moveTo(look.mouseX, look.mouseY);
    if (look.click) {
      clickAt(look.mouseX, look.mouseY);
    } else {
      frame();
    }
    kit::clearScreen();
    drawFrame(appState().ui);
    EXPECT_EQ(kit::pixelAt(306, 81), look.fill) << std::hex << look.fill;
    EXPECT_TRUE(allPixels(305, 80, 327, 81, 0x444444));    // top edge, left of the arrow box
    EXPECT_TRUE(allPixels(305, 80, 306, 100, 0x444444));   // left edge
    EXPECT_TRUE(allPixels(306, 99, 310, 100, look.fill));  // no bottom edge under the text
    EXPECT_TRUE(allPixels(344, 80, 345, 100, 0x444444));   // arrow box: right edge
    EXPECT_TRUE(allPixels(327, 99, 345, 100, 0x444444));   // arrow box: bottom edge
    EXPECT_TRUE(allPixels(327, 80, 344, 86, 0x888888));    // arrow box above the arrow
    EXPECT_TRUE(allPixels(334, 87, 339, 89, 0));           // the arrow, black
    EXPECT_TRUE(allPixels(305, 100, 345, 101, 0));         // nothing between head and list
    EXPECT_TRUE(allPixels(345, 80, 346, 100, 0));          // nothing right of the head
    if (look.click) {
      clickAt(500, 20);
    }
  }
}

TEST_F(ComboBoxesTest, HeadShowsTheSelectedItem) {
  kit::clearScreen();
  drawFrame(appState().ui);
  const std::vector<kit::Color> chainHead = pixelsOf(306, 81, 327, 99);
  appState().ui.settings.pairs = 4;  // the turn selector now also shows "4"
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_EQ(pixelsOf(306, 281, 327, 299), chainHead);
  appState().ui.settings.pairs = 3;
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_NE(pixelsOf(306, 281, 327, 299), chainHead);
}

TEST_F(ComboBoxesTest, OpenListCoversTheButtonsAndStepNumbersHighlightingTheRowUnderTheCursor) {
  openChainList();
  moveTo(340, 130);  // row "2"
  frame();
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_TRUE(allPixels(330, 111, 345, 118, 0x888888)) << "row 1 over the first button";
  EXPECT_TRUE(allPixels(330, 136, 345, 141, 0xAAAAAA)) << "row 2 under the cursor";
  EXPECT_TRUE(allPixels(330, 241, 345, 261, 0x888888)) << "row 8, the last";
  EXPECT_TRUE(allPixels(305, 262, 345, 270, 0)) << "nothing below the last row";
  // The rows hold grey and their black item text only: no white ink of a step number "1." to
  // "4." beneath shows through.
  int light = 0;
  for (kit::Color pixel : pixelsOf(305, 101, 345, 261)) light += ((pixel >> 16) & 0xFF) > 0xB0;
  EXPECT_EQ(light, 0) << "a step number shows through the open list";
}

TEST_F(ComboBoxesTest, OpenTurnListCoversTheGenerateButton) {
  openTurnList();
  moveTo(500, 20);
  frame();
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_TRUE(allPixels(330, 362, 345, 381, 0x888888)) << "row 4 to its last pixel row";
  EXPECT_NE(kit::pixelAt(340, 381), 0x888888u) << "the button goes on below the list";
}

}  // namespace
