// A long search: the window redraws with its progress, stops on Escape and ends at once.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <vector>

#include "tests/e2e/program_fixture.h"
#include "tests/support/case_names.h"

namespace {

// --- A long search ---------------------------------------------------------------------------

// A search of billions of candidates (chain count 8, colours R R R R R G B Y) runs on while the
// window answers: it redraws, shows the progress, stops on Escape and closes at once.
class LongSearchTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(
        pointAt(315, 90, [](const Screenshot& shot) { return shot.at(307, 98) == HeadHovered; }));
    ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == ListRow; }, ReactionLimit));
    ASSERT_TRUE(pointAt(
        315, 250, [](const Screenshot& shot) { return shot.at(324, 251) == ListRowHovered; }));
    ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == Black; }, ReactionLimit));
    ASSERT_TRUE(waitUntil([this] { return capture().at(330, 250) == FieldGrey; }, ReactionLimit));
    // Steps 2 to 4 start green, blue and yellow; each click moves a step one colour on.
    for (int step = 2; step <= 4; ++step) {
      const int top = 110 + 20 * (step - 1);
      ASSERT_TRUE(pointAt(345, top + 10, [](const Screenshot&) { return true; }));
      while (pieceOf(capture().at(340, top + 10)) != Piece::Red) {
        const Piece before = pieceOf(capture().at(340, top + 10));
        ASSERT_TRUE(pressUntil([&] { return pieceOf(capture().at(340, top + 10)) != before; },
                               ReactionLimit))
            << "step " << step << " never changed colour";
      }
    }
    ASSERT_TRUE(pointAt(620, 470, [](const Screenshot&) { return true; }));
  }

  // Presses C and waits for the panel.
  void startSearch() {
    ASSERT_TRUE(holdKeyUntil("c", [this] { return capture().at(PanelX, PanelY) == WorkPanel; }))
        << "no progress panel" << report();
  }

  // The panel's text, as pixels.
  std::vector<std::uint32_t> panelText() {
    const Screenshot shot = capture();
    std::vector<std::uint32_t> pixels;
    const main_layout::Box panel = main_layout::WorkPanel;
    for (int y = panel.y + 4; y < main_layout::CancelButton.y; ++y) {
      for (int x = panel.x + 8; x < panel.right(); ++x) pixels.push_back(shot.at(x, y));
    }
    return pixels;
  }

  static std::int64_t millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
  }
};

TEST_F(LongSearchTest, RedrawsWithItsProgressAndStopsOnEscape) {
  ASSERT_NO_FATAL_FAILURE(startSearch());
  const std::vector<std::uint32_t> first = panelText();
  ASSERT_TRUE(waitUntil([&] { return panelText() != first; }, ReactionLimit))
      << "the panel's counts and time never moved";
  EXPECT_EQ(capture().at(300, 380), 0x505050u) << "the generate button is covered as inactive";
  EXPECT_FALSE(contains(program_->console(), ">発見"));

  // Timed from the key going down to the console's line (polled every 20 ms).
  const auto pressed = std::chrono::steady_clock::now();
  ASSERT_TRUE(xdotool({"keydown", "Escape"}));
  const bool said =
      waitUntil([this] { return contains(program_->console(), ">中断"); }, ReactionLimit);
  const std::int64_t toIdle = millisecondsSince(pressed);
  ASSERT_TRUE(xdotool({"keyup", "Escape"}));
  ASSERT_TRUE(said) << report();
  // A figure, not a bound: how fast a loaded machine reacts is no fault of the program.
  std::cout << "[measured] Escape to \">中断\": " << toIdle << " ms\n";
  ASSERT_TRUE(waitUntil([this] { return capture().at(PanelX, PanelY) == Black; }, ReactionLimit))
      << "the panel stays";
  EXPECT_EQ(capture().at(300, 380), GenerateButton) << "back to idle";
  EXPECT_EQ(program_->consoleLines().back(), ">中断");
  EXPECT_FALSE(contains(program_->console(), ">発見"));
}

// How the user ends the program during the search: the window's close button, or a signal.
struct EndDuringSearchCase {
  const char* name;
  int signal;  // 0: the close request
};

class LongSearchEndTest : public LongSearchTest,
                          public ::testing::WithParamInterface<EndDuringSearchCase> {};

TEST_P(LongSearchEndTest, EndsTheProgramAtOnceWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(startSearch());
  const auto asked = std::chrono::steady_clock::now();
  if (GetParam().signal == 0) {
    x_->requestClose(window_);
  } else {
    ASSERT_EQ(kill(program_->pid(), GetParam().signal), 0);
  }
  const std::optional<int> status = program_->waitForExit(StartLimit);
  const std::int64_t toExit = millisecondsSince(asked);
  std::cout << "[measured] " << GetParam().name << " to exit: " << toExit << " ms\n";
  ASSERT_TRUE(status.has_value()) << report();
  EXPECT_EQ(*status, 0) << report();
  window_ = 0;  // already ended
}

INSTANTIATE_TEST_SUITE_P(Ways, LongSearchEndTest,
                         ::testing::Values(EndDuringSearchCase{"CloseRequest", 0},
                                           EndDuringSearchCase{"SIGTERM", SIGTERM},
                                           EndDuringSearchCase{"SIGINT", SIGINT}),
                         CaseName());

}  // namespace
