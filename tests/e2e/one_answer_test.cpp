// The one-answer mode: its collection shows its first puzzle while it runs.

#include <gtest/gtest.h>

#include "tests/e2e/program_fixture.h"

namespace {

// --- The one-answer mode --------------------------------------------------------------------

// Four pairs a puzzle make a collection of minutes: its first one-answer puzzle shows on screen
// while the panel still runs, and Escape then puts the mode off again.
// Seed 5 with four steps R G B Y and four pairs: the designer's first one-answer puzzle comes
// from the first of a hundred chain fields, in a few hundredths of a second of the designer's
// work, so it shows long before the work ends however slowly the machine runs
// (`kwizblib-cli collect --count 4 --colors RGBY --turns 4 --seed 5 --design` lists the same
// puzzles).
using OneAnswerProgramTest = SeededProgram<5>;

TEST_F(OneAnswerProgramTest, ShowsAPuzzleWhileTheCollectionRuns) {
  ASSERT_TRUE(
      pointAt(315, 290, [](const Screenshot& shot) { return shot.at(307, 298) == HeadHovered; }));
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 370) == ListRow; }, ReactionLimit))
      << "the pairs list opens";
  ASSERT_TRUE(pointAt(315, 370,
                      [](const Screenshot& shot) { return shot.at(324, 371) == ListRowHovered; }));
  ASSERT_TRUE(pressUntil([this] { return capture().at(324, 370) == Black; }, ReactionLimit))
      << "the pick of 4 pairs closes the list";
  ASSERT_TRUE(pointAt(620, 20, [](const Screenshot&) { return true; }));

  // A four-step search may end between two looks at the screen: its last console line says so.
  ASSERT_TRUE(holdKeyUntil("c", [this] { return fieldsFound(program_->console()).has_value(); }))
      << report();
  ASSERT_TRUE(waitUntil([this] { return capture().at(PanelX, PanelY) == Black; }, ReactionLimit));
  const Screenshot before = capture();
  ASSERT_EQ(before.at(490, 170), Black) << "no puzzle before O";

  ASSERT_TRUE(holdKeyUntil("o", [this] { return capture().at(PanelX, PanelY) == WorkPanel; }))
      << "O starts the collection" << report();
  Screenshot shown;
  ASSERT_TRUE(waitUntil(
      [&] {
        shown = capture();
        return shown.at(480, 150) == PreviewGrey || shown.at(PanelX, PanelY) != WorkPanel;
      },
      SearchLimit))
      << "no one-answer puzzle showed" << report();
  EXPECT_EQ(shown.at(480, 150), PreviewGrey) << "the first puzzle's pairs";
  EXPECT_EQ(shown.at(PanelX, PanelY), WorkPanel) << "shown while the collection still runs";
  EXPECT_FALSE(sameInArea(shown, before, PuzzleFieldArea)) << "the puzzle's field";
  EXPECT_FALSE(sameInArea(shown, before, PuzzleCounterArea)) << "the counter counts it";

  ASSERT_TRUE(holdKeyUntil("Escape", [this] { return capture().at(PanelX, PanelY) == Black; }))
      << "Escape stops the collection" << report();
  ASSERT_TRUE(waitUntil([this] { return capture().at(480, 150) == Black; }, ReactionLimit))
      << "the mode is off again, with no puzzle made before it";
  EXPECT_EQ(program_->consoleLines().back(), ">中断");
}

}  // namespace
