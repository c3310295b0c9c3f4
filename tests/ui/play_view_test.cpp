// The play view driven as a player drives it, with a fake clock: opening and leaving it,
// steering and dropping, the chain's steps on screen, the result line, taking back and
// restarting, the answers, and watching a chain field's chain on the generator screen.

#include "ui/play_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "picture/field_drawing.h"
#include "play/chain_timeline.h"
#include "tests/support/captured_output.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame_drawing.h"

namespace {

constexpr kit::Color FieldGrey = 0x888888;
constexpr int Settle = 3000;  // ms, longer than any chain here

// Reds at the bottom of column 1 wait for two more; the green above them then falls next to
// three greens: a red pair stood in column 2 fires two steps.
Field waitingField() {
  return picture({
      "G.....",
      "R.....",
      "RGGG..",
  });
}

// A blue pair to put out of the way, then the red pair; its stored answer makes 2 steps.
Puzzle twoPairPuzzle() {
  Puzzle puzzle;
  puzzle.field = waitingField();
  puzzle.placements = {{2, 2}, {6, 2}};  // lifting order: the last pair first
  puzzle.colors = {{Red, Red}, {Blue, Blue}};
  return puzzle;
}

// The top-left corner of a cell of the large field (32-pixel cells from (40, 40)).
int cellX(int column) {
  return 40 + (column - 1) * 32;
}
int cellY(int row) {
  return 40 + (13 - row) * 32;
}

class PlayViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UiState& state = appState().ui;
    state.puzzles.replace({twoPairPuzzle()});
    showPuzzle(state, twoPairPuzzle());
  }

  // Taps each key of the list in turn; after a Down the clock runs until the field has settled.
  void press(std::initializer_list<int> keys) {
    for (int key : keys) {
      tap(key);
      if (key == kit::key::Down) passTime(Settle);
    }
  }
  void passTime(int milliseconds) {
    desk.now += milliseconds;
    frame();
  }
  static std::vector<kit::Color> screen() {
    kit::clearScreen();
    drawFrame(appState().ui);
    return pixelsOf(0, 0, kit::ScreenWidth, kit::ScreenHeight);
  }
  static std::vector<kit::Color> cellPixels(int column, int row) {
    return pixelsOf(cellX(column), cellY(row), cellX(column) + 32, cellY(row) + 32);
  }
  // Passes when the cell shows the piece over the field grey, drawn with opacity `alpha`, and
  // whitened when `whitened`; the reference is drawn by the kit alone afterwards.
  testing::AssertionResult cellShows(int column, int row, CellCode color, int alpha,
                                     bool whitened) const {
    screen();
    const std::vector<kit::Color> seen = cellPixels(column, row);
    kit::clearScreen();
    kit::drawBox(0, 0, 32, 32, FieldGrey);
    kit::drawFaintImage(0, 0, 32, 32, pieceImage(appState().ui.images, color), alpha);
    if (whitened) kit::drawBlendedBox(0, 0, 32, 32, White, 160);
    const std::vector<kit::Color> expected = pixelsOf(0, 0, 32, 32);
    screen();
    if (seen == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "cell (" << column << ", " << row << ") shows otherwise";
  }
  // The field the answer being played shows just after its last pair landed.
  Field landedLastPair() {
    const int last = static_cast<int>(appState().ui.playView.session.puzzle().pairs.size());
    for (int i = 0; i < 200 && appState().ui.playView.session.pairsPlayed() < last; ++i)
      passTime(50);
    return appState().ui.playView.session.shownField();
  }
  // Passes when [x, x2) x [y, y2) shows only `text` in white, written at (x, y).
  testing::AssertionResult textShows(int x, int y, const std::string& text, int x2, int y2) const {
    screen();
    const std::vector<kit::Color> seen = pixelsOf(x, y, x2, y2);
    kit::clearScreen();
    kit::drawText(x, y, text, White);
    const std::vector<kit::Color> expected = pixelsOf(x, y, x2, y2);
    screen();
    if (seen == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << x << ", " << y << ") does not show " << text;
  }
};

struct OutcomeCase {
  std::string name;
  std::vector<int> keys;
  std::string line;
};

class PlayOutcomeTest : public PlayViewTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(PlayOutcomeTest, TheLastPairsTurnPrintsTheResult) {
  using namespace kit::key;
  CapturedOutput output;
  tap(Enter);
  ASSERT_TRUE(playViewShown(appState().ui.screen));
  for (int key : GetParam().keys) press({key});
  EXPECT_EQ(output.text(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    TwoPairs, PlayOutcomeTest,
    testing::Values(OutcomeCase{"AnswerClears",
                                {kit::key::Right, kit::key::Right, kit::key::Right, kit::key::Down,
                                 kit::key::Left, kit::key::Down},
                                ">クリア 2連鎖\n"},
                    OutcomeCase{"LaidAcrossClears",
                                {kit::key::Right, kit::key::Right, kit::key::Right, kit::key::Down,
                                 kit::key::Left, kit::key::X, kit::key::Down},
                                ">クリア 2連鎖\n"},
                    OutcomeCase{"OtherColumnFails",
                                {kit::key::Right, kit::key::Right, kit::key::Right, kit::key::Down,
                                 kit::key::Down},
                                ">失敗 0連鎖\n"},
                    OutcomeCase{"RedOnTopOfTheRedsFails",
                                {kit::key::Right, kit::key::Right, kit::key::Right, kit::key::Down,
                                 kit::key::Left, kit::key::Left, kit::key::Down},
                                ">失敗 0連鎖\n"}),
    CaseName{});

TEST_F(PlayViewTest, TurnsAtBothWallsPushThePairInward) {
  using namespace kit::key;
  tap(Enter);
  press({Right, Right, Right, Right, X});
  EXPECT_EQ(appState().ui.playView.session.currentPair(), (FallingPair{5, SecondRight}));
  press({Left, Left, Left, Left, Left, Left, X, X});
  EXPECT_EQ(appState().ui.playView.session.currentPair(), (FallingPair{2, SecondLeft}));
}

TEST_F(PlayViewTest, TheGhostIsAFaintPairWhereItWillLand) {
  using namespace kit::key;
  tap(Enter);
  screen();
  // The blue pair from column 3 lands on the green of row 1.
  EXPECT_TRUE(cellShows(3, 2, Blue, 90, false));
  EXPECT_TRUE(cellShows(3, 3, Blue, 90, false));
  EXPECT_TRUE(allPixels(cellX(3), cellY(4), cellX(3) + 32, cellY(4) + 32, FieldGrey));
  press({Left, X});
  screen();
  EXPECT_TRUE(cellShows(2, 2, Blue, 90, false));
  EXPECT_TRUE(cellShows(3, 2, Blue, 90, false));
  EXPECT_TRUE(allPixels(cellX(2), cellY(3), cellX(2) + 32, cellY(3) + 32, FieldGrey));
}

TEST_F(PlayViewTest, TheChainsStepsShowAtTheirTimes) {
  using namespace kit::key;
  tap(Enter);
  press({Right, Right, Right, Down, Left});
  tap(Down);
  const int dropped = desk.now;
  const auto at = [&](int elapsed) {
    desk.now = dropped + elapsed;
    frame();
    screen();
  };
  at(LandedMilliseconds - 1);
  EXPECT_TRUE(cellShows(2, 3, Red, 255, false)) << "landed, not yet flashing";
  EXPECT_TRUE(textShows(260, 160, "0連鎖", 330, 180));
  at(LandedMilliseconds);
  EXPECT_TRUE(cellShows(2, 3, Red, 255, true)) << "the reds flash";
  EXPECT_TRUE(cellShows(1, 1, Red, 255, true));
  EXPECT_TRUE(cellShows(1, 3, Green, 255, false)) << "the green waits";
  EXPECT_TRUE(textShows(260, 160, "1連鎖", 330, 180));
  at(LandedMilliseconds + FlashMilliseconds);
  EXPECT_TRUE(allPixels(cellX(1), cellY(1), cellX(1) + 32, cellY(1) + 32, FieldGrey));
  EXPECT_TRUE(cellShows(1, 3, Green, 255, false)) << "vanished, not yet fallen";
  at(LandedMilliseconds + FlashMilliseconds + VanishedMilliseconds);
  EXPECT_TRUE(cellShows(1, 1, Green, 255, false)) << "the green has fallen";
  at(LandedMilliseconds + StepMilliseconds);
  EXPECT_TRUE(cellShows(1, 1, Green, 255, true)) << "the greens flash";
  EXPECT_TRUE(textShows(260, 160, "2連鎖", 330, 180));
  CapturedOutput output;
  at(LandedMilliseconds + 2 * StepMilliseconds - 1);
  EXPECT_EQ(output.text(), "");
  at(LandedMilliseconds + 2 * StepMilliseconds);
  EXPECT_EQ(output.text(), ">クリア 2連鎖\n");
}

TEST_F(PlayViewTest, KeysWaitWhileTheChainRuns) {
  using namespace kit::key;
  tap(Enter);
  press({Right, Right, Right, Down, Left});
  tap(Down);
  for (int key : {Right, X, Backspace, Down}) tap(key);
  EXPECT_EQ(appState().ui.playView.session.pairsPlayed(), 2);
  EXPECT_FALSE(appState().ui.playView.session.settled());
}

TEST_F(PlayViewTest, BackspaceTakesBackAndRStartsAgain) {
  using namespace kit::key;
  tap(Enter);
  const std::vector<kit::Color> atStart = screen();
  press({Right, Right, Right, Down});
  const std::vector<kit::Color> afterBlue = screen();
  press({Down});
  ASSERT_EQ(appState().ui.playView.session.result(), PlayResult::Failed);
  press({Backspace});
  EXPECT_EQ(screen(), afterBlue);
  CapturedOutput output;
  press({Left, Down});
  EXPECT_EQ(output.text(), ">クリア 2連鎖\n");
  press({R});
  EXPECT_EQ(screen(), atStart);
  press({Backspace});
  EXPECT_EQ(screen(), atStart) << "nothing to take back";
}

TEST_F(PlayViewTest, AnswersArePlayedOneAfterTheOther) {
  using namespace kit::key;
  tap(Enter);
  CapturedOutput output;
  tap(A);
  const Field first = landedLastPair();
  passTime(Settle);
  EXPECT_EQ(output.text(), ">クリア 2連鎖\n");
  tap(A);
  EXPECT_NE(landedLastPair(), first) << "the next answer is another one";
  passTime(Settle);
  EXPECT_EQ(output.text(), ">クリア 2連鎖\n>クリア 2連鎖\n");
}

// Enter before any puzzle was made: the play view stays closed, the console says so, and the
// generator screen below the message line at the top is as it was.
TEST_F(PlayViewTest, EnterWithoutAPuzzleKeepsTheGeneratorScreen) {
  appState().ui.puzzles = {};
  appState().ui.display = OnDisplay{};
  frame();
  const std::vector<kit::Color> before = screen();
  CapturedOutput output;
  tap(kit::key::Enter);
  EXPECT_FALSE(playViewShown(appState().ui.screen));
  EXPECT_EQ(output.text(), ">問題なし\n");
  const std::vector<kit::Color> after = screen();
  const std::ptrdiff_t belowMessage = std::ptrdiff_t{kit::ScreenWidth} * 40;
  EXPECT_TRUE(std::equal(after.begin() + belowMessage, after.end(), before.begin() + belowMessage));
}

TEST_F(PlayViewTest, EscapeLeavesTheGeneratorScreenAsItWas) {
  using namespace kit::key;
  UiState& state = appState().ui;
  state.chainFields.replace({picture({"R....."}), waitingField()});
  showChainFieldAt(state, 1);
  Puzzle other = twoPairPuzzle();
  other.colors = {{Green, Green}, {Yellow, Yellow}};
  state.puzzles.replace({other, twoPairPuzzle()});
  showPuzzleAt(state, PuzzleList::Made, 1);
  frame();  // the generator screen as a frame leaves it, its answer count included
  const std::vector<kit::Color> before = screen();
  const std::vector<Field> chainFields = state.chainFields.items;
  const std::vector<Puzzle> puzzles = state.puzzles.items;

  CapturedOutput output;
  tap(Enter);
  EXPECT_NE(screen(), before);
  press({Right, Right, Right, Down, N, P, C, T, Left, Down, Space});
  tap(Escape);

  EXPECT_FALSE(playViewShown(state.screen));
  EXPECT_EQ(state.chainFields.items, chainFields);
  EXPECT_EQ(state.puzzles.items, puzzles);
  EXPECT_EQ(state.display.chainField.index, 1);
  EXPECT_EQ(state.display.puzzle.index, 1);
  EXPECT_EQ(state.display.chainField.field, waitingField());
  EXPECT_EQ(shownPuzzle(state), twoPairPuzzle());
  EXPECT_EQ(screen(), before);
}

TEST_F(PlayViewTest, SpacePlaysTheChainFieldsChainAndLeavesItAsItWas) {
  using namespace kit::key;
  UiState& state = appState().ui;
  showField(state, picture({
                       "GR....",
                       "RR....",
                       "RGGG..",
                   }));
  const Field shown = state.display.chainField.field;
  frame();  // the generator screen as a frame leaves it, its answer count included
  const std::vector<kit::Color> before = screen();
  tap(Space);
  const int started = desk.now;
  desk.now = started + LandedMilliseconds;
  frame();
  screen();
  EXPECT_TRUE(cellShows(1, 1, Red, 255, true));
  EXPECT_TRUE(cellShows(1, 3, Green, 255, false));
  desk.now = started + LandedMilliseconds + StepMilliseconds - FallenMilliseconds;
  frame();
  screen();
  EXPECT_TRUE(cellShows(1, 1, Green, 255, false)) << "the green has fallen";
  desk.now = started + LandedMilliseconds + 2 * StepMilliseconds;
  frame();
  screen();
  EXPECT_TRUE(allPixels(cellX(1), cellY(1), cellX(4), cellY(1) + 32, FieldGrey)) << "all gone";
  passTime(FallenMilliseconds);
  EXPECT_EQ(state.display.chainField.field, shown);
  EXPECT_EQ(screen(), before);
}

TEST_F(PlayViewTest, BrowsingToAnotherChainFieldEndsTheWatching) {
  using namespace kit::key;
  UiState& state = appState().ui;
  state.chainFields.replace({picture({"RRRR.."}), picture({".GGGG."})});
  showChainFieldAt(state, 0);
  tap(Space);
  ASSERT_TRUE(state.chainPlayback.running());
  tap(Right);
  EXPECT_FALSE(state.chainPlayback.running());
  EXPECT_TRUE(cellShows(2, 1, Green, 255, false)) << "the field browsed to, as it is";
  EXPECT_TRUE(allPixels(cellX(1), cellY(1), cellX(1) + 32, cellY(1) + 32, FieldGrey));
}

}  // namespace
