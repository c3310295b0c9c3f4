// The command keys and the generate button, driven through the kit hooks as a user would drive
// them: searching, generating, browsing both lists, printing and opening the links.

#include "ui/commands.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "export/links.h"
#include "rules/vanishing.h"
#include "tests/support/captured_output.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_test_support.h"
#include "ui/background_work.h"

namespace {

class CommandsTest : public WidgetTest {
 protected:
  // Picks a chain count in its selector (away from the colour-step buttons).
  void chooseChainCount(int count) {
    clickAt(320, 90);
    clickAt(320, 101 + 20 * (count - 1) + 10);
    ASSERT_EQ(appState().ui.settings.chainLength, count);
  }
  void chooseTurnCount(int count) {
    clickAt(320, 290);
    clickAt(320, 301 + 20 * (count - 1) + 10);
    ASSERT_EQ(appState().ui.settings.pairs, count);
  }
  // Clicks the generate button and lets its search end.
  void clickGenerate() {
    clickAt(350, 400);
    finishWork();
  }

  // Holds the keys down together for one frame, then lets go for one.
  void tapTogether(std::initializer_list<int> keys) {
    for (int key : keys) desk.keys[key] = 1;
    frame();
    for (int key : keys) desk.keys[key] = 0;
    frame();
  }

  // Three distinct chain fields on the list, the first on display.
  static void giveThreeChainFields() {
    UiState& state = appState().ui;
    state.chainFields.replace({picture({"R....."}), picture({"G....."}), picture({"B....."})});
    showChainFieldAt(state, 0);
  }
  // Three distinct puzzles on the list, the first on display.
  static void giveThreePuzzles() {
    UiState& state = appState().ui;
    std::vector<Puzzle> puzzles;
    for (CellCode color : {Red, Green, Blue}) {
      Puzzle puzzle;
      puzzle.field = picture({"Y....."});
      puzzle.placements = {{1, 0}};
      puzzle.colors = {{color, color}};
      puzzles.push_back(puzzle);
    }
    state.puzzles.replace(puzzles);
    showPuzzleAt(state, PuzzleList::Made, 0);
  }
};

TEST_F(CommandsTest, ChainSearchFillsTheListAndShowsItsFirstField) {
  chooseChainCount(2);
  clickAt(340, 140);  // step 2: green -> blue
  tap(kit::key::C);
  finishWork();
  const UiState& state = appState().ui;
  ASSERT_FALSE(state.chainFields.items.empty());
  EXPECT_LE(state.chainFields.items.size(), 100u);
  EXPECT_EQ(state.display.chainField.field, state.chainFields.items[0]);
  EXPECT_EQ(state.display.chainField.index, 0);
  // The field on display fires the chain the buttons show: red, then blue.
  Field played = state.display.chainField.field;
  const std::vector<VanishStep> steps = fireChain(played);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].groups.at(0).color, Red);
  EXPECT_EQ(steps[1].groups.at(0).color, Blue);
  EXPECT_NE(searchLines.str().find(">探索開始"), std::string::npos);
}

TEST_F(CommandsTest, PuzzleGenerationBeforeAnySearchFindsNothing) {
  tap(kit::key::T);
  const UiState& state = appState().ui;
  EXPECT_EQ(state.settings.pairs, 3);
  EXPECT_TRUE(state.puzzles.items.empty());
  EXPECT_FALSE(state.display.puzzle.shown());
  EXPECT_EQ(state.screenMessage.text, "問題を作れません: 先にCで連鎖を探してください");
}

TEST_F(CommandsTest, PuzzleGenerationShowsTheFirstPuzzleOfTheFieldOnDisplay) {
  chooseChainCount(2);
  chooseTurnCount(2);
  tap(kit::key::C);
  finishWork();
  tap(kit::key::Right);
  tap(kit::key::T);
  const UiState& state = appState().ui;
  EXPECT_EQ(state.display.puzzle.madeFrom.field, state.chainFields.items[1]);
  EXPECT_EQ(state.settings.pairs, 2);
  ASSERT_FALSE(state.puzzles.items.empty());
  EXPECT_EQ(shownPuzzle(state), state.puzzles.items[0]);
  EXPECT_EQ(shownPuzzle(state).colors.size(), 2u);
  EXPECT_EQ(state.display.puzzle.index, 0);
}

TEST_F(CommandsTest, GenerateButtonSearchesGeneratesAndOpensThePuzzleLink) {
  chooseChainCount(2);
  clickGenerate();
  const UiState& state = appState().ui;
  ASSERT_FALSE(state.chainFields.items.empty());
  EXPECT_EQ(state.display.puzzle.madeFrom.field, state.chainFields.items[0]);
  ASSERT_FALSE(state.puzzles.items.empty());
  EXPECT_EQ(shownPuzzle(state), state.puzzles.items[0]);
  EXPECT_EQ(desk.openedLinks, std::vector<std::string>{buildPuzzleLink(shownPuzzle(state))});
}

TEST_F(CommandsTest, GenerateButtonWhenNothingIsFoundOpensNoLink) {
  chooseChainCount(2);
  clickAt(340, 120);  // steps green, green: no such chain exists
  clickGenerate();
  const UiState& state = appState().ui;
  EXPECT_TRUE(state.chainFields.items.empty());
  EXPECT_TRUE(state.puzzles.items.empty());
  EXPECT_FALSE(state.display.puzzle.shown());
  EXPECT_TRUE(desk.openedLinks.empty());
}

TEST_F(CommandsTest, LinksKeyPrintsChainThenPuzzleLinkOpensAndCopiesOnlyThePuzzleLink) {
  UiState& state = appState().ui;
  showField(state, picture({"RRGGBB"}));
  state.display.puzzle.puzzle.field = picture({"YY...."});
  state.display.puzzle.puzzle.placements = {{3, 0}};
  state.display.puzzle.puzzle.colors = {{Red, Green}};
  CapturedOutput output;
  tap(kit::key::U);
  EXPECT_EQ(output.text(), buildChainLink(state.display.chainField.field) + "\n" +
                               buildPuzzleLink(shownPuzzle(state)) + "\n");
  EXPECT_EQ(desk.openedLinks, std::vector<std::string>{buildPuzzleLink(shownPuzzle(state))});
  EXPECT_EQ(desk.copiedTexts, std::vector<std::string>{buildPuzzleLink(shownPuzzle(state))});
}

struct BrowseCase {
  int key;
  int presses;
  std::vector<int> indexes;  // the index shown after each press
};

// "Right4Times" for four taps of the right arrow.
std::string browseName(const testing::TestParamInfo<BrowseCase>& info) {
  const char* key = info.param.key == kit::key::Right  ? "Right"
                    : info.param.key == kit::key::Left ? "Left"
                    : info.param.key == kit::key::N    ? "N"
                                                       : "P";
  return key + std::to_string(info.param.presses) + "Times";
}

class ChainBrowseTest : public CommandsTest, public testing::WithParamInterface<BrowseCase> {};

TEST_P(ChainBrowseTest, ArrowsStepThroughTheChainFieldsWithoutWrapping) {
  const BrowseCase& browse = GetParam();
  giveThreeChainFields();
  if (browse.key == kit::key::Left) {
    showChainFieldAt(appState().ui, 2);
  }
  std::vector<int> seen;
  for (int i = 0; i < browse.presses; ++i) {
    tap(browse.key);
    seen.push_back(appState().ui.display.chainField.index);
    EXPECT_EQ(appState().ui.display.chainField.field, appState().ui.chainFields.items[seen.back()]);
  }
  EXPECT_EQ(seen, browse.indexes);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChainBrowseTest,
                         testing::Values(BrowseCase{kit::key::Right, 4, {1, 2, 2, 2}},
                                         BrowseCase{kit::key::Left, 3, {1, 0, 0}}),
                         browseName);

class PuzzleBrowseTest : public CommandsTest, public testing::WithParamInterface<BrowseCase> {};

TEST_P(PuzzleBrowseTest, NAndPStepThroughThePuzzlesWithoutWrapping) {
  const BrowseCase& browse = GetParam();
  giveThreePuzzles();
  if (browse.key == kit::key::P) {
    showPuzzleAt(appState().ui, PuzzleList::Made, 2);
  }
  std::vector<int> seen;
  for (int i = 0; i < browse.presses; ++i) {
    tap(browse.key);
    seen.push_back(appState().ui.display.puzzle.index);
    EXPECT_EQ(shownPuzzle(appState().ui), appState().ui.puzzles.items[seen.back()]);
  }
  EXPECT_EQ(seen, browse.indexes);
}

INSTANTIATE_TEST_SUITE_P(Keys, PuzzleBrowseTest,
                         testing::Values(BrowseCase{kit::key::N, 3, {1, 2, 2}},
                                         BrowseCase{kit::key::P, 3, {1, 0, 0}}),
                         browseName);

TEST_F(CommandsTest, HoldingNStepsOnePuzzleOnly) {
  giveThreePuzzles();
  desk.keys[kit::key::N] = 1;
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(appState().ui.display.puzzle.index, 1);
}

TEST_F(CommandsTest, BrowsingWithEmptyListsChangesNothing) {
  for (int key : {kit::key::N, kit::key::P, kit::key::Right, kit::key::Left}) tap(key);
  const UiState& state = appState().ui;
  EXPECT_EQ(state.display.puzzle.source, Source::Nothing);
  EXPECT_EQ(state.display.chainField.source, Source::Nothing);
  EXPECT_EQ(shownPuzzle(state), Puzzle{});
  EXPECT_EQ(state.display.chainField.field, Field{});
}

TEST_F(CommandsTest, BrowsingChainFieldsLeavesThePuzzlesAlone) {
  giveThreeChainFields();
  giveThreePuzzles();
  showPuzzleAt(appState().ui, PuzzleList::Made, 1);
  tap(kit::key::Right);
  EXPECT_EQ(appState().ui.display.puzzle.index, 1);
  EXPECT_EQ(shownPuzzle(appState().ui), appState().ui.puzzles.items[1]);
  EXPECT_EQ(appState().ui.puzzles.items.size(), 3u);
}

struct BothArrowsCase {
  int startIndex;
  int endIndex;
};

class BothArrowsTest : public CommandsTest, public testing::WithParamInterface<BothArrowsCase> {};

TEST_P(BothArrowsTest, RightRunsBeforeLeftInTheSameFrame) {
  giveThreeChainFields();
  UiState& state = appState().ui;
  showChainFieldAt(state, GetParam().startIndex);
  tapTogether({kit::key::Right, kit::key::Left});
  EXPECT_EQ(state.display.chainField.index, GetParam().endIndex);
  EXPECT_EQ(state.display.chainField.field, state.chainFields.items[GetParam().endIndex]);
}

INSTANTIATE_TEST_SUITE_P(Ends, BothArrowsTest,
                         testing::Values(BothArrowsCase{0, 0}, BothArrowsCase{1, 1},
                                         BothArrowsCase{2, 1}),
                         [](const testing::TestParamInfo<BothArrowsCase>& info) {
                           return numberName("From", info.param.startIndex);
                         });

// C starts the search on the worker; the keys after it in the same frame see the state from
// before: T (which would draw from the random source) does nothing, U prints what was shown.
TEST_F(CommandsTest, GenerationInTheFrameThatStartsASearchDoesNothing) {
  chooseChainCount(2);
  tapTogether({kit::key::C, kit::key::T});
  finishWork();
  const UiState& state = appState().ui;
  ASSERT_FALSE(state.chainFields.items.empty());
  EXPECT_TRUE(state.puzzles.items.empty());
  EXPECT_EQ(shownPuzzle(state), Puzzle{});
}

// U runs before T: with no puzzle made yet it prints the chain field's link alone, opens
// nothing and says that there is no puzzle; then T makes the puzzles.
TEST_F(CommandsTest, LinksAndGenerationInOneFrameShowThePuzzleFromBefore) {
  chooseChainCount(2);
  tap(kit::key::C);
  finishWork();
  ASSERT_FALSE(appState().ui.display.puzzle.shown());
  CapturedOutput output;
  tapTogether({kit::key::U, kit::key::T});
  EXPECT_TRUE(appState().ui.display.puzzle.shown()) << "T made new puzzles";
  EXPECT_EQ(output.text(), buildChainLink(shownChainField(appState().ui)) + "\n");
  EXPECT_TRUE(desk.openedLinks.empty());
  EXPECT_TRUE(desk.copiedTexts.empty());
}

// With nothing on display U prints and opens nothing, and says so on the screen.
TEST_F(CommandsTest, LinksInTheFrameThatStartsASearchPrintNothingWithNothingShown) {
  chooseChainCount(2);
  CapturedOutput output;
  tapTogether({kit::key::C, kit::key::U});
  EXPECT_EQ(output.text().find("http"), std::string::npos) << output.text();
  EXPECT_TRUE(desk.openedLinks.empty());
  EXPECT_EQ(appState().ui.screenMessage.text, "リンク: 表示中の連鎖も問題もありません");
  finishWork();
  ASSERT_FALSE(appState().ui.chainFields.items.empty());
  EXPECT_NE(appState().ui.display.chainField.field, Field{});
}

// The click starts the search; N in the same frame browses the list from before (empty), and
// once the search has ended the generation's first puzzle is on display.
TEST_F(CommandsTest, ClickAndKeyInOneFrameRunTheClickFirst) {
  chooseChainCount(2);
  moveTo(350, 400);
  desk.leftDown = true;
  desk.keys[kit::key::N] = 1;
  frame();
  EXPECT_TRUE(workRunning(appState().ui));
  desk.leftDown = false;
  desk.keys[kit::key::N] = 0;
  finishWork();
  const UiState& state = appState().ui;
  ASSERT_GT(state.puzzles.items.size(), 1u);
  EXPECT_EQ(state.display.puzzle.index, 0);
  EXPECT_EQ(shownPuzzle(state), state.puzzles.items[0]);
}

TEST_F(CommandsTest, SearchThatFindsNothingKeepsTheListTheArrowsBrowse) {
  chooseChainCount(2);
  tap(kit::key::C);
  finishWork();
  const std::vector<Field> found = appState().ui.chainFields.items;
  ASSERT_GT(found.size(), 1u);
  clickAt(340, 120);  // steps green, green: no such chain exists
  tap(kit::key::C);
  finishWork();
  const UiState& state = appState().ui;
  EXPECT_EQ(state.chainFields.items, found);
  EXPECT_EQ(state.display.chainField.field, found[0]);
  tap(kit::key::Right);
  EXPECT_EQ(state.display.chainField.index, 1);
  EXPECT_EQ(state.display.chainField.field, found[1]);
}

// Browsing to puzzle 5, then a generation that finds nothing (4-piece chain fields give no
// 3-pair puzzle): a refused generation leaves the list, the puzzle and the counter as they were.
TEST_F(CommandsTest, AGenerationThatFoundNothingLeavesTheListAndTheCounter) {
  chooseChainCount(2);
  clickGenerate();
  const std::vector<Puzzle> made = appState().ui.puzzles.items;
  ASSERT_GE(made.size(), 6u);
  for (int i = 0; i < 5; ++i) tap(kit::key::N);
  ASSERT_EQ(appState().ui.display.puzzle.index, 5);
  const std::string counter = puzzleCounter(appState().ui);
  ASSERT_EQ(counter, "5/" + std::to_string(made.size()));
  chooseChainCount(1);
  clickGenerate();
  const UiState& state = appState().ui;
  ASSERT_FALSE(state.chainFields.items.empty());
  EXPECT_EQ(state.puzzles.items, made);
  EXPECT_EQ(shownPuzzle(state), made[5]);
  EXPECT_EQ(puzzleCounter(state), counter);
  for (const auto& [key, index] : {std::pair{kit::key::P, 4}, {kit::key::N, 5}}) {
    tap(key);
    EXPECT_EQ(state.display.puzzle.index, index);
    EXPECT_EQ(shownPuzzle(state), made[static_cast<std::size_t>(index)]);
  }
  chooseTurnCount(1);
  tap(kit::key::T);
  ASSERT_FALSE(state.puzzles.items.empty());
  EXPECT_EQ(state.display.puzzle.index, 0);
  EXPECT_EQ(shownPuzzle(state), state.puzzles.items[0]);
}

}  // namespace
