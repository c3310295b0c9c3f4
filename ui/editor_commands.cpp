// The desk's keys and mouse, and how its results reach the generator screen.

#include <algorithm>
#include <functional>
#include <iostream>
#include <utility>

#include "edit/edited_field.h"
#include "edit/pasted_text.h"
#include "kit/kit.h"
#include "play/play_session.h"
#include "puzzlegen/puzzle_goal.h"
#include "rules/fired_chain.h"
#include "ui/buttons.h"
#include "ui/command_steps.h"
#include "ui/display_steps.h"
#include "ui/editor.h"
#include "ui/editor_layout.h"
#include "ui/key_tables.h"
#include "ui/one_answer_mode.h"
#include "ui/play_view.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace layout = editor_layout;

namespace {

// Applies `change` to a copy of the desk's contents and records it when it changed something;
// any change puts the field under edit back on the screen in place of an answer shown. False
// when the change could not be made.
bool edit(Editor& editor, const std::function<bool(DeskContents&)>& change) {
  DeskContents next = editor.history.current();
  if (!change(next)) return false;
  if (editor.history.record(next)) editor.answerShown = -1;
  return true;
}

// The field the clicks edit.
Field& editedField(DeskContents& contents, EditSubject subject) {
  return subject == EditSubject::Puzzle ? contents.puzzle.start : contents.chainField;
}

// Paints the cell under the cursor with the tool (left) or erases it (right).
void paintAt(Editor& editor, int x, int y, bool erase) {
  const std::optional<layout::CellPlace> cell = layout::cellAt(x, y);
  if (!cell) return;
  const CellCode code = erase ? Empty : editor.tool;
  edit(editor, [&](DeskContents& contents) {
    return paintCell(editedField(contents, editor.subject), cell->column, cell->row, code);
  });
}

// A left click on a pair's piece paints it with the chosen colour; with ojama or the eraser
// chosen, it takes the next colour.
void clickPairs(Editor& editor, int x, int y) {
  const EditedPuzzle& puzzle = editor.history.current().puzzle;
  for (int pair = 0; pair < static_cast<int>(puzzle.pairs.size()); ++pair) {
    for (int piece = 0; piece < 2; ++piece) {
      if (!layout::pairPieceBox(pair, piece).contains(x, y)) continue;
      const PairColors colors = puzzle.pairs[static_cast<std::size_t>(pair)];
      const CellCode now = piece == 0 ? colors.color1 : colors.color2;
      const CellCode color = editor.tool >= Red && editor.tool <= Yellow && editor.tool != now
                                 ? editor.tool
                                 : nextPairColor(now);
      edit(editor, [&](DeskContents& contents) {
        return paintPairPiece(contents.puzzle, pair, piece, color);
      });
      // One piece is clicked; the edit recorded a new state, so `puzzle` is not read again.
      return;
    }
  }
}

// The pair and goal changes, by key and by button alike: each says why when it cannot act.
void addPairOrSay(UiState& state) {
  if (!edit(state.editor, [](DeskContents& c) { return addPair(c.puzzle); })) {
    showScreenMessage(state, "手数は4つまでです");
  }
}
void removePairOrSay(UiState& state) {
  if (!edit(state.editor, [](DeskContents& c) { return removePair(c.puzzle); })) {
    showScreenMessage(state, "手数は1つ以上です");
  }
}
void raiseGoalOrSay(UiState& state) {
  if (!edit(state.editor, [](DeskContents& c) { return raiseGoal(c.puzzle); })) {
    showScreenMessage(state, "連鎖数はここまで: ピースの数 (4つで1連鎖) を超えられません");
  }
}
void lowerGoalOrSay(UiState& state) {
  if (!edit(state.editor, [](DeskContents& c) { return lowerGoal(c.puzzle); })) {
    showScreenMessage(state, "連鎖数は1以上です");
  }
}

void clickPuzzleButtons(UiState& state, int x, int y) {
  if (layout::AddPairButton.contains(x, y)) addPairOrSay(state);
  if (layout::RemovePairButton.contains(x, y)) removePairOrSay(state);
  if (layout::RaiseGoalButton.contains(x, y)) raiseGoalOrSay(state);
  if (layout::LowerGoalButton.contains(x, y)) lowerGoalOrSay(state);
}

// The clicks of this frame, as the frame's input has them.
void runClicks(UiState& state) {
  const FrameInput& input = state.input;
  Editor& editor = state.editor;
  const bool left = input.leftPressed;
  const bool right = input.rightPressed;
  if ((!left && !right) || !input.mouseReadable) return;
  const int x = input.mouseX;
  const int y = input.mouseY;
  if (left) {
    for (int entry = 0; entry < layout::PaletteEntries; ++entry) {
      if (layout::paletteBox(entry).contains(x, y)) editor.tool = layout::PaletteTools[entry];
    }
    if (editor.subject == EditSubject::Puzzle) {
      clickPairs(editor, x, y);
      clickPuzzleButtons(state, x, y);
    }
  }
  paintAt(editor, x, y, right);
}

// The next answer on the field, after the last the field under edit again; the answers are
// found at the first press after an edit.
void showNextAnswer(UiState& state) {
  Editor& editor = state.editor;
  const EditedPuzzle& puzzle = editor.history.current().puzzle;
  if (editor.answerShown < 0) {
    editor.answers = state.answerSolver->findAnswers(puzzle.start, puzzle.pairs, puzzle.goal,
                                                     RuleSet{state.settings.realRules});
  }
  const int count = static_cast<int>(editor.answers.list.size());
  editor.answerShown = editor.answerShown + 1 < count ? editor.answerShown + 1 : -1;
}

// Opens the play view on the edited puzzle, played by the rules of the settings.
void playEditedPuzzle(UiState& state) {
  const EditedPuzzle& edited = state.editor.history.current().puzzle;
  playOverEditor(state, PlayPuzzle{edited.start, edited.pairs, edited.goal,
                                   RuleSet{state.settings.realRules}});
}

// The edited puzzle as a puzzle of the program, its first answer stored (none when it has
// none).
Puzzle puzzleWithFirstAnswer(UiState& state, const EditedPuzzle& edited) {
  const Answers answers = state.answerSolver->findAnswers(edited.start, edited.pairs, edited.goal,
                                                          RuleSet{state.settings.realRules});
  return puzzleOfEdited(edited, answers.list.empty() ? Answer{} : answers.list.front());
}

// Brings the status up to date with the puzzle and the rules.
void refreshStatus(UiState& state) {
  Editor& editor = state.editor;
  const EditedPuzzle& puzzle = editor.history.current().puzzle;
  const bool realRules = state.settings.realRules;
  if (editor.hasStatus && editor.counted == puzzle && editor.countedRealRules == realRules) {
    return;
  }
  editor.status = puzzleStatus(*state.answerSolver, puzzle, RuleSet{realRules});
  editor.counted = puzzle;
  editor.countedRealRules = realRules;
  editor.hasStatus = true;
}

// Escape: leaves the desk: what was edited goes on display, and the console gets the answer
// count.
void leaveEditor(UiState& state) {
  Editor& editor = state.editor;
  refreshStatus(state);
  const DeskContents& now = editor.history.current();
  if (!(now.puzzle == editor.opened.puzzle)) showEditedPuzzle(state, now.puzzle, Source::Edited);
  if (!(now.chainField == editor.opened.chainField)) {
    showEditedChainField(state, now.chainField, Source::Edited);
  }
  std::cout << ">編集 答え " << editor.status.count << "通り\n" << std::flush;
  state.screen = Screen::Generator;
}

void switchTab(UiState& state) {
  Editor& editor = state.editor;
  editor.subject =
      editor.subject == EditSubject::Puzzle ? EditSubject::ChainField : EditSubject::Puzzle;
  editor.answerShown = -1;
}

void undo(UiState& state) {
  if (state.editor.history.undo()) state.editor.answerShown = -1;
}
void redo(UiState& state) {
  if (state.editor.history.redo()) state.editor.answerShown = -1;
}

void printEditedLinks(UiState& state) {
  const DeskContents& now = state.editor.history.current();
  printAndOpenLinks(state, now.chainField, puzzleWithFirstAnswer(state, now.puzzle));
}

template <int Entry>
void chooseTool(UiState& state) {
  state.editor.tool = layout::PaletteTools[Entry];
}

// The keys both tabs take, then each tab's own.
#define KWIZBLIB_EDITOR_COMMON_KEYS                             \
  {kit::key::Digit1, false, "1-5", "色", chooseTool<0>},        \
      {kit::key::Digit2, false, "", "", chooseTool<1>},         \
      {kit::key::Digit3, false, "", "", chooseTool<2>},         \
      {kit::key::Digit4, false, "", "", chooseTool<3>},         \
      {kit::key::Digit5, false, "", "", chooseTool<4>},         \
      {kit::key::Digit0, false, "0", "消す", chooseTool<5>},    \
      {kit::key::Tab, false, "Tab", "問題/連鎖", switchTab},    \
      {kit::key::Z, true, "Ctrl+Z", "戻す", undo},              \
      {kit::key::Y, true, "Ctrl+Y", "やり直す", redo}, {        \
    kit::key::V, true, "Ctrl+V", "貼り付け", pasteFromClipboard \
  }

constexpr KeyCommand PuzzleTabKeys[] = {
    KWIZBLIB_EDITOR_COMMON_KEYS,
    {kit::key::Equals, false, "+/-", "手数", addPairOrSay},
    {kit::key::Minus, false, "", "", removePairOrSay},
    {kit::key::Up, false, "↑↓", "連鎖数", raiseGoalOrSay},
    {kit::key::Down, false, "", "", lowerGoalOrSay},
    {kit::key::A, false, "A", "答え", showNextAnswer},
    {kit::key::Enter, false, "Enter", "遊ぶ", playEditedPuzzle},
    {kit::key::U, false, "U", "リンク", printEditedLinks},
    {kit::key::Escape, false, "Esc", "編集を終える", leaveEditor},
};

constexpr KeyCommand ChainTabKeys[] = {
    KWIZBLIB_EDITOR_COMMON_KEYS,
    {kit::key::U, false, "U", "リンク", printEditedLinks},
    {kit::key::Escape, false, "Esc", "編集を終える", leaveEditor},
};

#undef KWIZBLIB_EDITOR_COMMON_KEYS

}  // namespace

std::span<const KeyCommand> editorPuzzleKeys() {
  return PuzzleTabKeys;
}

std::span<const KeyCommand> editorChainKeys() {
  return ChainTabKeys;
}

void openEditor(UiState& state) {
  const PuzzleShown& shown = state.display.puzzle;
  DeskContents contents{editedPuzzleOf(shown.puzzle), shownChainField(state)};
  if (shown.shown()) {
    contents.puzzle.goal = std::clamp(shown.goal, 1, highestEditedGoal(contents.puzzle));
  }
  Editor& editor = state.editor;
  const CellCode tool = editor.tool;
  editor = Editor{};
  editor.tool = tool;
  editor.history = EditHistory(contents);
  editor.opened = contents;
  state.screen = Screen::Editor;
  state.chainPlayback.stop();
  refreshStatus(state);
}

void updateEditor(UiState& state) {
  runClicks(state);
  runKeyCommands(state);
  if (editorOpen(state.screen)) refreshStatus(state);
}

void pasteFromClipboard(UiState& state) {
  const PastedText pasted = readPastedText(kit::clipboardText());
  if (pasted.kind == PastedKind::Nothing) {
    std::cout << ">貼り付けできません: " << pasted.error << '\n' << std::flush;
    showScreenMessage(state, "貼り付けできません: " + pasted.error);
    return;
  }
  Editor& editor = state.editor;
  if (editorOpen(state.screen)) {
    editor.subject =
        pasted.kind == PastedKind::Puzzle ? EditSubject::Puzzle : EditSubject::ChainField;
    edit(editor, [&pasted](DeskContents& contents) {
      if (pasted.kind == PastedKind::Puzzle) {
        contents.puzzle = pasted.puzzle;
      } else {
        contents.chainField = pasted.field;
      }
      return true;
    });
    return;
  }
  if (pasted.kind == PastedKind::Puzzle) {
    showEditedPuzzle(state, pasted.puzzle, Source::Pasted);
  } else {
    showEditedChainField(state, pasted.field, Source::Pasted);
  }
}

void showEditedPuzzle(UiState& state, const EditedPuzzle& edited, Source source) {
  const Puzzle puzzle = puzzleWithFirstAnswer(state, edited);
  leaveOneAnswerMode(state);
  showOwnPuzzle(state, puzzle, edited.goal, state.settings.realRules, source);
}

bool adoptChainOf(UiState& state, const Field& field) {
  const FiredChain chain = firedChain(field);
  if (chain.length() == 0 || chain.length() > LongestSelectableChain || !chain.oneGroupPerStep()) {
    return false;
  }
  state.settings.chainLength = chain.length();
  rebuildColorStepButtons(state);
  const std::vector<CellCode> colors = chain.stepColors();
  std::copy(colors.begin(), colors.end(), state.settings.stepColors.begin());
  return true;
}

void showEditedChainField(UiState& state, const Field& field, Source source) {
  showOwnChainField(state, field, source);
  if (adoptChainOf(state, field)) return;
  const FiredChain chain = firedChain(field);
  if (chain.length() == 0) {
    showScreenMessage(state, "この連鎖の盤面は連鎖しません");
    return;
  }
  showScreenMessage(state, "色の段で表せない連鎖: " + std::to_string(chain.length()) + "連鎖 " +
                               firedChainText(chain));
}
