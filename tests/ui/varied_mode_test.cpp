// The varied mode as a user meets it: key V switches it, a label under the real-rules label says
// it is on and covers nothing else, the next search gives every chain field a chain of its own,
// and the work panel says which start the search is on.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/app_state.h"
#include "field/field_text.h"
#include "tests/support/chain_variety.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/step_colors.h"
#include "tests/ui/ui_test_support.h"
#include "ui/background_work.h"
#include "ui/frame_drawing.h"
#include "ui/main_layout.h"

namespace {

// Where the label stands: from its corner to the right edge, one line of text high.
constexpr int LabelLeft = main_layout::ModeLabelX;
constexpr int LabelTop = main_layout::VariedLabelY;
constexpr int LabelBottom = LabelTop + 18;
// The work panel's first line, right of the search's name, where the start is shown.
constexpr int RoundLeft = main_layout::WorkPanel.x + 80;
constexpr int RoundTop = main_layout::WorkPanel.y + 4;
constexpr int RoundRight = main_layout::WorkPanel.right();
constexpr int RoundBottom = RoundTop + 18;
constexpr kit::Color PanelBlue = 0x202050;

class VariedModeTest : public WidgetTest {
 protected:
  // The whole screen, freshly drawn.
  static std::vector<kit::Color> screen() {
    kit::clearScreen();
    drawFrame(appState().ui);
    return pixelsOf(0, 0, 640, 480);
  }
  // Starts a search as C does and waits for it without running a frame, so that it stays
  // uncollected and the panel still shows.
  void searchAndLeaveThePanelUp() {
    ASSERT_TRUE(startChainSearch(appState().ui));
    ASSERT_TRUE(appState().ui.work.worker->waitUntilDone(std::chrono::seconds(60)));
  }
  // The pixels of the panel's first line, right of the work's name, that show text.
  static int roundTextPixels() {
    screen();
    int text = 0;
    for (const kit::Color pixel : pixelsOf(RoundLeft, RoundTop, RoundRight, RoundBottom))
      text += pixel != PanelBlue ? 1 : 0;
    return text;
  }
};

TEST_F(VariedModeTest, OffAtStartAndEachPressOfVSwitchesIt) {
  EXPECT_FALSE(appState().ui.settings.varied);
  screen();
  EXPECT_EQ(litPixels(LabelLeft, LabelTop, 640, LabelBottom), 0);
  tap(kit::key::V);
  EXPECT_TRUE(appState().ui.settings.varied);
  screen();
  EXPECT_GT(litPixels(LabelLeft, LabelTop, 640, LabelBottom), 20);
  tap(kit::key::V);
  EXPECT_FALSE(appState().ui.settings.varied);
  screen();
  EXPECT_EQ(litPixels(LabelLeft, LabelTop, 640, LabelBottom), 0);
}

TEST_F(VariedModeTest, TheLabelCoversNothingElseOnTheScreen) {
  // Everything the screen can show at once: the real-rules label, chain fields and puzzles, the
  // one-answer mode's mark and answer count.
  // A short chain with one pair, so that the one-answer puzzles are designed in moments.
  setStepColors(appState().ui.settings, "RGB");
  appState().ui.settings.pairs = 1;
  tap(kit::key::G);
  tapAndFinish(kit::key::C);
  tap(kit::key::O);
  if (appState().ui.work.worker->busy()) finishWork();
  ASSERT_TRUE(appState().ui.oneAnswer.on);
  const std::vector<kit::Color> off = screen();
  tap(kit::key::V);
  const std::vector<kit::Color> on = screen();
  int changed = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * 640 + x);
      if (off[at] == on[at]) continue;
      ++changed;
      const bool inLabel = x >= LabelLeft && y >= LabelTop && y < LabelBottom;
      ASSERT_TRUE(inLabel) << "pixel (" << x << ", " << y << ") changed outside the label";
      EXPECT_EQ(off[at], 0u) << "the label covers something at (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT(changed, 20);
}

TEST_F(VariedModeTest, TheNextSearchGivesEveryFieldAChainOfItsOwn) {
  tap(kit::key::V);
  tapAndFinish(kit::key::C);
  const UiState& state = appState().ui;
  EXPECT_TRUE(state.settings.varied);
  ASSERT_EQ(state.chainFields.size(), 100u);
  // Four steps: the fields left after step 2 all differ.
  EXPECT_EQ(distinctLeftAfterStep(state.chainFields.items, 2), 100u);
}

TEST_F(VariedModeTest, SwitchedOffTheSearchIsTodaysAgain) {
  appState().ui.random.reseed(7u);
  tapAndFinish(kit::key::C);
  const std::vector<Field> today = appState().ui.chainFields.items;
  EXPECT_LT(distinctLeftAfterStep(today, 2), 10u);
  tap(kit::key::V);
  tap(kit::key::V);
  appState().ui.random.reseed(7u);
  tapAndFinish(kit::key::C);
  EXPECT_FALSE(appState().ui.settings.varied);
  EXPECT_TRUE(appState().ui.chainFields.items == today);
}

TEST_F(VariedModeTest, ThePanelSaysWhichStartTheSearchIsOn) {
  searchAndLeaveThePanelUp();
  EXPECT_EQ(appState().ui.work.worker->progress().round, 0u);
  EXPECT_EQ(roundTextPixels(), 0) << "the default search";
  finishWork();
  tap(kit::key::V);
  searchAndLeaveThePanelUp();
  EXPECT_GT(appState().ui.work.worker->progress().round, 100u) << "a start per field at least";
  EXPECT_GT(roundTextPixels(), 20);
  finishWork();
}

}  // namespace
