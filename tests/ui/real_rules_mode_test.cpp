// The real-rules mode as a user meets it: key G switches it, a label at the top right says it is
// on, and the next search and puzzle generation follow the real rules.

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "field/field_text.h"
#include "puzzlegen/real_rule_puzzles.h"
#include "tests/support/screen_pixels.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame_drawing.h"

namespace {

class RealRulesModeTest : public WidgetTest {
 protected:
  // Picks five chain steps in the selector: long chains often reach the top rows.
  void chooseFiveSteps() {
    clickAt(320, 90);
    clickAt(320, 101 + 20 * 4 + 10);
    ASSERT_EQ(appState().ui.settings.chainLength, 5);
  }
  // The lit pixels of the label's corner on a freshly drawn screen.
  static int cornerLitPixels() {
    kit::clearScreen();
    drawFrame(appState().ui);
    return litPixels(480, 0, 640, 40);
  }
};

TEST_F(RealRulesModeTest, OffAtStartAndEachPressOfGSwitchesIt) {
  EXPECT_FALSE(appState().ui.settings.realRules);
  EXPECT_EQ(cornerLitPixels(), 0);
  tap(kit::key::G);
  EXPECT_TRUE(appState().ui.settings.realRules);
  EXPECT_GT(cornerLitPixels(), 20);
  tap(kit::key::G);
  EXPECT_FALSE(appState().ui.settings.realRules);
  EXPECT_EQ(cornerLitPixels(), 0);
}

TEST_F(RealRulesModeTest, SearchAndPuzzlesFollowTheRealRulesWhileOn) {
  chooseFiveSteps();
  tap(kit::key::G);
  tapAndFinish(kit::key::C);
  const UiState& state = appState().ui;
  EXPECT_TRUE(state.settings.realRules);
  ASSERT_FALSE(state.chainFields.items.empty());
  for (const Field& field : state.chainFields.items) {
    EXPECT_EQ(field.cellAt(3, 12), Empty) << fieldText(field);
    for (int column = 1; column <= FieldColumns; ++column) {
      EXPECT_EQ(field.cellAt(column, 13), Empty) << fieldText(field);
    }
  }
  tap(kit::key::T);
  EXPECT_TRUE(state.display.puzzle.realRules);
  ASSERT_FALSE(state.puzzles.items.empty());
  for (const Puzzle& puzzle : state.puzzles.items) {
    EXPECT_TRUE(answerObeysRealRules(puzzle)) << fieldText(puzzle.field);
  }
}

TEST_F(RealRulesModeTest, SwitchedOffTheSearchIsTodaysAgain) {
  chooseFiveSteps();
  appState().ui.random.reseed(7u);
  tapAndFinish(kit::key::C);
  const std::vector<Field> today = appState().ui.chainFields.items;
  tap(kit::key::G);
  tap(kit::key::G);
  appState().ui.random.reseed(7u);
  tapAndFinish(kit::key::C);
  EXPECT_FALSE(appState().ui.settings.realRules);
  EXPECT_TRUE(appState().ui.chainFields.items == today);
}

}  // namespace
