// The generator screen: the generate button, the keys that print, open and browse what it found,
// quick taps and clicks, the chain-count selector, and a seed given on the command line.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"

namespace {

using namespace std::chrono_literals;

TEST_F(ProgramTest, GenerateButtonSearchesAndOpensThePuzzleOnDisplay) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_GE(lines.size(), 3u) << report();
  EXPECT_TRUE(isSeedLine(lines[0])) << lines[0];
  EXPECT_EQ(lines[1], ">探索開始");
  EXPECT_EQ(lines.back(), ">発見:100") << "the default 4-step search always fills its list";
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(isProgressLine(lines[i])) << "progress line: " << lines[i];
  }

  const std::vector<std::string> links = program_->openedLinks();
  ASSERT_EQ(links.size(), 1u);
  const std::optional<LinkedPuzzle> puzzle = readPuzzleLink(links[0]);
  ASSERT_TRUE(puzzle.has_value()) << links[0];
  EXPECT_EQ(puzzle->closingDigit, 4) << "a puzzle from a 4-step chain field";

  // The link describes the puzzle on display: its start field and its pairs.
  const Screenshot shot = capture();
  int puzzlePieces = 0;
  for (int column = 1; column <= 6; ++column) {
    for (int row = 1; row <= 13; ++row) {
      EXPECT_EQ(puzzleCell(shot, column, row), puzzle->cells[column][row])
          << "puzzle field column " << column << " row " << row;
      puzzlePieces += puzzle->cells[column][row] != Piece::None;
    }
  }
  ASSERT_EQ(puzzle->pairs.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("pair " + std::to_string(k + 1) + " in play order");
    const int left = 480 + 23 * k;
    EXPECT_EQ(shot.at(left, 150), PreviewGrey);
    EXPECT_EQ(pieceOf(shot.at(left + 10, 160)), puzzle->pairs[static_cast<std::size_t>(k)].second);
    EXPECT_EQ(pieceOf(shot.at(left + 10, 180)), puzzle->pairs[static_cast<std::size_t>(k)].first);
  }
  EXPECT_EQ(firstNonBlack(shot, {549, 150, 599, 189}), "") << "no fourth pair";
  // Four groups of four in the chain field; the puzzle is that field with three pairs lifted.
  EXPECT_EQ(piecesInChainField(shot), 16);
  EXPECT_EQ(puzzlePieces + 6, 16);

  EXPECT_EQ(closeWindow(), 0) << report();
  EXPECT_EQ(program_->openedLinks().size(), 1u) << "the link is opened once";
}

TEST_F(ProgramTest, UPrintsTheChainAndPuzzleLinksAndOpensThePuzzleAgain) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  const std::string opened = program_->openedLinks().at(0);
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }))
      << report();
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_EQ(lines.size(), before + 2) << report();
  EXPECT_EQ(lines[before + 1], opened) << "the puzzle link printed is the one opened before";
  ASSERT_TRUE(waitUntil([&] { return program_->openedLinks().size() >= 2; }, ReactionLimit));

  // The chain link lists the chain field on display, top row first, cell by cell.
  const std::optional<std::string> digits = chainLinkDigits(lines[before]);
  ASSERT_TRUE(digits.has_value()) << lines[before];
  const Screenshot shot = capture();
  for (int i = 0; i < 78; ++i) {
    const int column = i % 6 + 1, row = 13 - i / 6;
    EXPECT_EQ(chainCell(shot, column, row),
              pieceOfChainDigit((*digits)[static_cast<std::size_t>(i)]))
        << "chain field column " << column << " row " << row;
  }

  EXPECT_EQ(closeWindow(), 0) << report();
  const std::vector<std::string> links = program_->openedLinks();
  ASSERT_EQ(links.size(), 2u) << "U opens the puzzle link once more";
  EXPECT_EQ(links[1], opened);
}

TEST_F(ProgramTest, ArrowKeysBrowseChainFieldsAndNPBrowsePuzzles) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const Screenshot first = capture();

  ASSERT_TRUE(holdKeyUntil("Right", [&] { return !sameInArea(capture(), first, ChainFieldArea); }))
      << "Right shows another chain field";
  const Screenshot second = capture();
  EXPECT_EQ(piecesInChainField(second), 16);
  EXPECT_TRUE(sameInArea(second, first, PuzzleFieldArea) &&
              sameInArea(second, first, PairPreviewArea))
      << "browsing the chain fields leaves the puzzle alone";

  const auto puzzleShown = [](const Screenshot& a, const Screenshot& b) {
    return sameInArea(a, b, PuzzleFieldArea) && sameInArea(a, b, PairPreviewArea) &&
           sameInArea(a, b, PuzzleCounterArea);
  };
  ASSERT_TRUE(holdKeyUntil("n", [&] { return !puzzleShown(capture(), second); }))
      << "N shows the next puzzle";
  const Screenshot third = capture();
  EXPECT_TRUE(sameInArea(third, second, ChainFieldArea))
      << "browsing the puzzles leaves the chain field alone";

  ASSERT_TRUE(holdKeyUntil("p", [&] { return puzzleShown(capture(), first); }))
      << "P goes back to the first puzzle";
  ASSERT_TRUE(holdKeyUntil("Left", [&] { return sameInArea(capture(), first, ChainFieldArea); }))
      << "Left goes back to the first chain field";
  EXPECT_TRUE(program_->running());
  EXPECT_EQ(program_->openedLinks().size(), 1u) << "browsing opens nothing";
}

// A press and its release sent in one xdotool command both fall between two frames; the program
// still sees the press, once.
TEST_F(ProgramTest, QuickKeyTapOfUPrintsBothLinksOnce) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(xdotool({"keydown", "u", "keyup", "u"}));
  ASSERT_TRUE(waitUntil([&] { return program_->openedLinks().size() >= 2; }, ReactionLimit))
      << "the quick tap was lost" << report();
  EXPECT_EQ(closeWindow(), 0) << report();
  EXPECT_EQ(program_->consoleLines().size(), before + 2) << "the chain and puzzle links, once";
  EXPECT_EQ(program_->openedLinks().size(), 2u);
}

TEST_F(ProgramTest, QuickClickOnAColourStepAdvancesItOnce) {
  const auto firstStep = [this] { return pieceOf(capture().at(340, 120)); };
  ASSERT_EQ(firstStep(), Piece::Red);
  ASSERT_TRUE(xdotool({"mousemove", "--window", windowId_.c_str(), "340", "120"}));
  ASSERT_TRUE(xdotool({"mousedown", "1", "mouseup", "1"}));
  ASSERT_TRUE(waitUntil([&] { return firstStep() != Piece::Red; }, ReactionLimit))
      << "the quick click was lost";
  // Later frames must not take the same click again.
  ASSERT_FALSE(waitUntil([&] { return firstStep() != Piece::Green; }, 300ms));
  ASSERT_TRUE(xdotool({"mousedown", "1", "mouseup", "1"}));
  EXPECT_TRUE(waitUntil([&] { return firstStep() == Piece::Blue; }, ReactionLimit))
      << "a second quick click advances it again";
}

// Picking a chain count in the selector's list with the mouse redraws the column of colour steps.
class ChainCountPickTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChainCountPickTest, ShowsOneColourStepPerChainStep) {
  const int count = GetParam();
  // The head lightens under the pointer; a press opens the list, whose last row lies below the
  // colour steps (x 320..329 is list only: left of the buttons, right of the step numbers).
  ASSERT_TRUE(
      pointAt(315, 90, [](const Screenshot& shot) { return shot.at(307, 98) == HeadHovered; }));
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == ListRow; }, ReactionLimit))
      << "the list opens";

  // x 315 stays off the colour-step buttons that the list covers.
  const int rowTop = 101 + 20 * (count - 1);
  ASSERT_TRUE(pointAt(315, rowTop + 9, [&](const Screenshot& shot) {
    return shot.at(324, rowTop + 10) == ListRowHovered;
  })) << "the row under the pointer lightens";
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 250) == Black; }, ReactionLimit))
      << "the pick closes the list";

  std::vector<Piece> steps;
  constexpr Piece Cycle[] = {Piece::Red, Piece::Green, Piece::Blue, Piece::Yellow};
  for (int i = 0; i < count; ++i) steps.push_back(Cycle[i % 4]);
  // The list may close a frame before the new buttons show; wait for the last one.
  waitUntil([&] { return capture().at(330, 110 + 20 * (count - 1)) == FieldGrey; }, ReactionLimit);
  expectColourSteps(capture(), steps);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChainCountPickTest, ::testing::Values(1, 6, 8),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Count" + std::to_string(info.param);
                         });

using SeededProgramTest = SeededProgram<12345>;

TEST_F(SeededProgramTest, FirstGenerationIsTheCommandLinesGenerateWithThatSeed) {
  ASSERT_FALSE(program_->consoleLines().empty()) << report();
  EXPECT_EQ(program_->consoleLines()[0], ">シード:12345");
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }))
      << report();

  setenv("KWIZBLIB_PUZZLE_LINK_HOST", PuzzleHost.c_str(), 1);
  setenv("KWIZBLIB_CHAIN_LINK_HOST", ChainHost.c_str(), 1);
  // The window's defaults: four steps red, green, blue, yellow; three pairs per puzzle.
  const std::vector<std::string> expected = outputLinesOf(
      std::string(KWIZBLIB_CLI) + " generate --count 4 --colors RGBY --turns 3 --seed 12345");
  unsetenv("KWIZBLIB_PUZZLE_LINK_HOST");
  unsetenv("KWIZBLIB_CHAIN_LINK_HOST");
  ASSERT_EQ(expected.size(), 2u);
  ASSERT_TRUE(readPuzzleLink(expected[1]).has_value()) << expected[1];
  EXPECT_EQ(program_->openedLinks().at(0), expected[1]) << "the puzzle link opened";
  const std::vector<std::string> lines = program_->consoleLines();
  EXPECT_EQ(lines[before], expected[0]) << "the chain link printed by U";
  EXPECT_EQ(lines[before + 1], expected[1]) << "the puzzle link printed by U";
}

}  // namespace
