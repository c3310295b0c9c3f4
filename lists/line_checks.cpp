/*
 * Checks that a puzzle's stored parts agree with each other; each check returns an empty string
 * when they do, or else one sentence naming the first step, column or count that does not. Nothing
 * is taken on trust: a chain field is fired on a copy, placements are replayed turn by turn under
 * the default rules, and the field the placements build is compared with a chain field column by
 * column. Answer counts come from the solver passed in.
 */
#include "lists/line_checks.h"

#include <span>
#include <vector>

#include "design/puzzle_designer.h"
#include "export/links.h"
#include "lists/list_lines.h"
#include "puzzlegen/puzzle_goal.h"
#include "rules/turn.h"
#include "rules/vanishing.h"
#include "solver/answers.h"

namespace {

// A one-element span lets a single placement be written the way placementsText writes a list.
std::string onePlacementText(PairPlacement placement) {
  return placementsText(std::span(&placement, 1));
}

// The pieces of one column, bottom up.
std::vector<CellCode> columnPieces(const Field& field, int column) {
  std::vector<CellCode> pieces;
  for (int row = 1; row <= columnHeight(field, column); ++row) {
    pieces.push_back(field.cellAt(column, row));
  }
  return pieces;
}

// True when `fewer` is `more` with some of its pieces taken out, the rest in the same order.
bool takenOutOf(const std::vector<CellCode>& fewer, const std::vector<CellCode>& more) {
  // Walks `more` once, matching `fewer` in order: against {A, B, C}, {A, C} reaches kept 2 and
  // holds, while {C, A} stops at 1; an empty `fewer` always holds.
  std::size_t kept = 0;
  for (const CellCode piece : more) {
    if (kept < fewer.size() && fewer[kept] == piece) ++kept;
  }
  return kept == fewer.size();
}

}  // namespace

std::int32_t piecesBeyond(const Field& chainField, const Puzzle& puzzle) {
  // When answeredChainField gives nothing, a default-made Field is counted.
  return pieceCount(answeredChainField(puzzle).value_or(Field{})) - pieceCount(chainField);
}

std::string chainFieldFault(const Field& field) {
  Field fired = field;
  const std::vector<VanishStep> steps = fireChain(fired);
  if (steps.empty()) return "the chain field fires no chain: no group of four stands in it";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Each step, counted from 1 in the message, must vanish exactly one group.
    if (steps[i].groups.size() != 1) {
      return "step " + std::to_string(i + 1) + " of the chain field's chain vanishes " +
             std::to_string(steps[i].groups.size()) +
             " groups at once; a chain field vanishes one group a step";
    }
  }
  return "";
}

std::string storedAnswerFault(const Puzzle& puzzle) {
  Field field = puzzle.field;
  // A group already standing would vanish under the first pair, so it is refused before any turn
  // is played; with no pairs, only this check runs.
  if (!findVanishing(field).empty()) {
    return "the start field already holds a group of four, which vanishes under the first pair";
  }
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    const PairPlacement placement = puzzle.placementToPlay(i);
    const TurnResult turn = playTurn(field, placement, puzzle.pairToPlay(i), RuleSet{});
    const std::string which =
        "placement " + std::to_string(i + 1) + " (" + onePlacementText(placement) + ")";
    if (!turn.played) return which + " puts a piece outside the field";
    const bool last = i + 1 == puzzle.pairCount();
    // Turns play onto one running copy under the default RuleSet; every turn but the last must
    // fire no chain, and the last must fire one.
    if (!last && turn.chainLength() > 0) {
      return which + " vanishes pieces before the last pair: the placements are no answer";
    }
    if (last && turn.chainLength() == 0) {
      return "the last placement (" + onePlacementText(placement) +
             ") fires no chain: the placements are no answer";
    }
  }
  return "";
}

std::string liftFault(const Field& chainField, const Puzzle& puzzle,
                      std::optional<std::int32_t> extraPieces) {
  const Field built = answeredChainField(puzzle).value_or(Field{});
  if (!extraPieces) {
    if (built == chainField) return "";
    return "the chain field is not the field the puzzle's placements build";
  }
  // With a count, the built field must hold exactly that many more pieces, each chain-field column
  // must be its built column with some pieces removed in order, and the built field's chainLength
  // must equal chainFieldGoal of the chain field.
  const int beyond = piecesBeyond(chainField, puzzle);
  if (beyond != *extraPieces) {
    return "the start field holds " + std::to_string(beyond) +
           " pieces beyond its chain field, not " + std::to_string(*extraPieces);
  }
  for (int column = 1; column <= FieldColumns; ++column) {
    if (!takenOutOf(columnPieces(chainField, column), columnPieces(built, column))) {
      return "column " + std::to_string(column) +
             " of the chain field is not that of the field the puzzle's placements build, its "
             "extra pieces taken out";
    }
  }
  if (chainLength(built) != chainFieldGoal(chainField)) {
    return "the puzzle's placements fire " + std::to_string(chainLength(built)) +
           " steps, its chain field " + std::to_string(chainFieldGoal(chainField));
  }
  return "";
}

std::string designedPuzzleFault(const Puzzle& puzzle, std::int32_t extraPieces) {
  if (extraPieces > MostExtraPieces) {
    return "a designed puzzle holds at most " + std::to_string(MostExtraPieces) +
           " extra pieces, not " + std::to_string(extraPieces);
  }
  if (extraPieces > pieceCount(puzzle.field)) {
    return "the start field holds fewer than " + std::to_string(extraPieces) + " pieces";
  }
  const int goal = puzzleGoal(puzzle);
  const int digit = closingDigitGoal(puzzle.field, puzzle.pairCount());
  if (digit != goal) {
    return "the link of a designed puzzle asks for the chain its placements fire (" +
           std::to_string(goal) + "), not " + std::to_string(digit);
  }
  return "";
}

std::string answerCountFault(const Puzzle& puzzle, std::int64_t count, AnswerSolver& solver) {
  const int goal = puzzleGoal(puzzle);
  // A stored count that matches either rule set passes, and RuleSet{true} is asked only when the
  // default differs; counts of 1 and 2 against a stored 3 give "the puzzle has 1 answer (2 under
  // the real rules), not 3".
  const std::int64_t today = solver.countPuzzleAnswers(puzzle, goal, RuleSet{});
  if (today == count) return "";
  const std::int64_t real = solver.countPuzzleAnswers(puzzle, goal, RuleSet{true});
  if (real == count) return "";
  return "the puzzle has " + std::to_string(today) + (today == 1 ? " answer (" : " answers (") +
         std::to_string(real) + " under the real rules), not " + std::to_string(count);
}
