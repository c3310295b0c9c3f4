/*
 * Puts chain fields and puzzles on display by filling a record with the item's source, list index
 * and the list's generation. Later checks compare that generation and index with the current list
 * to decide whether the item is still in it. Puzzle answers and grades are filled lazily by
 * refreshAnswerCount, which works out whichever is still negative.
 */
#include "ui/display_steps.h"

#include <cstddef>

#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "solver/effort.h"
#include "ui/answer_count.h"
#include "ui/ui_state.h"

namespace {

// "index/size", or "—/size" when what is shown is not the list's.
std::string counterText(bool inList, std::int32_t index, std::int32_t size) {
  // For example, index 3 of 10 gives "3/10", and the stored index is printed unchanged. Anything
  // not in the list gives "—/10".
  return (inList ? std::to_string(index) : std::string("—")) + "/" + std::to_string(size);
}

// Only List and Opened sources can refer to a list entry; any other source never counts as in a
// list.
bool fromAList(Source source) {
  return source == Source::List || source == Source::Opened;
}

}  // namespace

bool showChainFieldAt(UiState& state, std::int32_t index) {
  const BrowsedList<Field>& list = state.chainFields;
  // Checking first keeps an out-of-range request free of side effects.
  if (!list.has(index)) return false;
  // The list's generation is stored so that a later replacement of the list makes this record stop
  // counting as in it.
  state.display.chainField = ChainFieldShown{list.at(index), list.source, index, list.generation};
  return true;
}

bool stepChainField(UiState& state, std::int32_t by) {
  // From a field outside the list, `by` is ignored and the first is shown. A step past either end
  // returns false and leaves the display as it was.
  if (!chainFieldInList(state)) return showChainFieldAt(state, 0);
  return showChainFieldAt(state, state.display.chainField.index + by);
}

void showOwnChainField(UiState& state, const Field& field, Source source) {
  // Index -1 and generation 0 never match a list, and the source alone already fails fromAList.
  state.display.chainField = ChainFieldShown{field, source, -1, 0};
}

bool chainFieldInList(const UiState& state) {
  const ChainFieldShown& shown = state.display.chainField;
  return fromAList(shown.source) && shown.generation == state.chainFields.generation &&
         state.chainFields.has(shown.index);
}

std::string chainFieldCounter(const UiState& state) {
  return counterText(chainFieldInList(state), state.display.chainField.index,
                     state.chainFields.size());
}

PuzzleList browsedPuzzleList(const UiState& state) {
  return state.oneAnswer.on ? PuzzleList::OneAnswer : PuzzleList::Made;
}

const BrowsedList<Puzzle>& puzzleList(const UiState& state, PuzzleList list) {
  return list == PuzzleList::OneAnswer ? state.oneAnswer.puzzles : state.puzzles;
}

bool showPuzzleAt(UiState& state, PuzzleList list, std::int32_t index) {
  const BrowsedList<Puzzle>& puzzles = puzzleList(state, list);
  if (!puzzles.has(index)) return false;
  PuzzleShown shown;
  shown.puzzle = puzzles.at(index);
  // The goal is worked out from the puzzle itself rather than taken from the list.
  shown.goal = puzzleGoal(shown.puzzle);
  shown.source = puzzles.source;
  shown.list = list;
  shown.index = index;
  shown.generation = puzzles.generation;
  if (list == PuzzleList::Made) {
    // Made puzzles take the rules and origin that the state recorded for the whole list.
    shown.realRules = state.puzzlesRealRules;
    shown.madeFrom = state.puzzlesMadeFrom;
  } else {
    const OneAnswerMode& mode = state.oneAnswer;
    shown.realRules = mode.realRules;
    // Each was found to have one answer under the mode's rules; a list read back is counted
    // again, its rules being unknown here.
    if (mode.countedHere) {
      shown.answers = 1;
      shown.grade = effortGrade(storedAnswerEffort(shown.puzzle, RuleSet{mode.realRules}));
    } else if (static_cast<std::size_t>(index) < mode.openedEfforts.size()) {
      // The grade the list's line gave, shown once the count finds the one answer again.
      shown.grade = effortGrade(mode.openedEfforts[static_cast<std::size_t>(index)]);
    }
    // chainIndices is read at the same index as the puzzle list, so it is expected to run parallel
    // to it.
    const std::int32_t chainIndex = mode.chainIndices[static_cast<std::size_t>(index)];
    // On a generation match, this also changes the chain field on display as a side effect.
    if (mode.chainFieldsGeneration == state.chainFields.generation &&
        showChainFieldAt(state, chainIndex)) {
      shown.madeFrom = state.display.chainField;
    }
  }
  // Fields not set above keep PuzzleShown's defaults, and refreshAnswerCount fills answers or
  // grade while they are negative.
  state.display.puzzle = shown;
  return true;
}

bool stepPuzzle(UiState& state, std::int32_t by) {
  const PuzzleList list = browsedPuzzleList(state);
  if (!puzzleInList(state)) return showPuzzleAt(state, list, 0);
  return showPuzzleAt(state, list, state.display.puzzle.index + by);
}

void showOwnPuzzle(UiState& state, const Puzzle& puzzle, int goal, bool realRules, Source source) {
  PuzzleShown shown;
  shown.puzzle = puzzle;
  shown.goal = goal;
  shown.realRules = realRules;
  shown.source = source;
  state.display.puzzle = shown;
}

bool puzzleInList(const UiState& state) {
  const PuzzleShown& shown = state.display.puzzle;
  const PuzzleList list = browsedPuzzleList(state);
  const BrowsedList<Puzzle>& puzzles = puzzleList(state, list);
  // The record's list must match the one being browsed, so turning one-answer mode on or off makes
  // the counter show "—".
  return fromAList(shown.source) && shown.list == list && shown.generation == puzzles.generation &&
         puzzles.has(shown.index);
}

std::string puzzleCounter(const UiState& state) {
  return counterText(puzzleInList(state), state.display.puzzle.index,
                     puzzleList(state, browsedPuzzleList(state)).size());
}

void refreshAnswerCount(UiState& state) {
  PuzzleShown& shown = state.display.puzzle;
  // Once both values are non-negative this returns at once, so each displayed puzzle is counted
  // only once rather than every frame.
  if (!shown.shown() || (shown.answers >= 0 && shown.grade >= 0)) return;
  const RuleSet rules{shown.realRules};
  if (shown.answers < 0) {
    shown.answers = countAnswersToGoal(*state.answerSolver, shown.puzzle, shown.goal, rules);
  }
  if (shown.grade < 0) {
    // Any count other than one sets grade 0, so for example a puzzle with 3 answers is not graded
    // again.
    shown.grade =
        shown.answers == 1 ? gradeForGoal(*state.answerSolver, shown.puzzle, shown.goal, rules) : 0;
  }
}
