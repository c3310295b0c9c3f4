// The play view: the puzzle on display played to clear with an answer the solver prints.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/program_fixture.h"

namespace {

using namespace std::chrono_literals;

// --- The play view ------------------------------------------------------------------------

TEST_F(ProgramTest, PlaysThePuzzleOnDisplayToClearWithAnAnswerTheSolverPrints) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }))
      << report();
  const std::string link = program_->consoleLines()[before + 1];
  const std::vector<std::string> solved =
      outputLinesOf(std::string(KWIZBLIB_CLI) + " solve --link '" + link + "'");
  ASSERT_GE(solved.size(), 2u) << "solve printed nothing for " << link;
  EXPECT_TRUE(startsWith(solved[0], "answers ")) << solved[0];
  const std::vector<std::pair<int, int>> answer = answerPlacements(solved[1]);
  ASSERT_EQ(answer.size(), 3u) << solved[1];

  ASSERT_TRUE(holdKeyUntil("Return", [&] { return capture().at(480, 200) == Black; }))
      << "Enter opens the play view, where the small puzzle field is gone" << report();
  for (const std::pair<int, int>& placement : answer) {
    for (const char* key : keysFor(placement)) {
      // A quick tap; the program sees one tap a frame, so the next waits until this one shows
      // (every key of an answer turns, moves or drops the pair), however slow the frames are.
      const Screenshot before = capture();
      ASSERT_TRUE(xdotool({"keydown", key, "keyup", key}));
      std::this_thread::sleep_for(150ms);
      waitUntil([&] { return !sameInArea(capture(), before, WholeWindow); }, ReactionLimit);
    }
  }
  ASSERT_TRUE(waitUntil([&] { return contains(program_->console(), ">クリア"); }, ReactionLimit))
      << report();
  const std::vector<std::string> lines = program_->consoleLines();
  EXPECT_EQ(lines.back(), ">クリア 4連鎖") << "the window's default goal is four steps";

  ASSERT_TRUE(holdKeyUntil("Escape", [&] { return capture().at(480, 200) == StripGrey; }))
      << "Escape goes back to the generator screen";
  EXPECT_TRUE(program_->running());
}

}  // namespace
