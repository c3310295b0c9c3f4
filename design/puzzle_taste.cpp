/*
 * Judges whether a puzzle suits the designer's taste. answerChainTaste plays the stored answer
 * onto the start field, fires the resulting chain, and compares it step by step with the chain
 * field's own chain. It compares only which colours vanish at each step. tasteKeeps combines that
 * order check with the no-tower rule on the start field. nearTwins compares two puzzles pair by
 * pair and then cell by cell.
 */
#include "design/puzzle_taste.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "field/column_towers.h"
#include "puzzlegen/puzzle_goal.h"
#include "rules/vanishing.h"

namespace {

// Per step of the chain the field fires (in place), the colours that vanish in it, one bit per
// code.
std::vector<std::uint32_t> firedStepColours(Field& field) {
  std::vector<std::uint32_t> colours;
  for (const VanishStep& step : fireChain(field)) {
    std::uint32_t bits = 0;
    // Each group sets the bit of its colour code, so two red groups in one step give the same bits
    // as one red group: only which colours vanish counts, not how many groups.
    for (const VanishedGroup& group : step.groups) bits |= 1u << group.color;
    colours.push_back(bits);
  }
  return colours;
}

int piecesOn(const Field& field) {
  return static_cast<int>(
      std::count_if(field.cells.begin(), field.cells.end(), [](CellCode c) { return c != Empty; }));
}

bool samePair(PairColors a, PairColors b) {
  return (a.color1 == b.color1 && a.color2 == b.color2) ||
         (a.color1 == b.color2 && a.color2 == b.color1);
}

}  // namespace

AnswerChainTaste answerChainTaste(const Field& chainField, const Puzzle& puzzle) {
  AnswerChainTaste taste;
  const std::optional<Field> built = answeredChainField(puzzle);
  // With no field built from the stored answer, the default result is returned: not in order, no
  // pieces left.
  if (!built) return taste;
  // Both fields are copied because firing the chain changes the field in place.
  Field fired = *built;
  Field chain = chainField;
  // The vectors are compared whole, so a chain with more or fewer steps is never in order.
  taste.inOrder = firedStepColours(fired) == firedStepColours(chain);
  taste.piecesLeft = piecesOn(fired);
  return taste;
}

bool tasteKeeps(const Field& chainField, const Puzzle& puzzle) {
  return !hasTowerColumn(puzzle.field) && answerChainTaste(chainField, puzzle).inOrder;
}

bool nearTwins(const Puzzle& a, const Puzzle& b) {
  if (a.colors.size() != b.colors.size()) return false;
  for (std::size_t i = 0; i < a.colors.size(); ++i) {
    if (!samePair(a.colors[i], b.colors[i])) return false;
  }
  int differing = 0;
  for (std::size_t cell = 0; cell < a.field.cells.size(); ++cell) {
    // The count returns early: with NearTwinCells at 2, the third differing cell already gives
    // false.
    if (a.field.cells[cell] != b.field.cells[cell] && ++differing > NearTwinCells) return false;
  }
  return true;
}
