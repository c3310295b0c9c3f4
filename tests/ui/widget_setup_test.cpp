// The widgets as the program starts, and their shutdown.

#include "ui/widget_setup.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "app/app_state.h"
#include "app/application.h"
#include "tests/support/sample_fields.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame_drawing.h"

namespace {

using WidgetSetupTest = WidgetTest;

// A selector head as it looks closed and not hovered, showing `text`.
std::vector<kit::Color> closedHead(int x, int y, const char* text) {
  // Draws the grey box and black digit that a closed, unhovered head shows at (x, y), then keeps
  // only the pixels from x+1..x+22 by y+1..y+19, the part holding the digit. For the chain head at
  // (305, 80) that is 306..327 by 81..99, the window read back below. The screen is cleared again
  // afterwards, so the frame drawn next starts black.
  kit::clearScreen();
  kit::drawBox(x + 1, y + 1, x + 40, y + 20, 0xAAAAAA);
  kit::drawText(x + 5, y + 2, text, 0x000000);
  std::vector<kit::Color> pixels = pixelsOf(x + 1, y + 1, x + 22, y + 19);
  kit::clearScreen();
  return pixels;
}

// What the window shows before any input, and what the first commands make of it.
TEST_F(WidgetSetupTest, StartsWithFourRedGreenBlueYellowStepsAndThreePairs) {
  const UiState& state = appState().ui;
  // These references are built before drawFrame because closedHead clears the screen, which would
  // wipe the frame.
  const std::vector<kit::Color> chainHead = closedHead(305, 80, "4");
  const std::vector<kit::Color> turnHead = closedHead(305, 280, "3");
  std::vector<std::vector<kit::Color>> steps;
  for (kit::ImageHandle image :
       {state.images.red, state.images.green, state.images.blue, state.images.yellow}) {
    steps.push_back(referencePiece(image, 20, 20, 0x888888));
  }
  kit::clearScreen();
  drawFrame(state);
  EXPECT_EQ(pixelsOf(306, 81, 327, 99), chainHead) << "the chain selector reads 4";
  EXPECT_EQ(pixelsOf(306, 281, 327, 299), turnHead) << "the turn selector reads 3";
  for (int i = 0; i < 4; ++i) {
    // Each step button is read 20 pixels below the previous one: the first at 110..130, the fourth
    // at 170..190.
    EXPECT_EQ(pixelsOf(330, 110 + 20 * i, 350, 130 + 20 * i), steps[static_cast<size_t>(i)])
        << "step button " << i + 1;
  }
  // Below the fourth button, 190..270 must stay black.
  EXPECT_TRUE(allPixels(300, 190, 350, 270, 0)) << "no fifth step, number or button";

  // Puzzles made at start have three pairs.
  showField(appState().ui, chainFields(1u, "RGBY").at(0));
  // T makes puzzles from the pasted field with the start-up pair count.
  tap(kit::key::T);
  ASSERT_FALSE(state.puzzles.items.empty());
  EXPECT_EQ(shownPuzzle(state).colors.size(), 3u);
}

TEST_F(WidgetSetupTest, ShutdownDestroysEveryWidgetAndTheScreenStillDraws) {
  shutdownWidgets(appState().ui);
  const UiState& state = appState().ui;
  EXPECT_TRUE(state.colorStepButtons.empty());
  EXPECT_FALSE(state.chainNumComboBox);
  EXPECT_FALSE(state.turnNumComboBox);
  EXPECT_FALSE(state.generateButton);
  kit::clearScreen();
  drawFrame(appState().ui);
  // Drawing still runs after shutdown and leaves the generate button's and the chain selector's
  // areas black.
  EXPECT_TRUE(allPixels(300, 380, 430, 420, 0)) << "no generate button";
  EXPECT_TRUE(allPixels(305, 80, 345, 100, 0)) << "no chain selector";
}

}  // namespace
