// The puzzle maker's desk driven as a user drives it: opening it on the puzzle on display,
// painting with the palette and both mouse buttons, the pairs and the goal, the live status,
// undo and redo, the answers shown in turn, leaving with the edits on display, and paste.

#include "ui/editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "edit/edited_puzzle.h"
#include "edit/pasted_text.h"
#include "export/links.h"
#include "field/field_text.h"
#include "field/groups.h"
#include "field/pair_landing.h"
#include "picture/field_drawing.h"
#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "tests/support/captured_output.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_test_support.h"
#include "ui/editor_layout.h"

namespace {

constexpr kit::Color EditorFieldGrey = 0x888888;

// Reds at the bottom of column 1 wait for two more; the green above them then falls next to
// three greens. Played first a blue pair, then a red pair: its stored answer makes 2 steps.
Puzzle deskPuzzle() {
  Puzzle puzzle;
  puzzle.field = picture({"G.....", "R.....", "RGGG.."});
  puzzle.placements = {{2, 2}, {6, 2}};  // lifting order: the last pair first
  puzzle.colors = {{Red, Red}, {Blue, Blue}};
  return puzzle;
}

// The centre of a cell of the field under edit (32-pixel cells from (40, 40)).
int deskCellX(int column) {
  return 40 + (column - 1) * 32 + 16;
}
int deskCellY(int row) {
  return 40 + (13 - row) * 32 + 16;
}

// The texts of one frame.
std::vector<std::string> textsDrawn() {
  std::vector<std::string> texts;
  for (const Label& label : labelsDrawn()) texts.push_back(label.text);
  return texts;
}

bool drawsText(const std::string& text) {
  const std::vector<std::string> texts = textsDrawn();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// True when some text drawn begins with `start`.
bool drawsTextStarting(const std::string& start) {
  const std::vector<std::string> texts = textsDrawn();
  return std::any_of(texts.begin(), texts.end(),
                     [&start](const std::string& text) { return text.rfind(start, 0) == 0; });
}

// "答え N通り" for the answers of the puzzle, as the solver counts them, or "答えなし".
std::string countLabel(const EditedPuzzle& puzzle) {
  const std::int64_t count = countAnswers(puzzle.start, puzzle.pairs, puzzle.goal);
  return count == 0 ? "答えなし" : "答え " + std::to_string(count) + "通り";
}

class EditorTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_TRUE(kit::textAvailable()) << "no Japanese font";
    ui().puzzles.replace({deskPuzzle()});
    showPuzzle(ui(), deskPuzzle());
  }
  static UiState& ui() { return appState().ui; }
  static const DeskContents& onDesk() { return ui().editor.history.current(); }

  void open() {
    tap(kit::key::E);
    ASSERT_TRUE(editorOpen(ui().screen));
  }
  // Taps `key` with Ctrl held.
  void tapWithCtrl(int key) {
    desk.keys[kit::key::LeftCtrl] = 1;
    tap(key);
    desk.keys[kit::key::LeftCtrl] = 0;
    frame();
  }
  // Passes when the cell of the field under edit shows the piece over the field grey.
  testing::AssertionResult cellShows(int column, int row, CellCode code) {
    kit::clearScreen();
    drawFrame(ui());
    const int x = deskCellX(column) - 16;
    const int y = deskCellY(row) - 16;
    const std::vector<kit::Color> seen = pixelsOf(x, y, x + 32, y + 32);
    if (seen == referencePiece(pieceImage(ui().images, code), 32, 32, EditorFieldGrey)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "cell (" << column << ", " << row << ") shows otherwise";
  }
};

TEST_F(EditorTest, OpensOnThePuzzleOnDisplayWithItsAnswerCount) {
  open();
  EXPECT_TRUE(sameField(deskPuzzle().field, onDesk().puzzle.start));
  EXPECT_EQ(onDesk().puzzle.pairs, (std::vector<PairColors>{{Blue, Blue}, {Red, Red}}));
  EXPECT_EQ(onDesk().puzzle.goal, 2);
  EXPECT_TRUE(cellShows(1, 1, Red));
  EXPECT_TRUE(cellShows(1, 3, Green));
  EXPECT_TRUE(cellShows(5, 1, Empty));
  const std::vector<std::string> texts = textsDrawn();
  for (const std::string& text : {std::string("問題を編集 (Tab: 連鎖)"),
                                  std::string("2連鎖するべし"), countLabel(onDesk().puzzle)}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
}

struct EditorPaintCase {
  std::string name;
  int toolKey;  // 0: none pressed (red is chosen at first)
  bool right;   // a right click
  int column, row;
  std::vector<std::string_view> after;
};

void PrintTo(const EditorPaintCase& setting, std::ostream* out) {
  *out << setting.name;
}

class EditorPaintTest : public EditorTest, public testing::WithParamInterface<EditorPaintCase> {};

TEST_P(EditorPaintTest, PaintsSettlesAndCountsAgainAtOnce) {
  const EditorPaintCase& paint = GetParam();
  open();
  if (paint.toolKey != 0) tap(paint.toolKey);
  if (paint.right) {
    rightClickAt(deskCellX(paint.column), deskCellY(paint.row));
  } else {
    clickAt(deskCellX(paint.column), deskCellY(paint.row));
  }
  const Field expected = picture(paint.after);
  EXPECT_TRUE(sameField(expected, onDesk().puzzle.start));
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row <= 4; ++row)
      EXPECT_TRUE(cellShows(column, row, expected.cellAt(column, row)));
  }
  EXPECT_TRUE(drawsText(countLabel(onDesk().puzzle))) << countLabel(onDesk().puzzle);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, EditorPaintTest,
    testing::Values(
        EditorPaintCase{"RedFallsOntoColumnFive", 0, false, 5, 12, {"G.....", "R.....", "RGGGR."}},
        EditorPaintCase{
            "BlueByKeyThree", kit::key::Digit3, false, 6, 1, {"G.....", "R.....", "RGGG.B"}},
        EditorPaintCase{
            "OjamaByKeyFive", kit::key::Digit5, false, 2, 7, {"G.....", "RO....", "RGGG.."}},
        EditorPaintCase{
            "YellowRecoloursAPiece", kit::key::Digit4, false, 1, 2, {"G.....", "Y.....", "RGGG.."}},
        EditorPaintCase{
            "RightClickErasesAndThePiecesAboveDrop", 0, true, 1, 2, {"G.....", "RGGG.."}},
        EditorPaintCase{
            "EraserByKeyZero", kit::key::Digit0, false, 4, 1, {"G.....", "R.....", "RGG..."}},
        EditorPaintCase{
            "RowThirteenIsPaintedToo", 0, false, 1, 13, {"R.....", "G.....", "R.....", "RGGG.."}}),
    CaseName{});

TEST_F(EditorTest, PaletteClicksChooseWhatIsPainted) {
  open();
  // The palette from y 70, 32 apart: red, green, blue, yellow, ojama, eraser.
  clickAt(262, 70 + 32 * 1 + 12);
  EXPECT_EQ(ui().editor.tool, Green);
  clickAt(262, 70 + 32 * 5 + 12);
  EXPECT_EQ(ui().editor.tool, Empty);
  clickAt(262, 70 + 32 * 4 + 12);
  EXPECT_EQ(ui().editor.tool, Ojama);
  EXPECT_TRUE(sameField(deskPuzzle().field, onDesk().puzzle.start)) << "the palette paints nothing";
}

TEST_F(EditorTest, PairsAndGoalChangeByButtonsAndKeysWithinTheirLimits) {
  open();
  clickAt(480, 100);  // +
  ASSERT_EQ(onDesk().puzzle.pairs.size(), 3u);
  tap(kit::key::Equals);
  tap(kit::key::Equals);
  EXPECT_EQ(onDesk().puzzle.pairs.size(), 4u) << "four pairs at most";
  tap(kit::key::Digit2);
  clickAt(330 + 32 * 2 + 12, 90 + 12);  // the upper (second) piece of the third pair
  EXPECT_EQ(onDesk().puzzle.pairs[2], (PairColors{Red, Green}));
  clickAt(480, 126);  // -
  tap(kit::key::Minus);
  tap(kit::key::Minus);
  tap(kit::key::Minus);
  EXPECT_EQ(onDesk().puzzle.pairs, (std::vector<PairColors>{{Blue, Blue}})) << "one pair at least";
  // Six pieces in the field and one pair: two chains at most, and a press past that says why.
  EXPECT_EQ(onDesk().puzzle.goal, 2);
  clickAt(480, 160);  // raise
  tap(kit::key::Up);
  EXPECT_EQ(onDesk().puzzle.goal, 2);
  EXPECT_TRUE(drawsText("2連鎖するべし"));
  EXPECT_EQ(ui().screenMessage.text, "連鎖数はここまで: ピースの数 (4つで1連鎖) を超えられません");
  for (int i = 0; i < 5; ++i) clickAt(510, 160);  // lower
  EXPECT_EQ(onDesk().puzzle.goal, 1) << "goal 1 at least";
  EXPECT_TRUE(drawsText(countLabel(onDesk().puzzle)));
}

struct EditorStatusCase {
  std::string name;
  Puzzle puzzle;
  int goalSteps;  // Up presses (negative: Down presses) after pasting its link
  std::vector<std::string> labels;
};

void PrintTo(const EditorStatusCase& setting, std::ostream* out) {
  *out << setting.name;
}

class EditorStatusTest : public EditorTest, public testing::WithParamInterface<EditorStatusCase> {};

Puzzle onePairPuzzle(const std::vector<std::string_view>& rows, PairColors pair) {
  Puzzle puzzle;
  puzzle.field = picture(rows);
  puzzle.colors = {pair};
  puzzle.placements = {{1, 2}};
  return puzzle;
}

// Under the orange line about a group in the start field, the answer count follows.
TEST_F(EditorTest, AGroupInTheStartFieldIsSaidAndTheCountFollows) {
  open();
  desk.clipboard = puzzleLinkBody(onePairPuzzle({"R.....", "RRR..."}, {Green, Green}));
  tapWithCtrl(kit::key::V);
  EXPECT_TRUE(drawsText("初めから4つ消える組があります"));
  EXPECT_TRUE(drawsText(countLabel(onDesk().puzzle))) << countLabel(onDesk().puzzle);
}

TEST_P(EditorStatusTest, SaysWhatThePuzzleHasWithNoTextOverAnother) {
  open();
  desk.clipboard = puzzleLinkBody(GetParam().puzzle);
  tapWithCtrl(kit::key::V);
  for (int i = 0; i < GetParam().goalSteps; ++i) tap(kit::key::Up);
  for (int i = 0; i > GetParam().goalSteps; --i) tap(kit::key::Down);
  const std::vector<Label> labels = labelsDrawn();
  for (const std::string& text : GetParam().labels) {
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&text](const Label& label) {
      return label.text == text;
    })) << text;
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(labels[i].overlaps(labels[j])) << labels[i].text << " / " << labels[j].text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, EditorStatusTest,
    testing::Values(
        EditorStatusCase{
            "Answers", onePairPuzzle({"R.....", "R....."}, {Red, Red}), 0, {"答え 4通り"}},
        EditorStatusCase{
            "NoAnswer", onePairPuzzle({"R.....", "R....."}, {Green, Green}), 0, {"答えなし"}},
        EditorStatusCase{"StartFieldHoldsAGroup",
                         onePairPuzzle({"R.....", "RRR..."}, {Green, Green}),
                         0,
                         {"初めから4つ消える組があります"}},
        // Eight pieces: a link asks for two chains whatever the goal.
        EditorStatusCase{"PiecesOffTheGoal",
                         onePairPuzzle({"R.....", "R.....", "GGGB.."}, {Red, Red}),
                         -1,
                         {"リンクでは2連鎖 (ピース数÷4)", "1連鎖するべし"}}),
    CaseName{});

TEST_F(EditorTest, TheRealRulesModeCountsUnderTheRealRules) {
  // Column 2 twelve high: under the real rules no pair gets past it to the reds of column 1.
  const Puzzle walled = onePairPuzzle({".Y....", ".B....", ".Y....", ".B....", ".Y....", ".B....",
                                       ".Y....", ".B....", ".Y....", ".B....", "RY....", "RB...."},
                                      {Red, Red});
  open();
  desk.clipboard = puzzleLinkBody(walled);
  tapWithCtrl(kit::key::V);
  tap(kit::key::Down);
  tap(kit::key::Down);
  tap(kit::key::Down);
  ASSERT_EQ(onDesk().puzzle.goal, 1);
  const EditedPuzzle puzzle = onDesk().puzzle;
  ASSERT_GT(countAnswers(puzzle.start, puzzle.pairs, 1), 0);
  EXPECT_TRUE(drawsText(countLabel(puzzle)));
  tap(kit::key::Escape);
  tap(kit::key::G);
  ASSERT_TRUE(ui().settings.realRules);
  open();
  EXPECT_EQ(onDesk().puzzle, puzzle) << "the edit was kept on display";
  EXPECT_EQ(countAnswers(puzzle.start, puzzle.pairs, 1, RuleSet{true}), 0);
  EXPECT_TRUE(drawsText("答えなし"));
  EXPECT_TRUE(drawsText("実戦ルール"));
}

TEST_F(EditorTest, UndoAndRedoWalkEveryEditAndTheCountFollows) {
  open();
  const EditedPuzzle start = onDesk().puzzle;
  clickAt(deskCellX(2), deskCellY(5));  // a red on the green of column 2
  tap(kit::key::Up);
  const EditedPuzzle edited = onDesk().puzzle;
  tapWithCtrl(kit::key::Z);
  tapWithCtrl(kit::key::Z);
  EXPECT_EQ(onDesk().puzzle, start);
  EXPECT_TRUE(drawsText(countLabel(start)));
  tapWithCtrl(kit::key::Y);
  tapWithCtrl(kit::key::Y);
  EXPECT_EQ(onDesk().puzzle, edited);
  EXPECT_TRUE(drawsText(countLabel(edited)));
  EXPECT_FALSE(ui().settings.varied) << "Ctrl+V and the others leave the modes alone";
}

TEST_F(EditorTest, AShowsTheAnswersOneAfterAnotherAndThenTheFieldAgain) {
  open();
  const Answers answers = findAnswers(deskPuzzle().field, onDesk().puzzle.pairs, 2);
  ASSERT_GE(answers.count, 2);
  const std::string of = "/" + std::to_string(answers.count) + ": ";
  for (std::size_t i = 0; i < answers.list.size(); ++i) {
    tap(kit::key::A);
    std::string placements;
    for (const PairPlacement& placement : answers.list[i]) {
      if (!placements.empty()) placements += ',';
      placements += std::to_string(placement.column) + ':' + std::to_string(placement.rotation);
    }
    EXPECT_TRUE(drawsText("答え " + std::to_string(i + 1) + of + placements)) << placements;
    // The blue pair and the red pair lie where the answer drops them.
    Field dropped = deskPuzzle().field;
    for (std::size_t k = 0; k < 2; ++k) {
      ASSERT_TRUE(dropPair(dropped, answers.list[i][k], onDesk().puzzle.pairs[k]));
    }
    for (int column = 1; column <= FieldColumns; ++column) {
      EXPECT_TRUE(cellShows(column, 2, dropped.cellAt(column, 2)));
    }
  }
  tap(kit::key::A);
  EXPECT_EQ(ui().editor.answerShown, -1);
  EXPECT_TRUE(cellShows(2, 2, Empty)) << "the field under edit again";
}

TEST_F(EditorTest, EscapeKeepsTheEditedPuzzleOnDisplayAndSaysItsCount) {
  open();
  tap(kit::key::Digit3);
  clickAt(deskCellX(6), deskCellY(1));
  const EditedPuzzle edited = onDesk().puzzle;
  CapturedOutput output;
  tap(kit::key::Escape);
  EXPECT_FALSE(editorOpen(ui().screen));
  const std::int64_t count = countAnswers(edited.start, edited.pairs, edited.goal);
  EXPECT_EQ(output.text(), ">編集 答え " + std::to_string(count) + "通り\n");
  EXPECT_TRUE(sameField(edited.start, shownPuzzle(ui()).field));
  EXPECT_EQ(ui().display.puzzle.answers, count);
  EXPECT_EQ(puzzleLinkBody(shownPuzzle(ui())), puzzleLinkBody(puzzleOfEdited(edited, {})));
  EXPECT_TRUE(drawsText("答え " + std::to_string(count) + "通り"));
  EXPECT_TRUE(drawsText("2連鎖するべし"));
}

TEST_F(EditorTest, EscapeWithoutAnEditLeavesTheDisplayAsItWas) {
  open();
  CapturedOutput output;
  tap(kit::key::Escape);
  EXPECT_EQ(shownPuzzle(ui()), deskPuzzle()) << "its stored answer too";
  const std::int64_t count = countAnswers(deskPuzzle().field, onDesk().puzzle.pairs, 2);
  EXPECT_EQ(output.text(), ">編集 答え " + std::to_string(count) + "通り\n");
}

// Four pairs on six pieces ask for three chains, which no placement makes: the puzzle keeps its
// goal, has no stored answer made up for it, and the picture draws the same goal.
TEST_F(EditorTest, AnEditedPuzzleWithoutAnswerKeepsItsGoalOnDisplayAndInPlay) {
  open();
  tap(kit::key::Equals);
  tap(kit::key::Equals);
  tap(kit::key::Digit4);  // yellow: eight yellows and no red or green to add make no third group
  for (int pair = 0; pair < 4; ++pair) {
    for (int piece = 0; piece < 2; ++piece) {
      const editor_layout::Box box = editor_layout::pairPieceBox(pair, piece);
      clickAt(box.x + box.w / 2, box.y + box.h / 2);
    }
  }
  tap(kit::key::Up);
  ASSERT_EQ(onDesk().puzzle.goal, 3);
  ASSERT_EQ(countAnswers(onDesk().puzzle.start, onDesk().puzzle.pairs, 3), 0);
  tap(kit::key::Escape);
  EXPECT_TRUE(drawsText("3連鎖するべし"));
  EXPECT_EQ(ui().display.puzzle.goal, 3);
  EXPECT_EQ(ui().display.puzzle.answers, 0);
  EXPECT_TRUE(shownPuzzle(ui()).placements.empty()) << "no placement made up";
  tap(kit::key::Enter);
  ASSERT_TRUE(playViewShown(ui().screen));
  EXPECT_EQ(ui().playView.session.puzzle().goal, 3);
}

TEST_F(EditorTest, EnterPlaysTheEditedPuzzleAndEscapeComesBackToTheDesk) {
  open();
  tap(kit::key::Minus);  // only the blue pair is left
  tap(kit::key::Enter);
  ASSERT_TRUE(playViewShown(ui().screen));
  EXPECT_EQ(ui().playView.session.puzzle().pairs, (std::vector<PairColors>{{Blue, Blue}}));
  EXPECT_EQ(ui().playView.session.puzzle().goal, 2);
  tap(kit::key::Escape);
  EXPECT_FALSE(playViewShown(ui().screen));
  EXPECT_TRUE(editorOpen(ui().screen));
}

TEST_F(EditorTest, UPrintsAndCopiesTheEditedPuzzlesLink) {
  open();
  clickAt(deskCellX(6), deskCellY(1));
  CapturedOutput output;
  tap(kit::key::U);
  const std::string link = buildPuzzleLink(puzzleOfEdited(onDesk().puzzle, {}));
  ASSERT_FALSE(desk.copiedTexts.empty());
  EXPECT_EQ(desk.copiedTexts.back(), link);
  // An empty chain field is nothing to link to: the puzzle's line alone.
  EXPECT_EQ(output.text(), link + "\n");
}

// Reds under greens: four reds vanish, then the greens that fall onto the other greens.
Field twoStepField() {
  return picture({"G.....", "RG....", "RG....", "RRG..."});
}

TEST_F(EditorTest, TabEditsTheChainFieldWhichBecomesTheChainFieldOnDisplayWithItsSteps) {
  open();
  tap(kit::key::Tab);
  EXPECT_EQ(ui().editor.subject, EditSubject::ChainField);
  EXPECT_TRUE(drawsText("連鎖を編集 (Tab: 問題)"));
  EXPECT_TRUE(drawsText("連鎖しません"));
  // Painted bottom row first, each column from the bottom up.
  const Field target = twoStepField();
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row <= columnHeight(target, column); ++row) {
      tap(target.cellAt(column, row) == Red ? kit::key::Digit1 : kit::key::Digit2);
      clickAt(deskCellX(column), deskCellY(13));
    }
  }
  ASSERT_TRUE(sameField(target, onDesk().chainField));
  EXPECT_TRUE(drawsText("2連鎖: R,G"));
  EXPECT_TRUE(sameField(deskPuzzle().field, onDesk().puzzle.start)) << "the puzzle is untouched";
  tap(kit::key::Escape);
  EXPECT_TRUE(sameField(target, ui().display.chainField.field));
  EXPECT_EQ(ui().settings.chainLength, 2);
  EXPECT_EQ(ui().colorStepButtons.size(), 2u);
  EXPECT_EQ(ui().settings.stepColors[0], Red);
  EXPECT_EQ(ui().settings.stepColors[1], Green);
  EXPECT_EQ(shownPuzzle(ui()), deskPuzzle()) << "the puzzle on display stays";
  ui().settings.pairs = 2;
  tap(kit::key::T);
  ASSERT_FALSE(ui().puzzles.items.empty()) << "T makes puzzles from the edited chain field";
  EXPECT_EQ(puzzleGoal(shownPuzzle(ui())), 2);
}

struct FiredMessageCase {
  std::string name;
  std::vector<std::string_view> field;
  std::string message;
};

void PrintTo(const FiredMessageCase& setting, std::ostream* out) {
  *out << setting.name;
}

class EditorFiredMessageTest : public EditorTest,
                               public testing::WithParamInterface<FiredMessageCase> {};

TEST_P(EditorFiredMessageTest, SaysWhatAChainFieldFiresThatTheStepsCannotSay) {
  desk.clipboard = fieldText(picture(GetParam().field));
  const int countBefore = ui().settings.chainLength;
  tapWithCtrl(kit::key::V);
  EXPECT_TRUE(sameField(picture(GetParam().field), ui().display.chainField.field));
  EXPECT_EQ(ui().screenMessage.text, GetParam().message);
  EXPECT_EQ(ui().settings.chainLength, countBefore) << "the steps stay";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EditorFiredMessageTest,
    testing::Values(FiredMessageCase{"FiresNothing", {"RRGG.."}, "この連鎖の盤面は連鎖しません"},
                    FiredMessageCase{"TwoGroupsInOneStep",
                                     {"R.....", "R.....", "RB....", "RBBB.."},
                                     "色の段で表せない連鎖: 1連鎖 RB"}),
    CaseName{});

TEST_F(EditorTest, PasteOnTheGeneratorScreenShowsThePuzzleWithItsCount) {
  const Puzzle pasted = onePairPuzzle({"R.....", "R....."}, {Red, Red});
  desk.clipboard = buildPuzzleLink(pasted) + "\n";
  tapWithCtrl(kit::key::V);
  EXPECT_FALSE(ui().settings.varied) << "Ctrl+V is no V";
  EXPECT_TRUE(sameField(pasted.field, shownPuzzle(ui()).field));
  EXPECT_EQ(puzzleLinkBody(shownPuzzle(ui())), puzzleLinkBody(pasted));
  EXPECT_EQ(ui().display.puzzle.answers, 4);
  EXPECT_TRUE(drawsText("答え 4通り"));
  EXPECT_TRUE(drawsText("1連鎖するべし"));
}

TEST_F(EditorTest, APastedPuzzleNamesNoChainFieldItCameFrom) {
  // Puzzles made from one chain field, while another is on display: the screen says so.
  ui().chainFields.replace({twoStepField()});
  showChainFieldAt(ui(), 0);
  ui().puzzlesMadeFrom = ui().display.chainField;
  showPuzzleAt(ui(), PuzzleList::Made, 0);
  showField(ui(), Field{});
  ASSERT_TRUE(drawsText("※連鎖 0/1 から"));
  desk.clipboard = buildPuzzleLink(onePairPuzzle({"R.....", "R....."}, {Red, Red}));
  tapWithCtrl(kit::key::V);
  EXPECT_EQ(ui().display.puzzle.madeFrom.source, Source::Nothing);
  EXPECT_FALSE(drawsText("※前の探索の連鎖から"));
  EXPECT_FALSE(drawsText("※連鎖 0/1 から"));
  EXPECT_FALSE(drawsText("※連鎖 1/1 から"));
}

TEST_F(EditorTest, PastedRubbishSaysWhatWasExpectedAndChangesNothing) {
  showField(ui(), twoStepField());
  for (const bool inEditor : {false, true}) {
    SCOPED_TRACE(inEditor ? "in the editor" : "on the generator screen");
    if (inEditor) open();
    const DeskContents before = onDesk();
    desk.clipboard = "hello";
    CapturedOutput output;
    tapWithCtrl(kit::key::V);
    EXPECT_EQ(output.text(), std::string(">貼り付けできません: ") + PasteExpectation + "\n");
    // The screen gives the reason the console gives, broken into the message's lines.
    EXPECT_EQ(ui().screenMessage.text, std::string("貼り付けできません: ") + PasteExpectation);
    EXPECT_TRUE(drawsTextStarting("貼り付けできません: expected"));
    EXPECT_EQ(shownPuzzle(ui()), deskPuzzle());
    EXPECT_TRUE(sameField(twoStepField(), ui().display.chainField.field));
    EXPECT_EQ(onDesk(), before);
  }
}

TEST_F(EditorTest, PasteInTheEditorEditsThePastedPuzzleAndUndoTakesItBack) {
  open();
  const EditedPuzzle before = onDesk().puzzle;
  const Puzzle pasted = onePairPuzzle({"R.....", "R....."}, {Red, Red});
  desk.clipboard = puzzleLinkBody(pasted);
  tapWithCtrl(kit::key::V);
  EXPECT_TRUE(sameField(pasted.field, onDesk().puzzle.start));
  EXPECT_EQ(onDesk().puzzle.pairs, (std::vector<PairColors>{{Red, Red}}));
  EXPECT_EQ(onDesk().puzzle.goal, 1);
  EXPECT_TRUE(drawsText("答え 4通り"));
  tapWithCtrl(kit::key::Z);
  EXPECT_EQ(onDesk().puzzle, before);
}

TEST_F(EditorTest, AClickOnAFourPairPuzzleShowsItsNewCountInTheSameFrame) {
  ui().settings.pairs = 4;
  tapAndFinish(kit::key::C);
  tap(kit::key::T);
  ASSERT_EQ(shownPuzzle(ui()).pairCount(), 4);
  open();
  std::vector<double> milliseconds;       // the click handled and the screen drawn
  std::vector<double> countMilliseconds;  // the click handled and the puzzle counted
  tap(kit::key::Digit3);
  // Each column gets a blue on top (a left click) and loses it again (a right click on it).
  for (int column = 1; column <= FieldColumns; ++column) {
    for (const bool erase : {false, true}) {
      const int row = erase ? columnHeight(onDesk().puzzle.start, column) : 13;
      moveTo(deskCellX(column), deskCellY(row));
      (erase ? desk.rightDown : desk.leftDown) = true;
      const EditedPuzzle before = onDesk().puzzle;
      const auto start = std::chrono::steady_clock::now();
      frame();
      const auto counted = std::chrono::steady_clock::now();
      kit::clearScreen();
      drawFrame(ui());
      const auto drawn = std::chrono::steady_clock::now();
      milliseconds.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
      countMilliseconds.push_back(
          std::chrono::duration<double, std::milli>(counted - start).count());
      desk.leftDown = desk.rightDown = false;
      frame();
      ASSERT_NE(onDesk().puzzle, before) << "column " << column;
      const std::string label = hasGroupOfFour(onDesk().puzzle.start)
                                    ? "初めから4つ消える組があります"
                                    : countLabel(onDesk().puzzle);
      EXPECT_TRUE(drawsText(label)) << label;
    }
  }
  // "median M ms, longest L ms" of the times.
  const auto summary = [](std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return "median " + std::to_string(times[times.size() / 2]) + " ms, longest " +
           std::to_string(*std::max_element(times.begin(), times.end())) + " ms";
  };
  std::cout << "[measured] click to the new count drawn, 4 pairs: " << summary(milliseconds)
            << " (counting alone: " << summary(countMilliseconds) << ")\n";
}

}  // namespace
