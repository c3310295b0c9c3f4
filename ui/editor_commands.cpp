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
#include "ui/editor.h"
#include "ui/editor_layout.h"
#include "ui/key_presses.h"
#include "ui/one_answer_mode.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace layout = editor_layout;

namespace {

// The chain lengths the chain-count selector offers.
constexpr int LongestSelectableChain = 8;

// Applies `change` to a copy of the desk's contents and records it when it changed something;
// any change puts the field under edit back on the screen in place of an answer shown.
void edit(Editor& editor, const std::function<bool(DeskContents&)>& change) {
  DeskContents next = editor.history.current();
  if (change(next) && editor.history.record(next)) editor.answerShown = -1;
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
    }
  }
}

void clickPuzzleButtons(Editor& editor, int x, int y) {
  if (layout::AddPairButton.contains(x, y)) {
    edit(editor, [](DeskContents& contents) { return addPair(contents.puzzle); });
  }
  if (layout::RemovePairButton.contains(x, y)) {
    edit(editor, [](DeskContents& contents) { return removePair(contents.puzzle); });
  }
  if (layout::RaiseGoalButton.contains(x, y)) {
    edit(editor, [](DeskContents& contents) { return raiseGoal(contents.puzzle); });
  }
  if (layout::LowerGoalButton.contains(x, y)) {
    edit(editor, [](DeskContents& contents) { return lowerGoal(contents.puzzle); });
  }
}

// The clicks of this frame: a press that began since the last frame, even one already let go.
void runClicks(Editor& editor) {
  const bool leftDown = kit::leftButtonDown();
  const bool rightDown = kit::rightButtonDown();
  const bool left = kit::leftButtonWentDown() || (leftDown && !editor.leftWasDown);
  const bool right = kit::rightButtonWentDown() || (rightDown && !editor.rightWasDown);
  editor.leftWasDown = leftDown;
  editor.rightWasDown = rightDown;
  int x = 0;
  int y = 0;
  if ((!left && !right) || !kit::mousePosition(x, y)) return;
  if (left) {
    for (int entry = 0; entry < layout::PaletteEntries; ++entry) {
      if (layout::paletteBox(entry).contains(x, y)) editor.tool = layout::PaletteTools[entry];
    }
    if (editor.subject == EditSubject::Puzzle) {
      clickPairs(editor, x, y);
      clickPuzzleButtons(editor, x, y);
    }
  }
  paintAt(editor, x, y, right);
}

// The chosen tool by key: 1-5 the colours and ojama, 0 the eraser.
void chooseToolByKey(const UiState& state, Editor& editor) {
  constexpr int Keys[layout::PaletteEntries] = {kit::key::Digit1, kit::key::Digit2,
                                                kit::key::Digit3, kit::key::Digit4,
                                                kit::key::Digit5, kit::key::Digit0};
  for (int entry = 0; entry < layout::PaletteEntries; ++entry) {
    if (keyPressed(state, Keys[entry])) editor.tool = layout::PaletteTools[entry];
  }
}

// The next answer on the field, after the last the field under edit again; the answers are
// found at the first press after an edit.
void showNextAnswer(UiState& state) {
  Editor& editor = state.editor;
  const EditedPuzzle& puzzle = editor.history.current().puzzle;
  if (editor.answerShown < 0) {
    editor.answers = state.answerSolver->findAnswers(puzzle.start, puzzle.pairs, puzzle.goal,
                                                     RuleSet{state.realRules});
  }
  const int count = static_cast<int>(editor.answers.list.size());
  editor.answerShown = editor.answerShown + 1 < count ? editor.answerShown + 1 : -1;
}

// Opens the play view on the edited puzzle, played by the rules of the moment.
void playEditedPuzzle(UiState& state) {
  const EditedPuzzle& edited = state.editor.history.current().puzzle;
  state.chainPlayback.stop();
  state.playView.session =
      PlaySession(PlayPuzzle{edited.start, edited.pairs, edited.goal, RuleSet{state.realRules}});
  state.playView.shown = true;
}

// The edited puzzle as a puzzle of the program, its first answer stored.
Puzzle puzzleWithFirstAnswer(UiState& state, const EditedPuzzle& edited) {
  const Answers answers = state.answerSolver->findAnswers(edited.start, edited.pairs, edited.goal,
                                                          RuleSet{state.realRules});
  return puzzleOfEdited(edited, answers.list.empty() ? Answer{} : answers.list.front());
}

// Brings the status up to date with the puzzle and the rules.
void refreshStatus(UiState& state) {
  Editor& editor = state.editor;
  const EditedPuzzle& puzzle = editor.history.current().puzzle;
  if (editor.hasStatus && editor.counted == puzzle && editor.countedRealRules == state.realRules) {
    return;
  }
  editor.status = puzzleStatus(*state.answerSolver, puzzle, RuleSet{state.realRules});
  editor.counted = puzzle;
  editor.countedRealRules = state.realRules;
  editor.hasStatus = true;
}

// Leaves the desk: what was edited goes on display, and the console gets the answer count.
void leaveEditor(UiState& state) {
  Editor& editor = state.editor;
  refreshStatus(state);
  const DeskContents& now = editor.history.current();
  if (!(now.puzzle == editor.opened.puzzle)) showEditedPuzzle(state, now.puzzle);
  if (!(now.chainField == editor.opened.chainField)) showEditedChainField(state, now.chainField);
  std::cout << ">編集 答え " << editor.status.count << "通り\n" << std::flush;
  editor.open = false;
}

void runKeys(UiState& state) {
  Editor& editor = state.editor;
  chooseToolByKey(state, editor);
  const bool ctrl = ctrlHeld(state);
  if (keyPressed(state, kit::key::Tab)) {
    editor.subject =
        editor.subject == EditSubject::Puzzle ? EditSubject::ChainField : EditSubject::Puzzle;
    editor.answerShown = -1;
  }
  if (ctrl && keyPressed(state, kit::key::Z) && editor.history.undo()) editor.answerShown = -1;
  if (ctrl && keyPressed(state, kit::key::Y) && editor.history.redo()) editor.answerShown = -1;
  if (ctrl && keyPressed(state, kit::key::V)) pasteFromClipboard(state);
  if (editor.subject == EditSubject::Puzzle) {
    if (keyPressed(state, kit::key::Equals)) {
      edit(editor, [](DeskContents& contents) { return addPair(contents.puzzle); });
    }
    if (keyPressed(state, kit::key::Minus)) {
      edit(editor, [](DeskContents& contents) { return removePair(contents.puzzle); });
    }
    if (keyPressed(state, kit::key::Up)) {
      edit(editor, [](DeskContents& contents) { return raiseGoal(contents.puzzle); });
    }
    if (keyPressed(state, kit::key::Down)) {
      edit(editor, [](DeskContents& contents) { return lowerGoal(contents.puzzle); });
    }
    refreshStatus(state);
    if (keyPressed(state, kit::key::A)) showNextAnswer(state);
    if (keyPressed(state, kit::key::Enter)) playEditedPuzzle(state);
  }
  if (keyPressed(state, kit::key::U)) {
    const DeskContents& now = editor.history.current();
    printAndOpenLinks(now.chainField, puzzleWithFirstAnswer(state, now.puzzle));
  }
  if (keyPressed(state, kit::key::Escape)) leaveEditor(state);
}

}  // namespace

int shownGoalOf(const UiState& state, const Puzzle& puzzle) {
  if (state.editedGoal && state.editedGoal->puzzle == puzzle) return state.editedGoal->goal;
  return puzzleGoal(puzzle);
}

void openEditor(UiState& state) {
  const Puzzle& puzzle = shownPuzzle(state);
  DeskContents contents{editedPuzzleOf(puzzle), state.chainFields.shown};
  if (puzzle.pairCount() > 0) {
    contents.puzzle.goal =
        std::clamp(shownGoalOf(state, puzzle), 1, highestEditedGoal(contents.puzzle));
  }
  Editor& editor = state.editor;
  const CellCode tool = editor.tool;
  editor = Editor{};
  editor.tool = tool;
  editor.open = true;
  editor.history = EditHistory(contents);
  editor.opened = contents;
  state.chainPlayback.stop();
  refreshStatus(state);
}

void updateEditor(UiState& state) {
  runClicks(state.editor);
  runKeys(state);
  if (state.editor.open) refreshStatus(state);
}

void pasteFromClipboard(UiState& state) {
  const PastedText pasted = readPastedText(kit::clipboardText());
  if (pasted.kind == PastedKind::Nothing) {
    std::cout << ">貼り付けできません: " << pasted.error << '\n' << std::flush;
    showScreenMessage(state, "貼り付け: 問題リンク・連鎖リンク・78文字の盤面のみ");
    return;
  }
  Editor& editor = state.editor;
  if (editor.open) {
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
    showEditedPuzzle(state, pasted.puzzle);
  } else {
    showEditedChainField(state, pasted.field);
  }
}

void showEditedPuzzle(UiState& state, const EditedPuzzle& edited) {
  const Puzzle puzzle = puzzleWithFirstAnswer(state, edited);
  leaveOneAnswerMode(state);
  state.puzzles.shown = puzzle;
  state.editedGoal = EditedGoal{puzzle, edited.goal};
}

void showEditedChainField(UiState& state, const Field& field) {
  state.chainFields.shown = field;
  const FiredChain chain = firedChain(field);
  if (chain.length() == 0) {
    showScreenMessage(state, "この連鎖の盤面は連鎖しません");
    return;
  }
  if (chain.length() > LongestSelectableChain || !chain.oneGroupPerStep()) {
    showScreenMessage(state, "色の段で表せない連鎖: " + std::to_string(chain.length()) + "連鎖 " +
                                 firedChainText(chain));
    return;
  }
  state.chainGenerator.chainCount = chain.length();
  rebuildColorStepButtons(state);
  const std::vector<CellCode> colors = chain.stepColors();
  std::copy(colors.begin(), colors.end(), state.chainGenerator.stepColors.begin());
}
