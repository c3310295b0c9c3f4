// The colour-step buttons and the generate button under a user's mouse.

#include "ui/buttons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame_drawing.h"

namespace {

// Fixture helpers reach the colour-step buttons through appState(); at() throws for an index past
// the current button count, and the static_cast assumes every entry is a StepColorButton.
class ButtonsTest : public WidgetTest {
 protected:
  static StepColorButton& stepButton(int i) {
    return static_cast<StepColorButton&>(*appState().ui.colorStepButtons.at(i));
  }
  // Reads the stored step colour in the settings, which the tests check apart from the colour the
  // button itself reports.
  static CellCode stepColor(int i) { return appState().ui.settings.stepColors.at(i); }
  // Rebuilds the colour-step buttons for a chain count of `count`.
  static void rebuildFor(int count) {
    appState().ui.settings.chainLength = count;
    rebuildColorStepButtons(appState().ui);
  }
};

// One cursor point and whether the widget under test should treat it as inside.
struct HitCase {
  int x;
  int y;
  bool inside;
};

class StepButtonHitTest : public ButtonsTest, public testing::WithParamInterface<HitCase> {};

// The first colour-step button covers x 330-349, y 110-129; only 331-349 x 111-129 is inside.
TEST_P(StepButtonHitTest, OnlyACursorStrictlyInsideHoversAndClicks) {
  const HitCase& hit = GetParam();
  // Hover is checked while the button is still held; the colour is checked after release, when a
  // click has turned the first step from red to green.
  pressAt(hit.x, hit.y);
  EXPECT_EQ(stepButton(0).hovered, hit.inside);
  release();
  EXPECT_EQ(stepButton(0).color(), hit.inside ? Green : Red);
  EXPECT_EQ(stepColor(0), hit.inside ? Green : Red);
}

// Each edge is probed at the border line and one pixel in, e.g. x 330 is outside and 331 inside;
// pointName turns the point into the case name.
INSTANTIATE_TEST_SUITE_P(Borders, StepButtonHitTest,
                         testing::Values(HitCase{330, 120, false}, HitCase{331, 120, true},
                                         HitCase{349, 120, true}, HitCase{350, 120, false},
                                         HitCase{340, 110, false}, HitCase{340, 111, true},
                                         HitCase{340, 129, true}, HitCase{340, 130, false}),
                         [](const testing::TestParamInfo<HitCase>& info) {
                           return pointName(info.param.x, info.param.y);
                         });

class GenerateButtonHoverTest : public ButtonsTest, public testing::WithParamInterface<HitCase> {};

// The generate button covers x 300-429, y 380-419; it lightens only for a cursor strictly inside.
TEST_P(GenerateButtonHoverTest, BoxLightensOnlyUnderACursorStrictlyInside) {
  const HitCase& hit = GetParam();
  // The frame after the move is what sets the hover state that drawFrame later paints.
  moveTo(hit.x, hit.y);
  frame();
  kit::clearScreen();
  drawFrame(appState().ui);
  const kit::Color expected = hit.inside ? 0xFFAAAA : 0xFF8888;
  // A 10x10 patch at each of two opposite corners shows the fill colour, and the black strips
  // beyond x 429 and y 419 show where the box ends.
  EXPECT_TRUE(allPixels(300, 380, 310, 390, expected));
  EXPECT_TRUE(allPixels(420, 410, 430, 420, expected));
  EXPECT_TRUE(allPixels(430, 380, 431, 420, 0));
  EXPECT_TRUE(allPixels(300, 420, 430, 421, 0));
}

INSTANTIATE_TEST_SUITE_P(Borders, GenerateButtonHoverTest,
                         testing::Values(HitCase{300, 400, false}, HitCase{301, 400, true},
                                         HitCase{429, 400, true}, HitCase{430, 400, false},
                                         HitCase{350, 380, false}, HitCase{350, 381, true},
                                         HitCase{350, 419, true}, HitCase{350, 420, false}),
                         [](const testing::TestParamInfo<HitCase>& info) {
                           return pointName(info.param.x, info.param.y);
                         });

TEST_F(ButtonsTest, GenerateButtonIsDarkPinkBeforeItsFirstUpdateWithABlackLabel) {
  // No frame() runs here, so the hover state is still unset and the box keeps its dark fill.
  moveTo(350, 400);  // inside, but no update has run yet
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_TRUE(allPixels(300, 380, 310, 390, 0xFF8888));
  EXPECT_GT(litPixels(300, 380, 430, 420), 0);
  int inked = 0;
  // Counts pixels in the label area that differ from the fill; more than 50 means the label text
  // was drawn.
  for (kit::Color pixel : pixelsOf(310, 390, 420, 410)) inked += pixel != 0xFF8888 ? 1 : 0;
  EXPECT_GT(inked, 50) << "the label darkens the box";
}

// Five frames of one held press give one click (red to green), and the fresh press after release
// gives the next (blue).
TEST_F(ButtonsTest, HoldingTheButtonDownClicksOnceAndAFreshPressClicksAgain) {
  std::vector<CellCode> colors;
  moveTo(340, 120);
  desk.leftDown = true;
  for (int i = 0; i < 5; ++i) {
    frame();
    colors.push_back(stepButton(0).color());
  }
  release();
  pressAt(340, 120);
  colors.push_back(stepButton(0).color());
  EXPECT_EQ(colors, (std::vector<CellCode>{Green, Green, Green, Green, Green, Blue}));
}

// Frames of the left button over the first colour step, as letters (see PressFrame), and the
// clicks they make.
struct ButtonPressCase {
  const char* name;
  const char* frames;
  int clicks;
};

// Lets gtest print a failing case as its frame letters.
void PrintTo(const ButtonPressCase& pressCase, std::ostream* out) {
  *out << pressCase.frames;
}

class StepButtonPressTest : public ButtonsTest,
                            public ::testing::WithParamInterface<ButtonPressCase> {};

TEST_P(StepButtonPressTest, EveryPressThatWentDownClicksOnce) {
  moveTo(340, 120);
  // Each letter is one frame; pressFrame gives the held and went-down flags for that letter.
  for (const char* letter = GetParam().frames; *letter != '\0'; ++letter) {
    const PressFrame press = pressFrame(*letter);
    desk.leftDown = press.down;
    desk.leftWentDown = press.wentDown;
    frame();
  }
  const CellCode cycle[] = {Red, Green, Blue, Yellow};
  // The colour cycles every four clicks from red, so two clicks expect cycle[2], blue, and five
  // would expect green.
  const CellCode expected = cycle[GetParam().clicks % 4];
  EXPECT_EQ(stepButton(0).color(), expected);
  EXPECT_EQ(stepColor(0), expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, StepButtonPressTest,
                         ::testing::Values(ButtonPressCase{"QuickTap", "T..", 1},
                                           ButtonPressCase{"TapInEachFrame", "TT.", 2},
                                           ButtonPressCase{"Held", "PDDD", 1},
                                           ButtonPressCase{"PressedAgainWhileSeenHeld", "PDP", 2},
                                           ButtonPressCase{"HeldThenTapped", "PD.T", 2}),
                         CaseName());

// The press starts on no widget; dragging onto the button clicks it once over two frames, and
// leaving and coming back clicks again, giving blue.
TEST_F(ButtonsTest, PressDraggedInClicksOnEntryAndAgainOnReentry) {
  pressAt(370, 60);  // outside every widget
  moveTo(340, 120);
  frame();
  frame();
  EXPECT_EQ(stepButton(0).color(), Green);
  moveTo(370, 120);
  frame();
  moveTo(340, 120);
  frame();
  EXPECT_EQ(stepButton(0).color(), Blue);
}

// While the cursor cannot be read the button keeps its last hover state and registers no press;
// once it is readable again the held button clicks, turning red to green.
TEST_F(ButtonsTest, UnreadableCursorLeavesTheButtonAsItWas) {
  moveTo(340, 120);
  frame();
  ASSERT_TRUE(stepButton(0).hovered);
  desk.mouseReadable = false;
  desk.leftDown = true;
  frame();
  EXPECT_TRUE(stepButton(0).hovered);
  EXPECT_FALSE(stepButton(0).pressed);
  EXPECT_EQ(stepButton(0).color(), Red);
  desk.mouseReadable = true;
  frame();
  EXPECT_EQ(stepButton(0).color(), Green);
}

// The point (340, 160) is the third button (y 150-169); four clicks run blue through the whole
// cycle and back to blue, while the other steps stay as they were.
TEST_F(ButtonsTest, ClicksCycleTheColourAndTheStepColourFollows) {
  std::vector<CellCode> buttonColors;
  std::vector<CellCode> stepColors;
  for (int i = 0; i < 4; ++i) {
    clickAt(340, 160);  // the third button: blue at start
    buttonColors.push_back(stepButton(2).color());
    stepColors.push_back(stepColor(2));
  }
  EXPECT_EQ(buttonColors, (std::vector<CellCode>{Yellow, Red, Green, Blue}));
  EXPECT_EQ(stepColors, buttonColors);
  EXPECT_EQ(stepColor(1), Green) << "neighbours untouched";
  EXPECT_EQ(stepColor(3), Yellow);
}

// Buttons stack down from y 110 at 20 pixels each, so button 7 sits at y 250, and colours repeat
// every four, so button 5 gets code 2 like button 1.
TEST_F(ButtonsTest, RebuildForEightMakesAColumnOfRepeatingColours) {
  rebuildFor(8);
  ASSERT_EQ(appState().ui.colorStepButtons.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const StepColorButton& button = stepButton(i);
    EXPECT_EQ(button.x, 330);
    EXPECT_EQ(button.y, 110 + 20 * i);
    EXPECT_EQ(button.width, 20);
    EXPECT_EQ(button.height, 20);
    EXPECT_EQ(button.color(), i % 4 + 1);
    EXPECT_EQ(button.stepIndex, i);
    EXPECT_EQ(stepColor(i), i % 4 + 1);
  }
}

// After clicks on steps 1 and 4, rebuilding for three resets steps 1 to 3 to their starting
// colours but leaves step 4 at the red its click gave it.
TEST_F(ButtonsTest, RebuildResetsOnlyTheStepsItMakes) {
  clickAt(340, 120);  // step 1: red -> green
  clickAt(340, 180);  // step 4: yellow -> red
  rebuildFor(3);
  EXPECT_EQ(appState().ui.colorStepButtons.size(), 3u);
  EXPECT_EQ(stepColor(0), Red);
  EXPECT_EQ(stepColor(1), Green);
  EXPECT_EQ(stepColor(2), Blue);
  EXPECT_EQ(stepColor(3), Red) << "the clicked colour beyond the new count stays";
}

// With no buttons the clicked green of step 1 stays, and a second click at the same spot finds
// nothing to cycle.
TEST_F(ButtonsTest, RebuildForZeroLeavesNoButtonsAndTheColoursAlone) {
  clickAt(340, 120);
  rebuildFor(0);
  EXPECT_TRUE(appState().ui.colorStepButtons.empty());
  EXPECT_EQ(stepColor(0), Green);
  clickAt(340, 120);  // nothing left to click
  EXPECT_EQ(stepColor(0), Green);
}

TEST_F(ButtonsTest, StepButtonShowsItsPieceOnGreyAndRedrawsAfterAClick) {
  const UiState& state = appState().ui;
  // Each reference is the 20x20 piece image over the 0x888888 grey background that the button is
  // expected to draw.
  const std::vector<kit::Color> red = referencePiece(state.images.red, 20, 20, 0x888888);
  const std::vector<kit::Color> green = referencePiece(state.images.green, 20, 20, 0x888888);
  const std::vector<kit::Color> yellow = referencePiece(state.images.yellow, 20, 20, 0x888888);
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_EQ(pixelsOf(330, 110, 350, 130), red);
  EXPECT_EQ(pixelsOf(330, 170, 350, 190), yellow);
  // The four starting buttons end at y 189, so the strip below stays black.
  EXPECT_TRUE(allPixels(330, 190, 350, 200, 0)) << "no fifth button";
  clickAt(340, 120);
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_EQ(pixelsOf(330, 110, 350, 130), green);
}

TEST_F(ButtonsTest, StepButtonWithAMissingImageIsAGreySquare) {
  // With its image invalid the first button draws only its grey background.
  appState().ui.images.red = kit::InvalidImage;
  kit::clearScreen();
  drawFrame(appState().ui);
  EXPECT_TRUE(allPixels(330, 110, 350, 130, 0x888888));
}

}  // namespace
