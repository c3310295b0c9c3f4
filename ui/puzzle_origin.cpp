/*
 * Records and looks up which chain field the puzzle on display came from. notePuzzleOrigin stores
 * the shown chain field when puzzles are made. In the one-answer mode the origin is instead found
 * through the mode's chainIndices in the current list. The two predicates compare that origin with
 * the field on display and with the list.
 */
#include "ui/puzzle_origin.h"

#include <cstddef>

#include "puzzlegen/puzzle_goal.h"
#include "ui/ui_state.h"

void notePuzzleOrigin(UiState& state) {
  PuzzleOrigin& origin = state.puzzleOrigin;
  origin.chainField = state.chainFields.shown;
  origin.chainIndex = state.chainFields.index;
  origin.chainLength = chainFieldGoal(state.chainFields.shown);
}

PuzzleOrigin shownPuzzleOrigin(const UiState& state) {
  const OneAnswerMode& mode = state.oneAnswer;
  // The stored origin is used when the mode is off, its index lies outside its list, or the
  // recorded chain index no longer fits the current chain field list.
  if (!mode.on || !mode.puzzles.has(mode.puzzles.index)) return state.puzzleOrigin;
  const std::int32_t chainIndex = mode.chainIndices[static_cast<std::size_t>(mode.puzzles.index)];
  if (!state.chainFields.has(chainIndex)) return state.puzzleOrigin;
  PuzzleOrigin origin;
  origin.chainField = state.chainFields.items[static_cast<std::size_t>(chainIndex)];
  origin.chainIndex = chainIndex;
  origin.chainLength = chainFieldGoal(origin.chainField);
  return origin;
}

bool puzzleFromAnotherChainField(const UiState& state) {
  // A puzzle the editor or a paste put on display was made from no chain field of a list.
  if (state.editedGoal && state.editedGoal->puzzle == shownPuzzle(state)) return false;
  const PuzzleOrigin origin = shownPuzzleOrigin(state);
  // A chainIndex of -1 means no puzzle was made yet, which never counts as coming from another
  // field.
  return origin.chainIndex >= 0 && !(state.chainFields.shown == origin.chainField);
}

bool puzzleOriginInList(const UiState& state) {
  const PuzzleOrigin origin = shownPuzzleOrigin(state);
  // Both the place and the field must match, because a newer search list can hold a different
  // field at the same index.
  return state.chainFields.has(origin.chainIndex) &&
         state.chainFields.items[static_cast<std::size_t>(origin.chainIndex)] == origin.chainField;
}
