// The puzzle maker's desk: painting with the mouse, playing the edit, and pasting a link from
// the clipboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/program_fixture.h"
#include "tests/kit/clipboard_owner.h"

namespace {

using namespace std::chrono_literals;

// --- The puzzle maker's desk ---------------------------------------------------------------------

// The desk is open while one of the palette's six swatches, the one chosen, has its white frame.
bool deskShown(const Screenshot& shot) {
  for (int entry = 0; entry < 6; ++entry) {
    if (shot.at(248, 68 + 32 * entry) == 0xFFFFFF) return true;
  }
  return false;
}

// The centre of a cell of the left field, where the desk edits.
int leftCellX(int column) {
  return 40 + 32 * (column - 1) + 16;
}
int leftCellY(int row) {
  return 40 + 32 * (13 - row) + 16;
}

class DeskProgramTest : public ProgramTest {
 protected:
  // Presses mouse button `button` (1 left, 3 right) at (x, y) of the window until `done` holds.
  bool clickUntil(const char* button, int x, int y, const std::function<bool()>& done) {
    const std::string xs = std::to_string(x), ys = std::to_string(y);
    if (!xdotool({"mousemove", "--window", windowId_.c_str(), xs.c_str(), ys.c_str()})) {
      return false;
    }
    if (!xdotool({"mousedown", button})) return false;
    const bool happened = waitUntil(done, ReactionLimit);
    return xdotool({"mouseup", button}) && happened;
  }
  // Holds Ctrl while `key` is held until `done` holds.
  bool holdCtrlKeyUntil(const char* key, const std::function<bool()>& done) {
    if (!xdotool({"keydown", "ctrl"})) return false;
    const bool happened = holdKeyUntil(key, done);
    return xdotool({"keyup", "ctrl"}) && happened;
  }
  // Presses `key` and waits until the console has `lines` more lines; those lines.
  std::vector<std::string> newLinesAfter(const char* key, std::size_t lines) {
    const std::size_t before = program_->consoleLines().size();
    EXPECT_TRUE(holdKeyUntil(key, [&] {
      return program_->consoleLines().size() >= before + lines;
    })) << report();
    const std::vector<std::string> all = program_->consoleLines();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
  }
};

TEST_F(DeskProgramTest, PaintsWithTheMouseCountsAsTheCommandLineAndPlaysTheEditToClear) {
  ASSERT_TRUE(holdKeyUntil("e", [&] { return deskShown(capture()); })) << report();
  // Two reds painted high up in column 1 fall to its bottom; a green in column 4 is painted and
  // erased again with the right button.
  ASSERT_TRUE(clickUntil("1", leftCellX(1), leftCellY(9), [&] {
    return chainCell(capture(), 1, 1) == Piece::Red;
  })) << report();
  ASSERT_TRUE(clickUntil("1", leftCellX(1), leftCellY(12), [&] {
    return chainCell(capture(), 1, 2) == Piece::Red;
  })) << report();
  ASSERT_TRUE(holdKeyUntil("2", [&] { return capture().at(248, 68 + 32) == 0xFFFFFF; }))
      << "2 chooses green";
  ASSERT_TRUE(clickUntil("1", leftCellX(4), leftCellY(5),
                         [&] { return chainCell(capture(), 4, 1) == Piece::Green; }));
  ASSERT_TRUE(clickUntil("3", leftCellX(4), leftCellY(1), [&] {
    return chainCell(capture(), 4, 1) == Piece::None;
  })) << "a right click erases";
  EXPECT_EQ(piecesInChainField(capture()), 2);

  // U prints the edited puzzle's link (the chain field on the desk is empty: no link for it);
  // the command line counts its answers.
  const std::vector<std::string> found = newLinesAfter("u", 1);
  ASSERT_EQ(found.size(), 1u) << report();
  const std::vector<std::string> links{"", found[0]};
  const std::optional<LinkedPuzzle> linked = readPuzzleLink(links[1]);
  ASSERT_TRUE(linked.has_value()) << links[1];
  EXPECT_EQ(linked->cells[1][1], Piece::Red);
  EXPECT_EQ(linked->cells[1][2], Piece::Red);
  const std::vector<std::string> solved =
      outputLinesOf(std::string(KWIZBLIB_CLI) + " solve --link '" + links[1] + "'");
  ASSERT_GE(solved.size(), 2u) << "solve printed nothing for " << links[1];
  EXPECT_EQ(solved[0], "answers 4") << "one red pair on two reds in column 1";

  // Enter plays the edit; an answer the command line printed clears it.
  ASSERT_TRUE(holdKeyUntil("Return", [&] { return !deskShown(capture()); })) << report();
  for (const char* key : keysFor(answerPlacements(solved[1]).at(0))) {
    const Screenshot before = capture();
    ASSERT_TRUE(xdotool({"keydown", key, "keyup", key}));
    std::this_thread::sleep_for(150ms);
    waitUntil([&] { return !sameInArea(capture(), before, WholeWindow); }, ReactionLimit);
  }
  ASSERT_TRUE(waitUntil([&] { return contains(program_->console(), ">クリア"); }, ReactionLimit))
      << report();
  EXPECT_EQ(program_->consoleLines().back(), ">クリア 1連鎖");

  // Escape goes back to the desk, and Escape again leaves it with the count on the console.
  ASSERT_TRUE(holdKeyUntil("Escape", [&] { return deskShown(capture()); })) << report();
  const std::vector<std::string> left = newLinesAfter("Escape", 1);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], ">編集 " + std::string("答え 4通り"));
  ASSERT_TRUE(waitUntil([&] { return capture().at(300, 380) == GenerateButton; }, ReactionLimit))
      << "the generator screen is back";
  EXPECT_EQ(puzzleCell(capture(), 1, 2), Piece::Red) << "the edit is the puzzle on display";
}

TEST_F(DeskProgramTest, PastesALinkFromTheClipboardAndPrintsItBackWithU) {
  const std::vector<std::string> generated = outputLinesOf(
      std::string(KWIZBLIB_CLI) + " generate --count 4 --colors RGBY --turns 3 --seed 7");
  ASSERT_EQ(generated.size(), 2u);
  const std::string body = generated[1].substr(generated[1].find('?') + 1);
  {
    ClipboardOwner clipboard(display_.name(), generated[1]);
    ASSERT_TRUE(clipboard.owning());
    ASSERT_TRUE(holdCtrlKeyUntil("v", [&] { return capture().at(480, 150) == PreviewGrey; }))
        << "Ctrl+V shows the pasted puzzle" << report();
  }
  // No chain field is on display: U prints the puzzle's link alone.
  const std::vector<std::string> found = newLinesAfter("u", 1);
  ASSERT_EQ(found.size(), 1u) << report();
  const std::vector<std::string> links{"", found[0]};
  EXPECT_EQ(links[1], "http://" + PuzzleHost + "/simu/pn.html?" + body);
  const std::optional<LinkedPuzzle> linked = readPuzzleLink(links[1]);
  ASSERT_TRUE(linked.has_value());
  const Screenshot pasted = capture();
  for (int column = 1; column <= 6; ++column) {
    for (int row = 1; row <= 13; ++row) {
      EXPECT_EQ(puzzleCell(pasted, column, row), linked->cells[column][row])
          << "puzzle field column " << column << " row " << row;
    }
  }

  // Rubbish on the clipboard: one console line, and the puzzle on display stays.
  ClipboardOwner rubbish(display_.name(), "no link at all");
  ASSERT_TRUE(rubbish.owning());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdCtrlKeyUntil("v", [&] { return program_->consoleLines().size() > before; }))
      << report();
  std::this_thread::sleep_for(200ms);
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_EQ(lines.size(), before + 1) << report();
  EXPECT_TRUE(startsWith(lines.back(), ">貼り付けできません: expected a puzzle link"))
      << lines.back();
  EXPECT_TRUE(sameInArea(capture(), pasted, PuzzleFieldArea));
  EXPECT_TRUE(sameInArea(capture(), pasted, PairPreviewArea));
}

}  // namespace
