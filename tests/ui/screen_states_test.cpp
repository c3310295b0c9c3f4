// Every state the window can be in, walked as a user gets there: no drawn text lies over another
// or under a box drawn after it (a panel, a button), and none leaves the 640 x 480 window.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "export/links.h"
#include "field/field_text.h"
#include "tests/support/sample_fields.h"
#include "tests/ui/ui_test_support.h"
#include "ui/background_work.h"
#include "ui/fitted_text.h"
#include "ui/main_layout.h"
#include "ui/screen_message.h"

namespace {

using namespace std::chrono_literals;

// One thing a frame drew: a text, or a box at least this large (thinner lines are hatching).
struct Drawn {
  bool text;
  std::string what;
  int x, y, width, height;
  bool overlaps(const Drawn& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
};
constexpr int LeastPanelSide = 4;

// Everything one frame draws, in drawing order.
std::vector<Drawn> drawnThings() {
  std::vector<Drawn> drawn;
  kit::hooks().textDrawn = [&drawn](std::string_view text, int x, int y, int w, int h) {
    drawn.push_back({true, std::string(text), x, y, w, h});
  };
  kit::hooks().boxDrawn = [&drawn](int x, int y, int w, int h) {
    if (w >= LeastPanelSide && h >= LeastPanelSide) drawn.push_back({false, "box", x, y, w, h});
  };
  kit::clearScreen();
  drawFrame(appState().ui);
  kit::hooks().textDrawn = nullptr;
  kit::hooks().boxDrawn = nullptr;
  return drawn;
}

// Says where the frame's texts collide, leave the window, or lie under a later box.
void expectNothingCovered(const std::string& state) {
  SCOPED_TRACE(state);
  const std::vector<Drawn> drawn = drawnThings();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& a = drawn[i];
    if (!a.text) continue;
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= main_layout::WindowWidth &&
                a.y + a.height <= main_layout::WindowHeight)
        << "leaves the window: " << a.what << " at " << a.x << "," << a.y << " " << a.width << "x"
        << a.height;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      const Drawn& b = drawn[j];
      if (!a.overlaps(b)) continue;
      if (b.text) {
        ADD_FAILURE() << "'" << a.what << "' and '" << b.what << "' overlap";
      } else {
        ADD_FAILURE() << "'" << a.what << "' lies under a box drawn after it at " << b.x << ","
                      << b.y << " " << b.width << "x" << b.height;
      }
    }
  }
}

class ScreenStatesTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_TRUE(kit::textAvailable()) << "no Japanese font";
  }
  static UiState& ui() { return appState().ui; }
  void paste(const std::string& text) {
    desk.clipboard = text;
    desk.keys[kit::key::LeftCtrl] = 1;
    tap(kit::key::V);
    desk.keys[kit::key::LeftCtrl] = 0;
    frame();
  }
};

TEST_F(ScreenStatesTest, NoTextIsCoveredInAnyState) {
  // Both mode labels up: they take the top right in every state.
  ui().settings.realRules = true;
  ui().settings.varied = true;
  expectNothingCovered("start");

  setStepColors(ui().settings, "RGBY");
  ui().settings.pairs = 2;
  {
    JobHold hold;
    ui().work.beforeJobEnds = hold.hook();
    tap(kit::key::C);
    ASSERT_TRUE(workRunning(ui()));
    expectNothingCovered("searching");
    hold.release();
    finishWork();
  }
  ASSERT_FALSE(ui().chainFields.items.empty());
  tap(kit::key::T);
  ASSERT_TRUE(ui().display.puzzle.shown());
  tap(kit::key::Right);
  expectNothingCovered("puzzles made, another chain field shown");
  {
    JobHold hold;
    ui().work.beforeJobEnds = hold.hook();
    tap(kit::key::O);
    ASSERT_TRUE(workRunning(ui()));
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    while (!ui().oneAnswer.on && std::chrono::steady_clock::now() < giveUp) frame();
    ASSERT_TRUE(ui().oneAnswer.on) << "hang guard";
    expectNothingCovered("one-answer run");
    hold.release();
    finishWork();
    ui().work.beforeJobEnds = nullptr;
  }
  expectNothingCovered("one-answer done");
  tap(kit::key::Space);
  expectNothingCovered("a chain watched");

  // Every message at its longest, with the lists and the puzzle on display.
  for (const std::string& message :
       {std::string("色の段で表せない連鎖: 18連鎖 R,G,B,Y,R,G,B,Y,R,G,B,Y,R,G,B,Y,R,G"),
        std::string("貼り付けできません: the piece in column 4, row 3 floats above an empty "
                    "cell"),
        std::string("貼り付けできません: ") + "expected a puzzle link (or the text after its "
                                              "'?'), a chain link (or its 78 digits) or a "
                                              "field of 78 letters",
        std::string("問題リンクはおじゃまを載せられません: 列1 段1, 列2 段1, 列3 段1, 列4 段1, "
                    "列5 段1, 列6 段1, 列1 段2, 列2 段2"),
        std::string("一答問題なし: 連鎖を長く/手数を減らす/色を変える")}) {
    showScreenMessage(ui(), message);
    expectNothingCovered("message " + message);
  }
  ui().screenMessage = {};

  // The editor with a puzzle holding ojama, its answers shown, and the chain tab.
  Puzzle ojama;
  ojama.field = picture({"GG....", "OOG.R.", "OOG.RB"});
  ojama.placements = {{6, 0}};
  ojama.colors = {{Red, Red}};
  showPuzzle(ui(), ojama);
  tap(kit::key::E);
  tap(kit::key::A);
  expectNothingCovered("editor, puzzle tab");
  tap(kit::key::Tab);
  expectNothingCovered("editor, chain tab");
  tap(kit::key::Tab);
  tap(kit::key::Enter);
  ASSERT_TRUE(playViewShown(ui().screen));
  expectNothingCovered("play view over the editor");
  tap(kit::key::Escape);
  tap(kit::key::Escape);
  tap(kit::key::Enter);
  ASSERT_TRUE(playViewShown(ui().screen));
  expectNothingCovered("play view");
}

// --- Texts kept in their boxes ---------------------------------------------------------------

// Each character eight units wide, whatever it is.
int eightEach(std::string_view text) {
  int characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return 8 * characters;
}

struct FitCase {
  const char* name;
  const char* text;
  int width;
  int lines;
  std::vector<std::string> fitted;
};

void PrintTo(const FitCase& fit, std::ostream* out) {
  *out << fit.name;
}

class FitTextTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTextTest, BreaksAndShortensWithinTheBox) {
  const FitCase& fit = GetParam();
  const std::vector<std::string> lines = fitText(fit.text, fit.width, fit.lines, eightEach);
  EXPECT_EQ(lines, fit.fitted);
  for (const std::string& line : lines) EXPECT_LE(eightEach(line), fit.width) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    testing::Values(
        FitCase{"FitsAsItIs", "abc", 24, 1, {"abc"}},
        FitCase{"ShortenedWithAnEllipsis", "abcdef", 32, 1, {"abc…"}},
        FitCase{"BrokenAfterASpace", "abcde fgh", 56, 2, {"abcde", "fgh"}},
        FitCase{"WholeCharactersOnly", "連鎖連鎖連鎖", 32, 2, {"連鎖連鎖", "連鎖"}},
        FitCase{"LastLineShortened", "連鎖連鎖連鎖連鎖連鎖", 32, 2, {"連鎖連鎖", "連鎖連…"}},
        FitCase{"NothingToFit", "", 32, 2, {}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
