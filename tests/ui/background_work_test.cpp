// Work on the worker as the user drives it through the kit hooks: a search gives what the
// blocking search gives; a cancelled one leaves everything as it was; while one runs only
// browsing answers; a close request ends the loop; the answer count and the one-answer mode.

#include "ui/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "export/links.h"
#include "solver/answers.h"
#include "tests/support/case_names.h"
#include "tests/support/step_colors.h"
#include "tests/ui/ui_test_support.h"
#include "ui/command_steps.h"
#include "ui/commands.h"
#include "ui/frame_drawing.h"
#include "ui/main_layout.h"

namespace {

using namespace std::chrono_literals;

// Billions of candidates: this search never ends by itself within a test.
constexpr const char* LongSearch = "RRRRRGBY";

constexpr int CancelButtonCentreX = main_layout::CancelButton.centreX();
constexpr int CancelButtonCentreY = main_layout::CancelButton.centreY();

// What the user can see or reach of the lists, the display, the settings and the random source.
struct Snapshot {
  std::vector<Field> chainFields;
  Field chainField;
  int chainIndex;
  std::vector<Puzzle> puzzles;
  Puzzle puzzle;
  int puzzleIndex;
  int chainCount;
  std::array<CellCode, MaxChainSteps> stepColors;
  int turnCount;
  bool oneAnswerMode;
  int nextDraw;  // the next draw of a copy of the random source
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const UiState& state) {
  RandomSource random = state.random;
  return {state.chainFields.items,
          state.display.chainField.field,
          state.display.chainField.index,
          state.puzzles.items,
          shownPuzzle(state),
          state.display.puzzle.index,
          state.settings.chainLength,
          state.settings.stepColors,
          state.settings.pairs,
          state.oneAnswer.on,
          random.draw15()};
}

class BackgroundWorkTest : public WidgetTest {
 public:
  // The gestures the tables of cases make.
  using WidgetTest::clickAt;
  using WidgetTest::tap;

 protected:
  UiState& ui() { return appState().ui; }

  // Searches with these colours through C and waits for the result.
  void searchFor(const char* colors) {
    setStepColors(ui().settings, colors);
    tap(kit::key::C);
    finishWork();
  }

  // A list of chain fields and of puzzles to browse, from quick work.
  void giveListsToBrowse() {
    ui().settings.pairs = 2;
    searchFor("RG");
    tap(kit::key::T);
    ASSERT_GT(ui().chainFields.items.size(), 2u);
    ASSERT_GT(ui().puzzles.items.size(), 2u);
  }

  void startLongSearch() {
    setStepColors(ui().settings, LongSearch);
    tap(kit::key::C);
    ASSERT_TRUE(workRunning(ui()));
  }
};

// --- The same results as the blocking search ------------------------------------------------

struct SearchCase {
  const char* name;
  const char* colors;
  bool byButton;  // the generate button (search, puzzles, link) rather than C
};

class SearchOnTheWorker : public BackgroundWorkTest,
                          public testing::WithParamInterface<SearchCase> {};

TEST_P(SearchOnTheWorker, GivesTheFieldsLinesAndDrawsOfTheBlockingSearch) {
  const SearchCase& setting = GetParam();
  UiState blocking;
  blocking.random = ui().random;
  blocking.settings.pairs = ui().settings.pairs;
  std::ostringstream blockingLines;
  blocking.searchConsole = &blockingLines;
  setStepColors(blocking.settings, setting.colors);
  searchChainFieldsOnThisThread(blocking);
  if (setting.byButton) runPuzzleGeneration(blocking);

  setStepColors(ui().settings, setting.colors);
  if (setting.byButton) {
    pressAt(350, 400);
  } else {
    desk.keys[kit::key::C] = 1;
    frame();
  }
  ASSERT_TRUE(workRunning(ui())) << "applied no sooner than the next frame";
  desk.leftDown = false;
  desk.keys[kit::key::C] = 0;
  finishWork();
  ASSERT_FALSE(workRunning(ui()));

  EXPECT_EQ(searchLines.str(), blockingLines.str());
  EXPECT_EQ(ui().chainFields.items, blocking.chainFields.items);
  EXPECT_EQ(ui().display.chainField.field, blocking.display.chainField.field);
  EXPECT_EQ(ui().puzzles.items, blocking.puzzles.items);
  EXPECT_EQ(shownPuzzle(ui()), shownPuzzle(blocking));
  EXPECT_EQ(ui().random.draw15(), blocking.random.draw15());
  // The button opens the link of the puzzle it made, and none when it made none.
  if (setting.byButton && blocking.display.puzzle.shown()) {
    EXPECT_EQ(desk.openedLinks, std::vector<std::string>{buildPuzzleLink(shownPuzzle(blocking))});
  } else {
    EXPECT_TRUE(desk.openedLinks.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, SearchOnTheWorker,
                         testing::Values(SearchCase{"TwoStepsByKey", "RG", false},
                                         SearchCase{"FourStepsByKey", "RGBY", false},
                                         SearchCase{"PastAProgressLineByKey", "RRGBY", false},
                                         SearchCase{"FourStepsByButton", "RGBY", true},
                                         SearchCase{"NothingFoundByButton", "GG", true}),
                         CaseName());

// --- Cancel ---------------------------------------------------------------------------------

struct CancelCase {
  const char* name;
  std::function<void(BackgroundWorkTest&)> cancel;
};

class CancelledSearch : public BackgroundWorkTest, public testing::WithParamInterface<CancelCase> {
 public:
  using BackgroundWorkTest::clickAt;
  using BackgroundWorkTest::tap;
};

TEST_P(CancelledSearch, LeavesTheStateAsBeforeAndSaysSo) {
  ASSERT_NO_FATAL_FAILURE(giveListsToBrowse());
  const Snapshot before = snapshot(ui());
  const std::size_t linesBefore = searchLines.str().size();
  ASSERT_NO_FATAL_FAILURE(startLongSearch());
  GetParam().cancel(*this);
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(ui().work.worker->waitUntilDone(30s)) << "the search did not stop (hang guard)";
  std::cout << "[measured] cancel to stop: "
            << std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - asked)
                   .count()
            << " us\n";
  frame();
  EXPECT_FALSE(workRunning(ui()));
  Snapshot after = snapshot(ui());
  after.stepColors = before.stepColors;  // the long search's colours were set by the test
  after.chainCount = before.chainCount;
  EXPECT_EQ(after, before);
  const std::string lines = searchLines.str().substr(linesBefore);
  EXPECT_EQ(lines.substr(0, lines.find('\n') + 1), ">探索開始\n");
  EXPECT_EQ(lines.substr(lines.size() - std::string(">中断\n").size()), ">中断\n");
  EXPECT_EQ(lines.find(">発見"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelledSearch,
    testing::Values(CancelCase{"Escape", [](BackgroundWorkTest& t) { t.tap(kit::key::Escape); }},
                    CancelCase{"CancelButton",
                               [](BackgroundWorkTest& t) {
                                 t.clickAt(CancelButtonCentreX, CancelButtonCentreY);
                               }}),
    CaseName());

// --- While it runs ----------------------------------------------------------------------------

struct InactiveCase {
  const char* name;
  std::function<void(BackgroundWorkTest&)> gesture;
};

class WhileSearching : public BackgroundWorkTest,
                       public testing::WithParamInterface<InactiveCase> {};

TEST_P(WhileSearching, ControlsThatStartWorkOrChangeItsSettingsDoNothing) {
  ASSERT_NO_FATAL_FAILURE(giveListsToBrowse());
  ASSERT_NO_FATAL_FAILURE(startLongSearch());
  const Snapshot before = snapshot(ui());
  GetParam().gesture(*this);
  EXPECT_TRUE(workRunning(ui()));
  EXPECT_EQ(snapshot(ui()), before);
  EXPECT_FALSE(ui().chainNumComboBox->open);
  EXPECT_FALSE(ui().turnNumComboBox->open);
  EXPECT_TRUE(desk.openedLinks.empty());
  tap(kit::key::Escape);
  finishWork();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, WhileSearching,
    testing::Values(
        InactiveCase{"KeyC", [](BackgroundWorkTest& t) { t.tap(kit::key::C); }},
        InactiveCase{"KeyT", [](BackgroundWorkTest& t) { t.tap(kit::key::T); }},
        InactiveCase{"KeyO", [](BackgroundWorkTest& t) { t.tap(kit::key::O); }},
        InactiveCase{"GenerateButton", [](BackgroundWorkTest& t) { t.clickAt(350, 400); }},
        InactiveCase{"ColourStep", [](BackgroundWorkTest& t) { t.clickAt(340, 120); }},
        InactiveCase{"ChainCountSelector", [](BackgroundWorkTest& t) { t.clickAt(320, 90); }},
        InactiveCase{"TurnCountSelector", [](BackgroundWorkTest& t) { t.clickAt(320, 290); }}),
    CaseName());

TEST_F(BackgroundWorkTest, PreviousResultsCanBeBrowsedWhileSearching) {
  ASSERT_NO_FATAL_FAILURE(giveListsToBrowse());
  ASSERT_NO_FATAL_FAILURE(startLongSearch());
  tap(kit::key::N);
  tap(kit::key::Right);
  EXPECT_EQ(ui().display.puzzle.index, 1);
  EXPECT_EQ(shownPuzzle(ui()), ui().puzzles.items[1]);
  EXPECT_EQ(ui().display.chainField.index, 1);
  EXPECT_EQ(ui().display.chainField.field, ui().chainFields.items[1]);
  tap(kit::key::P);
  tap(kit::key::Left);
  EXPECT_EQ(ui().display.puzzle.index, 0);
  EXPECT_EQ(ui().display.chainField.index, 0);
  EXPECT_TRUE(workRunning(ui()));
  tap(kit::key::Escape);
  finishWork();
}

// The panel and the inactive cover show while the search runs, and go with it.
TEST_F(BackgroundWorkTest, ScreenShowsThePanelAndTheInactiveControlsOnlyWhileSearching) {
  std::atomic<int> now{5000};
  ui().work.worker = std::make_unique<worker::Worker>([&now] { return now.load(); });
  constexpr kit::Color Panel = 0x202050, Cover = 0x505050, Generate = 0xFF8888;
  const auto look = [] {
    kit::clearScreen();
    drawFrame(appState().ui);
    const main_layout::Box generate = main_layout::GenerateButton;
    return std::vector<kit::Color>{
        kit::pixelAt(main_layout::WorkPanel.right() - 1, main_layout::WorkPanel.y),
        kit::pixelAt(generate.x, generate.y), kit::pixelAt(generate.x, generate.y + 1)};
  };
  EXPECT_EQ(look(), (std::vector<kit::Color>{0x000000, Generate, Generate}));
  ASSERT_NO_FATAL_FAILURE(startLongSearch());
  now += 1500;
  EXPECT_EQ(look(), (std::vector<kit::Color>{Panel, Cover, Generate}));
  EXPECT_EQ(ui().work.worker->progress().elapsedMilliseconds, 1500);
  tap(kit::key::Escape);
  finishWork();
  EXPECT_EQ(look(), (std::vector<kit::Color>{0x000000, Generate, Generate}));
}

// A close request (here SIGTERM, which the kit takes as one) ends the loop during a search, and
// the search stops with it.
TEST_F(BackgroundWorkTest, CloseRequestEndsTheLoopDuringASearch) {
  ASSERT_NO_FATAL_FAILURE(startLongSearch());
  std::raise(SIGTERM);
  EXPECT_FALSE(runFrame());
  const auto asked = std::chrono::steady_clock::now();
  stopWork(ui());
  std::cout << "[measured] close request to stopped search: "
            << std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - asked)
                   .count()
            << " us\n";
  EXPECT_FALSE(workRunning(ui()));
  const std::string lines = searchLines.str();
  EXPECT_EQ(lines.substr(lines.size() - std::string(">中断\n").size()), ">中断\n");
}

// --- Answers ----------------------------------------------------------------------------------

std::int64_t plainCount(const Puzzle& puzzle, int goal) {
  std::vector<PairColors> pairs;
  for (int i = 0; i < puzzle.pairCount(); ++i) pairs.push_back(puzzle.pairToPlay(i));
  return findAnswersPlain(puzzle.field, pairs, goal).count;
}

TEST_F(BackgroundWorkTest, PuzzleOnDisplayHasItsAnswersCounted) {
  // The count's line below the puzzle counter: empty without a puzzle, written with one.
  const auto countLine = [] {
    kit::clearScreen();
    drawFrame(appState().ui);
    return litPixels(400, 450, 480, 470);
  };
  frame();
  EXPECT_EQ(countLine(), 0);
  ASSERT_NO_FATAL_FAILURE(giveListsToBrowse());
  EXPECT_GT(countLine(), 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("puzzle " + std::to_string(ui().display.puzzle.index));
    EXPECT_GE(ui().display.puzzle.answers, 1) << "its own answer";
    EXPECT_EQ(ui().display.puzzle.answers, plainCount(shownPuzzle(ui()), 2));
    tap(kit::key::N);
  }
}

TEST_F(BackgroundWorkTest, OneAnswerModeListsTheOneAnswerPuzzlesWithTheirChainFields) {
  ui().settings.pairs = 1;
  searchFor("RGB");
  tap(kit::key::O);
  EXPECT_TRUE(workRunning(ui()));
  finishWork();
  ASSERT_TRUE(ui().oneAnswer.on);
  const std::vector<Puzzle> list = ui().oneAnswer.puzzles.items;
  const std::vector<std::int32_t>& chainIndices = ui().oneAnswer.chainIndices;
  ASSERT_GT(list.size(), 1u);
  ASSERT_EQ(chainIndices.size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(plainCount(list[i], 3), 1) << "puzzle " << i;
    if (i > 0) {
      EXPECT_LE(chainIndices[i - 1], chainIndices[i]);
    }
  }
  EXPECT_EQ(shownPuzzle(ui()), list[0]);
  tap(kit::key::N);
  EXPECT_EQ(shownPuzzle(ui()), list[1]);
  EXPECT_EQ(ui().display.chainField.field, ui().chainFields.items[chainIndices[1]]);
  EXPECT_EQ(ui().display.puzzle.answers, 1);
  tap(kit::key::O);
  EXPECT_FALSE(ui().oneAnswer.on);
  EXPECT_FALSE(workRunning(ui()));
}

// The generate button whose search finds nothing makes puzzles from the chain field on display:
// they are the puzzles made last, shown outside the one-answer mode as after T.
TEST_F(BackgroundWorkTest, GeneratedPuzzlesAreShownOutsideTheOneAnswerMode) {
  ui().settings.pairs = 1;
  searchFor("RGB");
  tapAndFinish(kit::key::O);
  ASSERT_TRUE(ui().oneAnswer.on);
  setStepColors(ui().settings, "GG");
  clickAt(350, 400);
  finishWork();
  ASSERT_FALSE(ui().puzzles.items.empty());
  EXPECT_FALSE(ui().oneAnswer.on);
  EXPECT_EQ(shownPuzzle(ui()), ui().puzzles.items[0]);
  EXPECT_EQ(ui().display.puzzle.index, 0);
  EXPECT_EQ(desk.openedLinks, std::vector<std::string>{buildPuzzleLink(shownPuzzle(ui()))});
}

TEST_F(BackgroundWorkTest, CancelledOneAnswerCollectionLeavesTheModeOff) {
  ui().settings.pairs = 2;
  searchFor("RGB");
  const Snapshot before = snapshot(ui());
  // In one frame: O starts the collection, Escape (tested after it) asks it to stop.
  desk.keys[kit::key::O] = 1;
  desk.keys[kit::key::Escape] = 1;
  frame();
  EXPECT_TRUE(workRunning(ui()));
  desk.keys[kit::key::O] = 0;
  desk.keys[kit::key::Escape] = 0;
  finishWork();
  EXPECT_EQ(snapshot(ui()), before);
  EXPECT_FALSE(ui().oneAnswer.on);
}

}  // namespace
