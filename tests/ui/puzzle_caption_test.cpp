// What the screen says about the puzzle on display and about a run that gave nothing: the goal,
// the pairs' play order, the chain field a puzzle came from, and the short message at the top.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "tests/support/case_names.h"
#include "tests/support/step_colors.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame_drawing.h"
#include "ui/main_layout.h"
#include "ui/puzzle_caption_drawing.h"
#include "ui/screen_message.h"

namespace {

// Yellow is expected for the first pair's number and its mark, and for every nothing message;
// Orange is expected only for the origin line under the chain field.
constexpr kit::Color Yellow = 0xFFEE66;
constexpr kit::Color Orange = 0xFFAA44;

// The region [x1, x2) x [y1, y2) of the whole screen as drawn now.
std::vector<kit::Color> screenRegion(int x1, int y1, int x2, int y2) {
  // Clearing first means that no pixel left by an earlier reference drawing can survive into the
  // region read back from the frame.
  kit::clearScreen();
  drawFrame(appState().ui);
  return pixelsOf(x1, y1, x2, y2);
}

// The same region of a cleared screen holding only `text` at (x, y) in `color`.
std::vector<kit::Color> textAlone(int x, int y, const std::string& text, kit::Color color, int x1,
                                  int y1, int x2, int y2) {
  // The reference text is drawn on a screen holding nothing else, and the screen is cleared again
  // afterwards, so no reference text remains behind for later reads such as litPixels or
  // kit::pixelAt.
  kit::clearScreen();
  kit::drawText(x, y, text, color);
  std::vector<kit::Color> pixels = pixelsOf(x1, y1, x2, y2);
  kit::clearScreen();
  return pixels;
}

class CaptionTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Every comparison here checks drawn text, so without a font two blank renderings would match;
    // the assertion stops the test at setup instead.
    ASSERT_TRUE(kit::textAvailable()) << "no Japanese font";
  }
  static UiState& ui() { return appState().ui; }
};

struct GoalCase {
  const char* name;
  const char* colors;
  int turns;
};

// Gives the parameter's name when gtest prints a case, rather than its raw bytes.
void PrintTo(const GoalCase& goal, std::ostream* out) {
  *out << goal.name;
}

class GoalTest : public CaptionTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTest, GoalAndPlayOrderAppearOverThePairs) {
  const GoalCase& goal = GetParam();
  // The colours and the pair count are set before C searches and T makes the puzzle, so the puzzle
  // shown was made with these settings.
  setStepColors(ui().settings, goal.colors);
  ui().settings.pairs = goal.turns;
  tapAndFinish(kit::key::C);
  tap(kit::key::T);
  ASSERT_EQ(shownPuzzle(ui()).pairCount(), goal.turns) << "no puzzle made";

  // The number in the goal is the count of step colours, so "RGBY" expects "4連鎖するべし".
  const std::string goalText = std::to_string(std::string(goal.colors).size()) + "連鎖するべし";
  EXPECT_EQ(screenRegion(480, 100, 640, 122),
            textAlone(480, 100, goalText, White, 480, 100, 640, 122));
  for (int k = 0; k < goal.turns; ++k) {
    // Each pair has a 23-pixel slot starting at x = 480, with its number drawn 5 pixels in; for k
    // = 2 the slot is [526, 546) and the digit starts at 531, and only k = 0 is drawn in Yellow.
    const int left = 480 + 23 * k;
    EXPECT_EQ(screenRegion(left, 126, left + 20, 144),
              textAlone(left + 5, 126, std::to_string(k + 1), k == 0 ? Yellow : White, left, 126,
                        left + 20, 144))
        << "number of pair " << k + 1;
  }
  // The band [120, 149) is 29 rows high; with 3 pairs the rest of it is 640 - 480 - 69 = 91 pixels
  // wide, so 91 * 29 pixels must all be unlit.
  EXPECT_EQ(screenRegion(480 + 23 * goal.turns, 120, 640, 149),
            std::vector<kit::Color>((640 - 480 - 23 * goal.turns) * 29, 0))
      << "no number past the last pair";
  // pixelAt reads the frame from the screenRegion call just above, because that comparison draws
  // no reference text; x = 490 lies in the first slot [480, 500) and x = 513 in the second slot
  // [503, 523).
  EXPECT_EQ(kit::pixelAt(490, 146), Yellow) << "the first pair is marked";
  EXPECT_EQ(kit::pixelAt(513, 146), 0u) << "only the first";
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalTest,
                         testing::Values(GoalCase{"FourStepsThreePairs", "RGBY", 3},
                                         GoalCase{"TwoStepsTwoPairs", "GB", 2},
                                         GoalCase{"OneStepOnePair", "Y", 1}),
                         CaseName{});

TEST_F(CaptionTest, NoPuzzleNoCaption) {
  kit::clearScreen();
  drawFrame(ui());
  // Without a puzzle the caption area, the origin line at the bottom and the message band at the
  // top all stay dark.
  EXPECT_EQ(litPixels(480, 40, 640, 150), 0);
  EXPECT_EQ(litPixels(0, 456, 480, 480), 0);
  EXPECT_EQ(litPixels(0, 0, 480, 40), 0);
}

// Key strokes, and the origin line they leave under the counters ("" for none); %d/%d stands
// for the puzzles' chain field index and the size of the chain field list.
struct OriginCase {
  const char* name;
  std::vector<int> keys;
  const char* line;
  int originIndex;
};

void PrintTo(const OriginCase& origin, std::ostream* out) {
  *out << origin.name;
}

class OriginTest : public CaptionTest, public testing::WithParamInterface<OriginCase> {};

TEST_P(OriginTest, MarkAppearsOnlyWhenThePuzzleBelongsToAnotherChainField) {
  const OriginCase& origin = GetParam();
  for (int key : origin.keys) tapAndFinish(key);
  // Some cases browse to another chain field with Right, so the search must leave more than two
  // chain fields.
  ASSERT_GT(ui().chainFields.items.size(), 2u);
  ASSERT_GT(shownPuzzle(ui()).pairCount(), 0);
  std::string line = origin.line;
  // Only lines holding %d are formatted, with the case's origin index and the current list size; a
  // line without it is used as written.
  if (line.find("%d") != std::string::npos) {
    char text[64];
    std::snprintf(text, sizeof text, origin.line, origin.originIndex, ui().chainFields.size());
    line = text;
  }
  // An empty line expects the 210 x 22 region [30, 240) x [458, 480) to be unlit; any other line
  // expects its text written at x = 40 in Orange.
  const std::vector<kit::Color> expected =
      line.empty() ? std::vector<kit::Color>(210 * 22, 0)
                   : textAlone(40, 458, line, Orange, 30, 458, 240, 480);
  // Under the chain field, the field it speaks of.
  EXPECT_EQ(screenRegion(30, 458, 240, 480), expected) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OriginTest,
    testing::Values(OriginCase{"ItsOwnChainField", {kit::key::C, kit::key::T}, "", 0},
                    OriginCase{"NextChainField",
                               {kit::key::C, kit::key::T, kit::key::Right},
                               "※連鎖 %d/%d から",
                               0},
                    OriginCase{"BackAtItsChainField",
                               {kit::key::C, kit::key::T, kit::key::Right, kit::key::Left},
                               "",
                               0},
                    OriginCase{"PuzzlesOfTheSecondFieldShownWithTheFirst",
                               {kit::key::C, kit::key::Right, kit::key::T, kit::key::Left},
                               "※連鎖 %d/%d から",
                               1},
                    OriginCase{"NewSearchReplacedTheList",
                               {kit::key::C, kit::key::T, kit::key::C},
                               "※前の探索の連鎖から",
                               0}),
    CaseName{});

// A run that gives nothing, and the line it leaves at the top of the screen.
struct NothingCase {
  const char* name;
  const char* colors;
  int turns;
  std::vector<int> keys;
  const char* message;
};

void PrintTo(const NothingCase& nothing, std::ostream* out) {
  *out << nothing.name;
}

class NothingMessageTest : public CaptionTest, public testing::WithParamInterface<NothingCase> {
 protected:
  // The settings are written before any key is tapped, so the search and the generation run with
  // this case's colours and pair count.
  void run() {
    setStepColors(ui().settings, GetParam().colors);
    ui().settings.pairs = GetParam().turns;
    for (int key : GetParam().keys) tapAndFinish(key);
  }
  // The message band is the top 480 x 40 of the screen; the reference puts the text at the
  // layout's message point in Yellow.
  static std::vector<kit::Color> messageRegion() { return screenRegion(0, 0, 480, 40); }
  static std::vector<kit::Color> messageAlone(const std::string& text) {
    return textAlone(main_layout::Message.x, main_layout::Message.y, text, Yellow, 0, 0, 480, 40);
  }
};

TEST_P(NothingMessageTest, SaysSoForAFewSeconds) {
  run();
  const std::vector<kit::Color> expected = messageAlone(GetParam().message);
  EXPECT_EQ(messageRegion(), expected);
  // Fewer than one lit pixel means that none is lit in [440, 480) x [0, 40).
  EXPECT_LT(litPixels(440, 0, 480, 40), 1) << "the message stays left of the top-right corner";
  // The message lasts exactly ScreenMessageMilliseconds: it is still up one millisecond before
  // that, and gone once the full time has passed.
  desk.now += ScreenMessageMilliseconds - 1;
  frame();
  EXPECT_EQ(messageRegion(), expected) << "still up just before its time";
  desk.now += 1;
  frame();
  EXPECT_EQ(messageRegion(), std::vector<kit::Color>(480 * 40, 0)) << "gone after its time";
}

TEST_P(NothingMessageTest, GoesAtTheNextKey) {
  run();
  ASSERT_NE(messageRegion(), std::vector<kit::Color>(480 * 40, 0));
  tap(kit::key::N);
  EXPECT_EQ(messageRegion(), std::vector<kit::Color>(480 * 40, 0));
}

TEST_P(NothingMessageTest, GoesAtTheNextClick) {
  run();
  ASSERT_NE(messageRegion(), std::vector<kit::Color>(480 * 40, 0));
  // leftWentDown is set only around pressAt so that the press counts as new, then cleared before
  // release; the point (600, 20) lies right of the message band, so any click clears the message,
  // not only one on it.
  desk.leftWentDown = true;
  pressAt(600, 20);
  desk.leftWentDown = false;
  release();
  EXPECT_EQ(messageRegion(), std::vector<kit::Color>(480 * 40, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingMessageTest,
    testing::Values(
        NothingCase{"SearchFindsNoField",
                    "RRRG",
                    3,
                    {kit::key::C},
                    "連鎖が見つかりません: 色の並びを変えてください"},
        NothingCase{"GenerationMakesNoPuzzle",
                    "R",
                    3,
                    {kit::key::C, kit::key::T},
                    "問題を作れません: 手数を減らすか別の連鎖で"},
        NothingCase{"TBeforeAnySearch",
                    "RG",
                    3,
                    {kit::key::T},
                    "問題を作れません: 先にCで連鎖を探してください"},
        NothingCase{
            "OBeforeAnySearch", "RG", 3, {kit::key::O}, "一答モード: 先にCで連鎖を探してください"},
        NothingCase{"CollectionFindsNoOneAnswerPuzzle",
                    "R",
                    3,
                    {kit::key::C, kit::key::O},
                    "一答問題なし: 連鎖を長く/手数を減らす/色を変える"},
        // Before any search T cannot make a puzzle: Enter's advice names C.
        NothingCase{"EnterBeforeAnySearch",
                    "RG",
                    3,
                    {kit::key::Enter},
                    "遊ぶ問題がありません: 先にCで連鎖を探してください"},
        NothingCase{"EnterWithoutAPuzzle",
                    "RG",
                    3,
                    {kit::key::C, kit::key::Enter},
                    "遊ぶ問題がありません: Tで問題を作ってください"}),
    CaseName{});

// A search that finds chain fields leaves the message band at the top dark.
TEST_F(CaptionTest, AFoundFieldPutsUpNoMessage) {
  tapAndFinish(kit::key::C);
  ASSERT_FALSE(ui().chainFields.items.empty());
  kit::clearScreen();
  drawFrame(ui());
  EXPECT_EQ(litPixels(0, 0, 480, 40), 0);
}

}  // namespace
