// What is on display tells the truth whatever put it there: the counters say whether it is the
// list's, a refused command changes nothing, the goal and the rules travel with the puzzle into
// the picture, the play view and the links, and a link that cannot carry the puzzle is not given.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame_services.h"
#include "collect/designed_puzzles.h"
#include "export/links.h"
#include "field/field_text.h"
#include "picture/puzzle_drawing.h"
#include "picture/puzzle_picture.h"
#include "tests/support/captured_output.h"
#include "tests/support/case_names.h"
#include "tests/support/sample_fields.h"
#include "tests/support/scoped_environment.h"
#include "tests/ui/ui_test_support.h"
#include "ui/commands.h"
#include "ui/display_steps.h"
#include "ui/editor_layout.h"
#include "ui/kept_lists.h"
#include "ui/one_answer_mode.h"

namespace {

namespace fs = std::filesystem;

class DisplayRecordTest : public WidgetTest {
 public:
  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_TRUE(kit::textAvailable()) << "no Japanese font";
  }
  static UiState& ui() { return appState().ui; }
  using WidgetTest::tap;

  // Ctrl+V with `text` on the clipboard.
  void paste(const std::string& text) {
    desk.clipboard = text;
    desk.keys[kit::key::LeftCtrl] = 1;
    tap(kit::key::V);
    desk.keys[kit::key::LeftCtrl] = 0;
    frame();
  }
  // A search of two steps, red then green, and puzzles of two pairs from its first field.
  void searchAndMakePuzzles() {
    setStepColors(ui().settings, "RG");
    ui().settings.pairs = 2;
    tapAndFinish(kit::key::C);
    tap(kit::key::T);
    ASSERT_FALSE(ui().puzzles.items.empty());
  }
  static bool drawsText(const std::string& text) {
    for (const Label& label : labelsDrawn()) {
      if (label.text == text) return true;
    }
    return false;
  }
};

// Two pairs whose stored answer fires two chains: reds under greens.
Puzzle chainFieldsPuzzle() {
  Puzzle puzzle;
  puzzle.field = picture({"G.....", "R.....", "RGGG.."});
  puzzle.placements = {{2, 2}, {6, 2}};  // lifting order: the last pair first
  puzzle.colors = {{Red, Red}, {Blue, Blue}};
  return puzzle;
}

// A chain field that fires no chain at all: one red beside three greens.
Field firesNothing() {
  return picture({"RGGG.."});
}

// --- The counters --------------------------------------------------------------------------

struct CounterCase {
  const char* name;
  void (*act)(DisplayRecordTest&);  // after a search and puzzles made from its first field
  bool chainInList;
  bool puzzleInList;
};

void PrintTo(const CounterCase& counter, std::ostream* out) {
  *out << counter.name;
}

class CounterTest : public DisplayRecordTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, SayWhetherWhatIsShownIsTheLists) {
  ASSERT_NO_FATAL_FAILURE(searchAndMakePuzzles());
  GetParam().act(*this);
  EXPECT_EQ(chainFieldInList(ui()), GetParam().chainInList);
  EXPECT_EQ(puzzleInList(ui()), GetParam().puzzleInList);
  const std::string chainSize = "/" + std::to_string(ui().chainFields.size());
  EXPECT_EQ(
      chainFieldCounter(ui()),
      (GetParam().chainInList ? std::to_string(ui().display.chainField.index) : "—") + chainSize);
  const std::string puzzleSize =
      "/" + std::to_string(puzzleList(ui(), browsedPuzzleList(ui())).size());
  EXPECT_EQ(
      puzzleCounter(ui()),
      (GetParam().puzzleInList ? std::to_string(ui().display.puzzle.index) : "—") + puzzleSize);
  EXPECT_TRUE(drawsText(chainFieldCounter(ui())));
  EXPECT_TRUE(drawsText(puzzleCounter(ui())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CounterTest,
    testing::Values(
        CounterCase{"Browsed", [](DisplayRecordTest& t) { t.tap(kit::key::N); }, true, true},
        CounterCase{"PastedChainField",
                    [](DisplayRecordTest& t) { t.paste(fieldText(chainFields(1u, "RGB")[0])); },
                    false, true},
        CounterCase{"PastedPuzzle",
                    [](DisplayRecordTest& t) {
                      t.paste(buildPuzzleLink(appState().ui.puzzles.items.back()));
                    },
                    true, false},
        // A refused T leaves the list and its counter as they were.
        CounterCase{"RefusedGeneration",
                    [](DisplayRecordTest& t) {
                      t.tap(kit::key::N);
                      appState().ui.settings.pairs = 4;
                      t.paste(fieldText(picture({"RRRR.."})));
                      t.tap(kit::key::T);
                    },
                    false, true}),
    CaseName{});

// O after a run, switched off with no puzzles made: the one-answer puzzle stays on display and
// is in no list browsed; C in the one-answer mode does the same.
TEST_F(DisplayRecordTest, AOneAnswerPuzzleLeftOnDisplayIsInNoListBrowsed) {
  setStepColors(ui().settings, "RGB");
  ui().settings.pairs = 1;
  tapAndFinish(kit::key::C);
  tapAndFinish(kit::key::O);
  ASSERT_TRUE(ui().oneAnswer.on);
  EXPECT_EQ(puzzleCounter(ui()), "0/" + std::to_string(ui().oneAnswer.puzzles.size()));
  const Puzzle kept = shownPuzzle(ui());
  tap(kit::key::O);
  EXPECT_FALSE(ui().oneAnswer.on);
  EXPECT_EQ(shownPuzzle(ui()), kept);
  EXPECT_EQ(puzzleCounter(ui()), "—/0");
  EXPECT_TRUE(drawsText("—/0"));
  tapAndFinish(kit::key::O);
  ASSERT_TRUE(ui().oneAnswer.on);
  tapAndFinish(kit::key::C);
  EXPECT_FALSE(ui().oneAnswer.on);
  EXPECT_EQ(puzzleCounter(ui()), "—/0");
}

// --- Refused commands ----------------------------------------------------------------------

TEST_F(DisplayRecordTest, TOnAChainFieldThatFiresNothingIsRefused) {
  paste(fieldText(firesNothing()));
  CapturedOutput output;
  tap(kit::key::T);
  EXPECT_TRUE(ui().puzzles.items.empty());
  EXPECT_FALSE(ui().display.puzzle.shown());
  EXPECT_EQ(ui().screenMessage.text, "問題を作れません: この連鎖の盤面は連鎖しません");
  tap(kit::key::Enter);
  EXPECT_FALSE(playViewShown(ui().screen));
}

// After T on a pasted chain field and another paste, the puzzle is said to come from the user's
// own chain field, not from an earlier search.
TEST_F(DisplayRecordTest, APuzzleOfAPastedChainFieldSaysSo) {
  paste(fieldText(chainFields(1u, "RG")[0]));
  ui().settings.pairs = 2;
  tap(kit::key::T);
  ASSERT_TRUE(ui().display.puzzle.shown());
  paste(fieldText(chainFields(2u, "RGB")[0]));
  EXPECT_FALSE(drawsText("※前の探索の連鎖から"));
  EXPECT_TRUE(drawsText("※編集/貼付の連鎖から"));
}

// --- The goal travels with the puzzle ------------------------------------------------------

TEST_F(DisplayRecordTest, ThePictureOfAnEditedPuzzleShowsTheGoalTheScreenShows) {
  const fs::path folder =
      fs::temp_directory_path() / ("kwizblib-record-pictures-" + std::to_string(getpid()));
  fs::remove_all(folder);
  ScopedEnvironment pictures({{"KWIZBLIB_IMAGE_DIR", folder.string()}});
  // A pasted two-pair puzzle whose goal is lowered to 1 in the editor: its stored answer fires
  // two chains, the goal on display says one.
  paste(buildPuzzleLink(chainFieldsPuzzle()));
  tap(kit::key::E);
  tap(kit::key::Down);
  tap(kit::key::Escape);
  ASSERT_EQ(ui().display.puzzle.goal, 1);
  ASSERT_TRUE(drawsText("1連鎖するべし"));
  CapturedOutput output;
  tap(kit::key::I);
  const std::string mark = ">画像保存:";
  const std::string text = output.text();
  ASSERT_NE(text.find(mark), std::string::npos) << text;
  const std::string path =
      text.substr(text.find(mark) + mark.size(),
                  text.find('\n', text.find(mark)) - text.find(mark) - mark.size());
  ShownPuzzle drawn = shownPuzzleOf(shownPuzzle(ui()));
  drawn.goal = 1;
  const std::unique_ptr<kit::Canvas> expected = puzzlePicture(ui().images, drawn, 1);
  std::string expectedBytes;
  std::string error;
  ASSERT_TRUE(expected->encodePng(expectedBytes, error)) << error;
  // The same picture drawn the same way is written to the same bytes.
  std::ifstream in(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, expectedBytes);
  fs::remove_all(folder);
}

// --- Links -----------------------------------------------------------------------------------

// A puzzle link carries no ojama: U names the ojama cells, copies and opens nothing; the editor
// warns while the puzzle holds ojama.
TEST_F(DisplayRecordTest, APuzzleWithOjamaGetsNoLink) {
  Puzzle puzzle;
  puzzle.field = picture({"GG....", "OOG.R.", "OOG.RB"});
  puzzle.placements = {{6, 0}};
  puzzle.colors = {{Red, Red}};
  showPuzzle(ui(), puzzle);
  CapturedOutput output;
  tap(kit::key::U);
  EXPECT_EQ(output.text(),
            ">問題リンクにできません: おじゃま 列1 段1, 列2 段1, 列1 段2, 列2 段2\n");
  EXPECT_TRUE(desk.openedLinks.empty());
  EXPECT_TRUE(desk.copiedTexts.empty());
  EXPECT_EQ(ui().screenMessage.text,
            "問題リンクはおじゃまを載せられません: 列1 段1, 列2 段1, 列1 段2, 列2 段2");
  tap(kit::key::E);
  bool warned = false;
  for (const Label& label : labelsDrawn()) {
    warned = warned || label.text.rfind("おじゃまはリンクに載りません: 列1", 0) == 0;
  }
  EXPECT_TRUE(warned) << [] {
    std::string all;
    for (const Label& l : labelsDrawn()) all += l.text + "\n";
    return all;
  }();
}

// --- The editor's keys -----------------------------------------------------------------------

TEST_F(DisplayRecordTest, EachTabListsTheKeysItTakesAndAKeyThatCannotActSaysWhy) {
  tap(kit::key::E);
  for (int i = 0; i < 3; ++i) tap(kit::key::Equals);
  ASSERT_EQ(ui().editor.history.current().puzzle.pairs.size(), 4u);
  EXPECT_TRUE(ui().screenMessage.text.empty());
  tap(kit::key::Equals);
  EXPECT_EQ(ui().screenMessage.text, "手数は4つまでです");
  std::string help;
  for (const Label& label : labelsDrawn()) help += label.text + "\n";
  EXPECT_NE(help.find("+/- 手数"), std::string::npos) << help;
  tap(kit::key::Tab);
  help.clear();
  for (const Label& label : labelsDrawn()) help += label.text + "\n";
  for (const char* puzzleKey : {"+/- 手数", "↑↓ 連鎖数", "A 答え", "Enter 遊ぶ"}) {
    EXPECT_EQ(help.find(puzzleKey), std::string::npos) << puzzleKey << " on the chain tab";
  }
  EXPECT_NE(help.find("Tab 問題/連鎖"), std::string::npos) << help;
  for (const int key : {kit::key::Equals, kit::key::Up, kit::key::A, kit::key::Enter}) {
    tap(key);
    EXPECT_EQ(ui().screenMessage.text, "問題の編集のキーです (Tabで問題へ)");
    EXPECT_EQ(ui().editor.history.current().puzzle.pairs.size(), 4u);
    EXPECT_FALSE(playViewShown(ui().screen));
  }
}

// --- A list read back ------------------------------------------------------------------------

// A puzzle list of a five-step chain field sets the chain selector and the colour steps from it.
TEST_F(DisplayRecordTest, AnOpenedPuzzleListSetsTheChainSettings) {
  const Field chainField = chainFields(3u, "RGBYG").at(0);
  PuzzleGenerator generator = puzzleGeneratorOf(ui().settings, chainField);
  generator.turnCount = 2;
  RandomSource random(5u);
  generatePuzzles(generator, random);
  ASSERT_FALSE(generator.puzzles.empty());
  KeptList list;
  list.kind = ListKind::Puzzles;
  list.puzzles = generator.puzzles;
  showKeptList(ui(), list);
  EXPECT_EQ(ui().settings.chainLength, 5);
  EXPECT_EQ(ui().colorStepButtons.size(), 5u);
  const std::array<CellCode, 5> steps{Red, Green, Blue, Yellow, Green};
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(ui().settings.stepColors[i], steps[i]);
  EXPECT_EQ(puzzleCounter(ui()), "0/" + std::to_string(generator.puzzles.size()));
}

}  // namespace

// --- The one-answer collection ---------------------------------------------------------------

// O, off, O again on the same search gives the same list each time, the list the command line's
// collect --design gives for the same seed and settings.
TEST(OneAnswerCollection, TheSameSearchGivesTheSameListAsCollectDesign) {
  std::filesystem::current_path(KWIZBLIB_SOURCE_DIR);
  std::string error;
  ASSERT_TRUE(kit::openOffscreen(error)) << error;
  FakeDesk desk;
  desk.install();
  resetAppState();
  UiState& ui = appState().ui;
  std::ostringstream lines;
  ui.searchConsole = &lines;
  ui.random.reseed(7u);
  setStepColors(ui.settings, "RGB");
  ui.settings.pairs = 1;
  const auto tapAndWait = [&ui, &desk](int key) {
    for (int down : {1, 0}) {
      desk.keys[key] = down;
      updateInput();
      updateFrame(ui);
      ASSERT_TRUE(ui.work.worker->waitUntilDone(std::chrono::seconds(60)));
    }
    updateInput();
    updateFrame(ui);
  };
  tapAndWait(kit::key::C);
  std::vector<std::vector<Puzzle>> runs;
  for (int run = 0; run < 3; ++run) {
    tapAndWait(kit::key::O);
    ASSERT_TRUE(ui.oneAnswer.on);
    runs.push_back(ui.oneAnswer.puzzles.items);
    tapAndWait(kit::key::O);
    ASSERT_FALSE(ui.oneAnswer.on);
    tapAndWait(kit::key::T);  // draws from the random source between the runs
  }
  for (const std::vector<Puzzle>& list : runs) EXPECT_EQ(list, runs.front());

  ChainFieldGenerator search = chainSearchOf(ui.settings, &lines);
  CollectSettings settings;
  settings.turns = 1;
  RandomSource random(7u);
  std::vector<Puzzle> collected;
  for (const CollectedPuzzle& found : collectDesignedPuzzles(search, settings, random)) {
    collected.push_back(found.puzzle);
  }
  EXPECT_EQ(runs.front(), collected);
  EXPECT_FALSE(collected.empty());
  resetAppState();
  kit::hooks() = kit::Hooks{};
  kit::close();
}
