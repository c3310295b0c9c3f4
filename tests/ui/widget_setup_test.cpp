// The widgets as the program starts, and their shutdown.

#include "ui/widget_setup.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/application.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame_drawing.h"

namespace {

using WidgetSetupTest = WidgetTest;

TEST_F(WidgetSetupTest, StartsWithFourRedGreenBlueYellowStepsAndThreePairs) {
  const UiState& state = appState().ui;
  EXPECT_EQ(state.chainGenerator.chainCount, 4);
  EXPECT_EQ(state.chainGenerator.stepColors[0], Red);
  EXPECT_EQ(state.chainGenerator.stepColors[1], Green);
  EXPECT_EQ(state.chainGenerator.stepColors[2], Blue);
  EXPECT_EQ(state.chainGenerator.stepColors[3], Yellow);
  EXPECT_EQ(state.chainGenerator.stepColors[4], Red) << "untouched entries keep their value";
  EXPECT_EQ(state.turnNum, 3);
  ASSERT_EQ(state.colorStepButtons.size(), 4u);
  ASSERT_TRUE(state.chainNumComboBox && state.turnNumComboBox && state.generateButton);
  EXPECT_EQ(state.chainNumComboBox->selected, 3);
  EXPECT_EQ(state.chainNumComboBox->itemCount, 8);
  EXPECT_EQ(state.chainNumComboBox->items.back(), "8");
  EXPECT_EQ(state.turnNumComboBox->selected, 2);
  EXPECT_EQ(state.turnNumComboBox->itemCount, 4);
  EXPECT_FALSE(state.chainNumComboBox->open);
  EXPECT_FALSE(state.turnNumComboBox->open);
  EXPECT_TRUE(state.chainFields.empty());
  EXPECT_EQ(state.currentChainIndex, 0);
  EXPECT_EQ(state.currentPuzzleIndex, 0);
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
  EXPECT_TRUE(allPixels(300, 380, 430, 420, 0)) << "no generate button";
  EXPECT_TRUE(allPixels(305, 80, 345, 100, 0)) << "no chain selector";
}

}  // namespace
