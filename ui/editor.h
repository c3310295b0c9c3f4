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
#include "ui/on_display.h"

struct UiState;

// Which of the two the left field shows and the clicks edit.
enum class EditSubject { Puzzle, ChainField };

struct Editor {
  EditSubject subject = EditSubject::Puzzle;
  // What a left click paints: a colour, ojama, or Empty for the eraser.
  CellCode tool = Red;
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

// E: opens the desk on the puzzle on display (with the goal it shows) and the chain field on
// display, editing the puzzle.
void openEditor(UiState& state);

// The desk's mouse and keys, once a frame while it is open: the palette, clicks that paint and
// erase, the pair and goal buttons, then the keys of its tab's table (ui/key_tables.h); then
// the status is brought up to date.
void updateEditor(UiState& state);

// Draws the desk in place of the generator screen.
void drawEditor(const UiState& state);

// Ctrl+V: reads the clipboard: a puzzle link becomes the puzzle on display, a chain link or a
// field text the chain field on display (in the editor: the puzzle or chain field edited). Text
// that is none of these gets one console line and the same reason on the screen; nothing
// changes then.
void pasteFromClipboard(UiState& state);

// Puts the edited puzzle on display with its goal, the rules of the settings, its first answer
// (if any) as its stored answer, and `source` (Edited or Pasted) as where it came from.
void showEditedPuzzle(UiState& state, const EditedPuzzle& edited, Source source);

// Puts the field on display as the chain field; when it fires a chain of 1 to 8 steps of one
// group each, the chain length and step colours are set from it, else the screen says what it
// fires.
void showEditedChainField(UiState& state, const Field& field, Source source);

// Sets the chain length and step colours from what `field` fires, when it fires 1 to 8 steps of
// one group each; false, changing nothing, otherwise.
bool adoptChainOf(UiState& state, const Field& field);
