#include "puzzlegen/puzzle_goal.h"

#include "field/pair_landing.h"
#include "rules/vanishing.h"

int chainFieldGoal(const Field& chainField) {
  return chainLength(chainField);
}

std::optional<Field> answeredChainField(const Puzzle& puzzle) {
  // A puzzle made by hand may have no stored answer: it builds no chain field.
  if (puzzle.placements.size() != puzzle.colors.size()) return std::nullopt;
  Field field = puzzle.field;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    if (!dropPair(field, puzzle.placementToPlay(i), puzzle.pairToPlay(i))) return std::nullopt;
  }
  return field;
}

int puzzleGoal(const Puzzle& puzzle) {
  const std::optional<Field> chainField = answeredChainField(puzzle);
  return chainField ? chainFieldGoal(*chainField) : 0;
}
