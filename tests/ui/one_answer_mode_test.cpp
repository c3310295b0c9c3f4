// The one-answer mode as the user sees it: puzzles shown while the collection still runs, the
// goal of the puzzle on display, labels that never lie over each other, and a collection or a
// key that has nothing to work on saying so.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "solver/effort.h"
#include "tests/support/case_names.h"
#include "tests/support/step_colors.h"
#include "tests/ui/ui_test_support.h"
#include "ui/background_work.h"
#include "ui/frame_drawing.h"

namespace {

using namespace std::chrono_literals;

// Text drawn alone at (x, y), as the region [x1, x2) x [y1, y2) shows it.
std::vector<kit::Color> textAlone(int x, int y, const std::string& text, int x1, int y1, int x2,
                                  int y2) {
  kit::clearScreen();
  kit::drawText(x, y, text, White);
  std::vector<kit::Color> pixels = pixelsOf(x1, y1, x2, y2);
  kit::clearScreen();
  return pixels;
}

std::vector<kit::Color> screenRegion(int x1, int y1, int x2, int y2) {
  kit::clearScreen();
  drawFrame(appState().ui);
  return pixelsOf(x1, y1, x2, y2);
}

class OneAnswerModeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_TRUE(kit::textAvailable()) << "no Japanese font";
  }
  UiState& ui() { return appState().ui; }

  void searchFor(const char* colors, int turns) {
    setStepColors(ui().settings, colors);
    ui().settings.pairs = turns;
    tapAndFinish(kit::key::C);
    ASSERT_FALSE(ui().chainFields.items.empty());
  }

  // The chain the chain field of one-answer puzzle `i` fires.
  int goalOfOneAnswerPuzzle(int i) {
    const std::int32_t chainIndex = ui().oneAnswer.chainIndices[static_cast<std::size_t>(i)];
    return chainFieldGoal(ui().chainFields.items[static_cast<std::size_t>(chainIndex)]);
  }

  // O, then frames until the collection, held open by its hold, has listed a puzzle.
  void collectUntilAPuzzleShows() {
    tap(kit::key::O);
    ASSERT_TRUE(workRunning(ui()));
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!ui().oneAnswer.on && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(1ms);
      frame();
    }
    ASSERT_TRUE(ui().oneAnswer.on) << "hang guard";
    ASSERT_TRUE(workRunning(ui()));
  }

  // The puzzle counter reads `index`/`size`.
  void expectPuzzleCounter(int index, int size) {
    const std::string text = std::to_string(index) + "/" + std::to_string(size);
    EXPECT_EQ(screenRegion(400, 430, 470, 448), textAlone(400, 430, text, 400, 430, 470, 448))
        << "counter " << text;
  }
};

TEST_F(OneAnswerModeTest, PuzzlesShowWhileTheCollectionStillRuns) {
  ASSERT_NO_FATAL_FAILURE(searchFor("RGB", 1));
  JobHold gate;  // the collection cannot end before it is released
  ui().work.beforeJobEnds = gate.hook();
  tap(kit::key::O);
  ASSERT_TRUE(workRunning(ui()));
  // Frames until two puzzles are listed; the job cannot end before the gate opens.
  std::vector<int> sizes;
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (ui().oneAnswer.puzzles.size() < 2 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(1ms);
    frame();
    if (ui().oneAnswer.on) sizes.push_back(ui().oneAnswer.puzzles.size());
  }
  ASSERT_GE(ui().oneAnswer.puzzles.size(), 2) << "hang guard";
  ASSERT_TRUE(workRunning(ui()));
  EXPECT_TRUE(ui().oneAnswer.on);
  EXPECT_EQ(shownPuzzle(ui()), ui().oneAnswer.puzzles.items[0]) << "the first found is shown";
  EXPECT_EQ(ui().display.chainField.index, ui().oneAnswer.chainIndices[0]);
  EXPECT_EQ(ui().display.puzzle.answers, 1);
  for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_LE(sizes[i - 1], sizes[i]);
  expectPuzzleCounter(0, ui().oneAnswer.puzzles.size());
  EXPECT_GT(litPixels(250, 455, 380, 475), 0) << "the mode's mark";

  tap(kit::key::N);
  ASSERT_TRUE(workRunning(ui()));
  EXPECT_EQ(shownPuzzle(ui()), ui().oneAnswer.puzzles.items[1]) << "browsed while it runs";
  const std::vector<Puzzle> seen = ui().oneAnswer.puzzles.items;

  gate.release();
  finishWork();
  ASSERT_FALSE(workRunning(ui()));
  ASSERT_TRUE(ui().oneAnswer.on);
  const std::vector<Puzzle>& final = ui().oneAnswer.puzzles.items;
  ASSERT_GE(final.size(), seen.size());
  EXPECT_EQ(std::vector<Puzzle>(final.begin(), final.begin() + seen.size()), seen)
      << "the list found so far is the start of the final list, in the same order";
  EXPECT_EQ(ui().display.puzzle.index, 1) << "the puzzle browsed to stays on display";
  EXPECT_EQ(shownPuzzle(ui()), final[1]);
  expectPuzzleCounter(1, static_cast<int>(final.size()));
}

// O designs: every puzzle listed has exactly one answer for its goal under the mode's rules,
// some were given extra pieces in their start field, and no start field comes twice.
TEST_F(OneAnswerModeTest, ListsDesignedPuzzlesEachWithOneAnswerAndNoStartFieldTwice) {
  ASSERT_NO_FATAL_FAILURE(searchFor("RGB", 1));
  tapAndFinish(kit::key::O);
  ASSERT_TRUE(ui().oneAnswer.on);
  const std::vector<Puzzle>& listed = ui().oneAnswer.puzzles.items;
  ASSERT_GT(listed.size(), 1u);
  AnswerSolver solver;
  int withExtraPieces = 0;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    SCOPED_TRACE("one-answer puzzle " + std::to_string(i));
    const int goal = goalOfOneAnswerPuzzle(static_cast<int>(i));
    EXPECT_EQ(puzzleGoal(listed[i]), goal);
    EXPECT_EQ(solver.countPuzzleAnswers(listed[i], goal, RuleSet{ui().oneAnswer.realRules}), 1);
    const Field& chainField =
        ui().chainFields.items[static_cast<std::size_t>(ui().oneAnswer.chainIndices[i])];
    int startPieces = 2 * listed[i].pairCount();
    int chainPieces = 0;
    for (int column = 1; column <= FieldColumns; ++column) {
      startPieces += columnHeight(listed[i].field, column);
      chainPieces += columnHeight(chainField, column);
    }
    EXPECT_LE(startPieces - chainPieces, 3) << "extra pieces";
    withExtraPieces += startPieces > chainPieces ? 1 : 0;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(listed[j].field, listed[i].field) << j;
  }
  EXPECT_GT(withExtraPieces, 0) << "the designer added pieces somewhere";
  expectPuzzleCounter(0, static_cast<int>(listed.size()));
}

// A T made from a two-step chain, then a three-step search: the one-answer puzzles' goal is
// their own chain field's, for each puzzle browsed to.
TEST_F(OneAnswerModeTest, CaptionGivesTheGoalOfTheOneAnswerPuzzleOnDisplay) {
  ASSERT_NO_FATAL_FAILURE(searchFor("RG", 2));
  tap(kit::key::T);
  ASSERT_GT(shownPuzzle(ui()).pairCount(), 0);
  ASSERT_NO_FATAL_FAILURE(searchFor("RGB", 1));
  tapAndFinish(kit::key::O);
  ASSERT_TRUE(ui().oneAnswer.on);
  for (int i = 0; i < 3 && i < ui().oneAnswer.puzzles.size(); ++i) {
    SCOPED_TRACE("one-answer puzzle " + std::to_string(i));
    const std::string goal = std::to_string(goalOfOneAnswerPuzzle(i)) + "連鎖するべし";
    EXPECT_EQ(goal, "3連鎖するべし");
    EXPECT_EQ(screenRegion(480, 100, 640, 122), textAlone(480, 100, goal, 480, 100, 640, 122));
    tap(kit::key::N);
  }
}

TEST_F(OneAnswerModeTest, CaptionGivesTheGoalAlsoWhenNoTCameBefore) {
  ASSERT_NO_FATAL_FAILURE(searchFor("RGBY", 1));
  tapAndFinish(kit::key::O);
  ASSERT_TRUE(ui().oneAnswer.on);
  const std::string goal = std::to_string(goalOfOneAnswerPuzzle(0)) + "連鎖するべし";
  EXPECT_EQ(goal, "4連鎖するべし");
  EXPECT_EQ(screenRegion(480, 100, 640, 122), textAlone(480, 100, goal, 480, 100, 640, 122));
}

// A collection that finds nothing leaves the mode off and the previous puzzle with its count.
TEST_F(OneAnswerModeTest, CollectionThatFindsNothingLeavesTheModeOff) {
  ASSERT_NO_FATAL_FAILURE(searchFor("RG", 2));
  tap(kit::key::T);
  const Puzzle before = shownPuzzle(ui());
  const std::int64_t countBefore = ui().display.puzzle.answers;
  ASSERT_NO_FATAL_FAILURE(searchFor("R", 3));  // no pair of three can be lifted off one group
  tapAndFinish(kit::key::O);
  EXPECT_FALSE(ui().oneAnswer.on);
  EXPECT_TRUE(ui().oneAnswer.puzzles.items.empty());
  EXPECT_EQ(shownPuzzle(ui()), before);
  EXPECT_EQ(ui().display.puzzle.answers, countBefore);
  EXPECT_FALSE(ui().screenMessage.text.empty());
  EXPECT_EQ(litPixels(250, 455, 380, 475), 0) << "no mode mark";
}

// Each one-answer puzzle browsed shows, beside its count, the grade the engine's figure gives it
// under the rules the mode made it under.
class OneAnswerGrades : public OneAnswerModeTest, public testing::WithParamInterface<bool> {};

TEST_P(OneAnswerGrades, EachPuzzleShowsTheSolversGrade) {
  ui().settings.realRules = GetParam();
  ASSERT_NO_FATAL_FAILURE(searchFor("RGBY", 2));
  tapAndFinish(kit::key::O);
  ASSERT_TRUE(ui().oneAnswer.on);
  const std::vector<Puzzle> listed = ui().oneAnswer.puzzles.items;
  ASSERT_FALSE(listed.empty());
  for (std::size_t i = 0; i < listed.size() && i < 6; ++i) {
    SCOPED_TRACE("puzzle " + std::to_string(i));
    if (i > 0) tap(kit::key::N);
    ASSERT_EQ(shownPuzzle(ui()), listed[i]);
    const std::optional<int> grade = puzzleGrade(listed[i], RuleSet{GetParam()});
    ASSERT_TRUE(grade.has_value()) << "a one-answer puzzle has a grade";
    EXPECT_EQ(gradeLabelDrawn(), gradeLabelOf(*grade));
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, OneAnswerGrades, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "RealRules" : "TodaysRules";
                         });

TEST_F(OneAnswerModeTest, OBeforeAnySearchStartsNothingAndLeavesTheModeOff) {
  tap(kit::key::O);
  EXPECT_FALSE(workRunning(ui()));
  EXPECT_FALSE(ui().oneAnswer.on);
  EXPECT_EQ(ui().screenMessage.text, "一答モード: 先にCで連鎖を探してください");
}

// Escape after puzzles were shown: the mode goes off, and the puzzles made last and the chain
// field shown before O are on display again.
TEST_F(OneAnswerModeTest, StoppedCollectionPutsBackWhatWasShownBefore) {
  ASSERT_NO_FATAL_FAILURE(searchFor("RGB", 1));
  tap(kit::key::T);
  tap(kit::key::Right);
  tap(kit::key::Right);
  const Puzzle puzzleBefore = shownPuzzle(ui());
  const int chainIndexBefore = ui().display.chainField.index;
  JobHold gate;  // the collection cannot end before it is released
  ui().work.beforeJobEnds = gate.hook();
  ASSERT_NO_FATAL_FAILURE(collectUntilAPuzzleShows());
  tap(kit::key::Escape);
  gate.release();
  finishWork();
  EXPECT_FALSE(workRunning(ui()));
  EXPECT_FALSE(ui().oneAnswer.on);
  EXPECT_EQ(shownPuzzle(ui()), puzzleBefore);
  EXPECT_EQ(ui().display.chainField.index, chainIndexBefore);
  EXPECT_EQ(searchLines.str().substr(searchLines.str().size() - std::string(">中断\n").size()),
            ">中断\n");
}

// While the collection runs, its panel lies over the top right: the labels it covers are hidden,
// and none of the others lies over another or over the panel's lines.
TEST_F(OneAnswerModeTest, NoTwoVisibleLabelsOverlapWhileTheCollectionRuns) {
  tap(kit::key::G);
  tap(kit::key::V);
  ASSERT_NO_FATAL_FAILURE(searchFor("RGB", 1));
  JobHold gate;  // the collection cannot end before it is released
  ui().work.beforeJobEnds = gate.hook();
  ASSERT_NO_FATAL_FAILURE(collectUntilAPuzzleShows());
  tap(kit::key::Right);
  const std::vector<Label> drawn = labelsDrawn();
  const Label panel{"", 470, 4, 636 - 470, 146 - 4};
  std::vector<Label> visible;
  bool panelDrawn = false;
  for (const Label& label : drawn) {
    panelDrawn = panelDrawn || label.text == ui().work.name;
    if (panelDrawn || !label.overlaps(panel)) visible.push_back(label);
  }
  ASSERT_TRUE(panelDrawn);
  for (std::size_t i = 0; i < visible.size(); ++i) {
    for (std::size_t j = i + 1; j < visible.size(); ++j) {
      EXPECT_FALSE(visible[i].overlaps(visible[j]))
          << '"' << visible[i].text << "\" and \"" << visible[j].text << '"';
    }
  }
  tap(kit::key::Escape);
}

// --- No label lies over another ----------------------------------------------------------------

struct LayoutCase {
  const char* name;
  std::vector<int> keys;  // after a three-step search with two pairs per puzzle
};

void PrintTo(const LayoutCase& layout, std::ostream* out) {
  *out << layout.name;
}

class LabelLayout : public OneAnswerModeTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LabelLayout, NoTwoLabelsOverlap) {
  tap(kit::key::G);
  tap(kit::key::V);
  ASSERT_NO_FATAL_FAILURE(searchFor("RGB", 1));
  for (int key : GetParam().keys) tapAndFinish(key);
  const std::vector<Label> labels = labelsDrawn();
  ASSERT_GT(labels.size(), 10u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(labels[i].overlaps(labels[j]))
          << '"' << labels[i].text << "\" at (" << labels[i].x << ", " << labels[i].y << ") and \""
          << labels[j].text << "\" at (" << labels[j].x << ", " << labels[j].y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LabelLayout,
    testing::Values(LayoutCase{"ModeOn", {kit::key::O}},
                    LayoutCase{"ModeOnOtherChainField",
                               {kit::key::O, kit::key::Right, kit::key::Right}},
                    LayoutCase{"ModeOnOverAnEarlierSearch", {kit::key::T, kit::key::O}},
                    LayoutCase{"PuzzlesOfAnEarlierSearch", {kit::key::T, kit::key::C}},
                    LayoutCase{"PuzzlesOfAnotherField", {kit::key::T, kit::key::Right}}),
    CaseName());

}  // namespace
