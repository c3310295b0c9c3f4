/*
 * Converts between a stored Puzzle and the editor's form, and keeps the editor's limits: 1 to 4
 * pairs, pair colours red to yellow, and a goal from 1 to highestEditedGoal. Stored puzzles list
 * pairs in lifting order. puzzleOfEdited produces that order by reversing play order, and
 * editedPuzzleOf reads pairs back in play order through pairToPlay.
 */
#include "edit/edited_puzzle.h"

#include <algorithm>

#include "puzzlegen/puzzle_goal.h"

EditedPuzzle editedPuzzleOf(const Puzzle& puzzle) {
  EditedPuzzle edited;
  // A puzzle with no pairs leaves the default: empty field, one red pair, goal 1.
  if (puzzle.pairCount() == 0) return edited;
  edited.start = puzzle.field;
  // The default red pair is cleared before copying, and pairs past MostEditedPairs are dropped.
  edited.pairs.clear();
  for (std::int32_t i = 0; i < puzzle.pairCount() && i < MostEditedPairs; ++i) {
    edited.pairs.push_back(puzzle.pairToPlay(i));
  }
  // highestEditedGoal is at least 1, so the clamp range is never empty.
  edited.goal = std::clamp(puzzleGoal(puzzle), 1, highestEditedGoal(edited));
  return edited;
}

Puzzle puzzleOfEdited(const EditedPuzzle& edited, const std::vector<PairPlacement>& answer) {
  Puzzle puzzle;
  puzzle.field = edited.start;
  const std::size_t count = edited.pairs.size();
  for (std::size_t k = 0; k < count; ++k) {
    // Lifting order: the last pair played comes first.
    const std::size_t played = count - 1 - k;
    puzzle.colors.push_back(edited.pairs[played]);
    // An answer whose size differs from the pair count adds no placements at all, not some of
    // them.
    if (answer.size() == count) puzzle.placements.push_back(answer[played]);
  }
  return puzzle;
}

int highestEditedGoal(const EditedPuzzle& edited) {
  // Example: two pairs and five coloured start pieces give 4 + 5 = 9 pieces, so the goal can be 9
  // / 4 = 2. Only cell codes from Red to Yellow are counted.
  int pieces = 2 * static_cast<int>(edited.pairs.size());
  for (const CellCode cell : edited.start.cells) {
    if (cell >= Red && cell <= Yellow) ++pieces;
  }
  return std::max(1, pieces / 4);
}

bool addPair(EditedPuzzle& edited) {
  if (static_cast<int>(edited.pairs.size()) >= MostEditedPairs) return false;
  edited.pairs.push_back({Red, Red});
  return true;
}

bool removePair(EditedPuzzle& edited) {
  if (static_cast<int>(edited.pairs.size()) <= FewestEditedPairs) return false;
  edited.pairs.pop_back();
  // Fewer pieces can lower the highest goal, so the goal is pulled down with it.
  edited.goal = std::min(edited.goal, highestEditedGoal(edited));
  return true;
}

bool paintPairPiece(EditedPuzzle& edited, int index, int piece, CellCode color) {
  if (index < 0 || index >= static_cast<int>(edited.pairs.size())) return false;
  if (color < Red || color > Yellow || (piece != 0 && piece != 1)) return false;
  CellCode& cell = piece == 0 ? edited.pairs[static_cast<std::size_t>(index)].color1
                              : edited.pairs[static_cast<std::size_t>(index)].color2;
  if (cell == color) return false;
  cell = color;
  return true;
}

CellCode nextPairColor(CellCode color) {
  // Yellow, and any code outside Red to Yellow, wraps to Red.
  return color >= Red && color < Yellow ? color + 1 : Red;
}

bool raiseGoal(EditedPuzzle& edited) {
  if (edited.goal >= highestEditedGoal(edited)) return false;
  ++edited.goal;
  return true;
}

bool lowerGoal(EditedPuzzle& edited) {
  if (edited.goal <= 1) return false;
  --edited.goal;
  return true;
}
