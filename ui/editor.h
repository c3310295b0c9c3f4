#pragma once
// The puzzle maker's desk: the puzzle on display (its start field, pairs and goal) and the chain
// field on display edited by hand in the left field, with the answer count kept up to date after
// every change, undo and redo, the answers shown one after another, and paste.

#include <optional>
#include <string>

#include "edit/edit_history.h"
#include "edit/puzzle_status.h"
#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "solver/answers.h"

struct UiState;

// Which of the two the left field shows and the clicks edit.
enum class EditSubject { Puzzle, ChainField };

struct Editor {
  bool open = false;
  EditSubject subject = EditSubject::Puzzle;
  // What a left click paints: a colour, ojama, or Empty for the eraser.
  CellCode tool = Red;
  // The mouse buttons were down at the last update: a button held on is one click.
  bool leftWasDown = false;
  bool rightWasDown = false;
  EditHistory history;
  DeskContents opened;  // what the desk held when it was opened, to tell what was edited

  // The status of the edited puzzle, for the puzzle and the rules it was worked out for.
  PuzzleStatus status;
  EditedPuzzle counted;
  bool countedRealRules = false;
  bool hasStatus = false;

  // The answers shown one after another on the field; `answerShown` is -1 while the field
  // under edit is shown.
  Answers answers;
  int answerShown = -1;
};

// The goal of a puzzle put on display by the editor or a paste, kept beside it: a puzzle without
// an answer has no stored answer to tell its goal.
struct EditedGoal {
  Puzzle puzzle;
  int goal = 0;
};

// The goal of `puzzle` as the screen shows it: the kept goal when it is the puzzle the editor
// last put on display, else the chain its stored answer fires.
int shownGoalOf(const UiState& state, const Puzzle& puzzle);

// Opens the desk on the puzzle on display and the chain field on display, editing the puzzle.
void openEditor(UiState& state);

// The desk's keys and mouse, once a frame while it is open: 1-5 / 0 and the palette choose what
// is painted, clicks paint and erase, Tab switches subject, + / - and the buttons add and remove
// pairs, Up / Down and the buttons raise and lower the goal, Ctrl+Z / Ctrl+Y undo and redo,
// Ctrl+V pastes, A shows the next answer, Enter plays the puzzle, U prints and opens its links,
// Escape leaves (the edits kept on display). Then the status is brought up to date.
void updateEditor(UiState& state);

// Draws the desk in place of the generator screen.
void drawEditor(const UiState& state);

// Reads the clipboard: a puzzle link becomes the puzzle on display, a chain link or a field text
// the chain field on display (in the editor: the puzzle or chain field edited). Text that is
// none of these gets one console line and a message on the screen; nothing changes then.
void pasteFromClipboard(UiState& state);

// Puts the edited puzzle on display, its first answer (if any) as its stored answer and its goal
// kept beside it.
void showEditedPuzzle(UiState& state, const EditedPuzzle& edited);

// Puts the field on display as the chain field; when it fires a chain of 1 to 8 steps of one
// group each, the chain length and step colours are set from it, else the screen says what it
// fires.
void showEditedChainField(UiState& state, const Field& field);
