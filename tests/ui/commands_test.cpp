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
    ASSERT_EQ(appState().ui.chainGenerator.chainCount, count);
  }
  void chooseTurnCount(int count) {
    clickAt(320, 290);
    clickAt(320, 301 + 20 * (count - 1) + 10);
    ASSERT_EQ(appState().ui.puzzleGenerator.turnCount, count);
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
    state.chainFields.items = {picture({"R....."}), picture({"G....."}), picture({"B....."})};
    state.chainFields.shown = state.chainFields.items[0];
    state.chainFields.index = 0;
  }
  // Three distinct puzzles on the list, the first on display.
  static void giveThreePuzzles() {
    UiState& state = appState().ui;
    state.puzzles.items.clear();
    for (CellCode color : {Red, Green, Blue}) {
      Puzzle puzzle;
      puzzle.field = picture({"Y....."});
      puzzle.placements = {{1, 0}};
      puzzle.colors = {{color, color}};
      state.puzzles.items.push_back(puzzle);
    }
    state.puzzles.shown = state.puzzles.items[0];
    state.puzzles.index = 0;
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
  EXPECT_EQ(state.chainFields.items, state.chainGenerator.results);
  EXPECT_EQ(state.chainFields.shown, state.chainFields.items[0]);
  EXPECT_EQ(state.chainFields.index, 0);
  // The field on display fires the chain the buttons show: red, then blue.
  Field played = state.chainFields.shown;
  const std::vector<VanishStep> steps = fireChain(played);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].groups.at(0).color, Red);
  EXPECT_EQ(steps[1].groups.at(0).color, Blue);
  EXPECT_NE(searchLines.str().find(">探索開始"), std::string::npos);
}

TEST_F(CommandsTest, PuzzleGenerationBeforeAnySearchFindsNothing) {
  tap(kit::key::T);
  const UiState& state = appState().ui;
  EXPECT_EQ(state.puzzleGenerator.turnCount, 3);
  EXPECT_TRUE(state.puzzleGenerator.puzzles.empty());
  EXPECT_EQ(shownPuzzle(state), Puzzle{});
  EXPECT_EQ(state.puzzles.index, 0);
}

TEST_F(CommandsTest, PuzzleGenerationShowsTheFirstPuzzleOfTheFieldOnDisplay) {
  chooseChainCount(2);
  chooseTurnCount(2);
  tap(kit::key::C);
  finishWork();
  tap(kit::key::Right);
  tap(kit::key::T);
  const UiState& state = appState().ui;
  EXPECT_EQ(state.puzzleGenerator.sourceField, state.chainFields.items[1]);
  EXPECT_EQ(state.puzzleGenerator.turnCount, 2);
  ASSERT_FALSE(state.puzzleGenerator.puzzles.empty());
  EXPECT_EQ(shownPuzzle(state), state.puzzleGenerator.puzzles[0]);
  EXPECT_EQ(shownPuzzle(state).colors.size(), 2u);
  EXPECT_EQ(state.puzzles.index, 0);
}

TEST_F(CommandsTest, GenerateButtonSearchesGeneratesAndOpensThePuzzleLink) {
  chooseChainCount(2);
  clickGenerate();
  const UiState& state = appState().ui;
  ASSERT_FALSE(state.chainFields.items.empty());
  EXPECT_EQ(state.puzzleGenerator.sourceField, state.chainFields.items[0]);
  ASSERT_FALSE(state.puzzleGenerator.puzzles.empty());
  EXPECT_EQ(shownPuzzle(state), state.puzzleGenerator.puzzles[0]);
  EXPECT_EQ(desk.openedLinks, std::vector<std::string>{buildPuzzleLink(shownPuzzle(state))});
}

TEST_F(CommandsTest, GenerateButtonWhenNothingIsFoundStillOpensTheEmptyPuzzlesLink) {
  chooseChainCount(2);
  clickAt(340, 120);  // steps green, green: no such chain exists
  clickGenerate();
  const UiState& state = appState().ui;
  EXPECT_TRUE(state.chainGenerator.results.empty());
  EXPECT_TRUE(state.chainFields.items.empty());
  EXPECT_EQ(state.puzzleGenerator.sourceField, Field{});
  EXPECT_TRUE(state.puzzleGenerator.puzzles.empty());
  EXPECT_EQ(desk.openedLinks, std::vector<std::string>{buildPuzzleLink(Puzzle{})});
}

TEST_F(CommandsTest, LinksKeyPrintsChainThenPuzzleLinkOpensAndCopiesOnlyThePuzzleLink) {
  UiState& state = appState().ui;
  state.chainFields.shown = picture({"RRGGBB"});
  state.puzzles.shown.field = picture({"YY...."});
  state.puzzles.shown.placements = {{3, 0}};
  state.puzzles.shown.colors = {{Red, Green}};
  CapturedOutput output;
  tap(kit::key::U);
  EXPECT_EQ(output.text(), buildChainLink(state.chainFields.shown) + "\n" +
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
    appState().ui.chainFields.index = 2;
    appState().ui.chainFields.shown = appState().ui.chainFields.items[2];
  }
  std::vector<int> seen;
  for (int i = 0; i < browse.presses; ++i) {
    tap(browse.key);
    seen.push_back(appState().ui.chainFields.index);
    EXPECT_EQ(appState().ui.chainFields.shown, appState().ui.chainFields.items[seen.back()]);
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
    appState().ui.puzzles.index = 2;
    appState().ui.puzzles.shown = appState().ui.puzzles.items[2];
  }
  std::vector<int> seen;
  for (int i = 0; i < browse.presses; ++i) {
    tap(browse.key);
    seen.push_back(appState().ui.puzzles.index);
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
  EXPECT_EQ(appState().ui.puzzles.index, 1);
}

TEST_F(CommandsTest, BrowsingWithEmptyListsChangesNothing) {
  for (int key : {kit::key::N, kit::key::P, kit::key::Right, kit::key::Left}) tap(key);
  const UiState& state = appState().ui;
  EXPECT_EQ(state.puzzles.index, 0);
  EXPECT_EQ(state.chainFields.index, 0);
  EXPECT_EQ(shownPuzzle(state), Puzzle{});
  EXPECT_EQ(state.chainFields.shown, Field{});
}

TEST_F(CommandsTest, BrowsingChainFieldsLeavesThePuzzlesAlone) {
  giveThreeChainFields();
  giveThreePuzzles();
  appState().ui.puzzles.index = 1;
  appState().ui.puzzles.shown = appState().ui.puzzles.items[1];
  tap(kit::key::Right);
  EXPECT_EQ(appState().ui.puzzles.index, 1);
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
  state.chainFields.index = GetParam().startIndex;
  state.chainFields.shown = state.chainFields.items[GetParam().startIndex];
  tapTogether({kit::key::Right, kit::key::Left});
  EXPECT_EQ(state.chainFields.index, GetParam().endIndex);
  EXPECT_EQ(state.chainFields.shown, state.chainFields.items[GetParam().endIndex]);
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
  EXPECT_TRUE(state.puzzleGenerator.puzzles.empty());
  EXPECT_EQ(shownPuzzle(state), Puzzle{});
}

TEST_F(CommandsTest, LinksAndGenerationInOneFrameShowThePuzzleFromBefore) {
  chooseChainCount(2);
  tap(kit::key::C);
  finishWork();
  const Puzzle before = shownPuzzle(appState().ui);
  CapturedOutput output;
  tapTogether({kit::key::U, kit::key::T});
  EXPECT_NE(shownPuzzle(appState().ui), before) << "T made new puzzles";
  EXPECT_NE(output.text().find(buildPuzzleLink(before) + "\n"), std::string::npos);
  EXPECT_EQ(desk.openedLinks, std::vector<std::string>{buildPuzzleLink(before)});
}

TEST_F(CommandsTest, LinksInTheFrameThatStartsASearchPrintTheFieldFromBefore) {
  chooseChainCount(2);
  CapturedOutput output;
  tapTogether({kit::key::C, kit::key::U});
  const std::string expected = buildChainLink(Field{}) + "\n";
  EXPECT_EQ(output.text().substr(0, expected.size()), expected);
  finishWork();
  ASSERT_FALSE(appState().ui.chainFields.items.empty());
  EXPECT_NE(appState().ui.chainFields.shown, Field{});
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
  ASSERT_GT(state.puzzleGenerator.puzzles.size(), 1u);
  EXPECT_EQ(state.puzzles.index, 0);
  EXPECT_EQ(shownPuzzle(state), state.puzzleGenerator.puzzles[0]);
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
  EXPECT_TRUE(state.chainGenerator.results.empty());
  EXPECT_EQ(state.chainFields.items, found);
  EXPECT_EQ(state.chainFields.shown, found[0]);
  tap(kit::key::Right);
  EXPECT_EQ(state.chainFields.index, 1);
  EXPECT_EQ(state.chainFields.shown, found[1]);
}

// Browsing to puzzle 5, then a generation that finds nothing (4-piece chain fields give no
// 3-pair puzzle) empties the list while the index stays: N and P must not step into it.
TEST_F(CommandsTest, BrowsingAfterAGenerationThatFoundNothingStaysPut) {
  chooseChainCount(2);
  clickGenerate();
  ASSERT_GE(appState().ui.puzzleGenerator.puzzles.size(), 6u);
  for (int i = 0; i < 5; ++i) tap(kit::key::N);
  ASSERT_EQ(appState().ui.puzzles.index, 5);
  const Puzzle shown = shownPuzzle(appState().ui);
  chooseChainCount(1);
  clickGenerate();
  const UiState& state = appState().ui;
  ASSERT_FALSE(state.chainFields.items.empty());
  ASSERT_TRUE(state.puzzleGenerator.puzzles.empty());
  for (int key : {kit::key::P, kit::key::N, kit::key::P}) {
    tap(key);
    EXPECT_EQ(state.puzzles.index, 5);
    EXPECT_EQ(shownPuzzle(state), shown);
  }
  tap(kit::key::T);  // still nothing to make
  chooseTurnCount(1);
  tap(kit::key::T);
  ASSERT_FALSE(state.puzzleGenerator.puzzles.empty());
  EXPECT_EQ(state.puzzles.index, 0);
  EXPECT_EQ(shownPuzzle(state), state.puzzleGenerator.puzzles[0]);
}

}  // namespace
