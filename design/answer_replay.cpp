/*
 * Replays answers on a field: answerFiresGoal plays turns under the rules, fieldBuilt only drops
 * pairs, and sameAnswer compares two placement lists by where their pieces land.
 */
#include "design/answer_replay.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "field/pair_landing.h"
#include "rules/turn.h"

namespace {

// The cells and colours a pair lands in, in an order that does not depend on its placement.
std::array<PieceLanding, 2> landedPieces(const PairLanding& landing) {
  std::array<PieceLanding, 2> pieces = landing.pieces;
  // Ordering by column, then row, makes two placements that put the same colours in the same cells
  // compare equal, whichever piece of the pair is listed first.
  if (std::tie(pieces[1].column, pieces[1].row) < std::tie(pieces[0].column, pieces[0].row)) {
    std::swap(pieces[0], pieces[1]);
  }
  return pieces;
}

}  // namespace

bool answerFiresGoal(const Field& start, std::span<const PairColors> pairs,
                     std::span<const PairPlacement> answer, int goal, RuleSet rules) {
  if (pairs.empty() || pairs.size() != answer.size()) return false;
  Field field = start;
  settle(field);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const TurnResult turn = playTurn(field, answer[i], pairs[i], rules);
    if (!turn.played || turn.lost) return false;
    const bool last = i + 1 == pairs.size();
    // Every pair but the last must fire no chain, and the last must fire exactly goal: with goal
    // 3, a 2-chain on the last pair fails.
    if (turn.chainLength() != (last ? goal : 0)) return false;
  }
  return true;
}

bool fieldBuilt(const Field& start, std::span<const PairColors> pairs,
                std::span<const PairPlacement> answer, Field& built) {
  built = start;
  for (std::size_t i = 0; i < pairs.size() && i < answer.size(); ++i) {
    if (!dropPair(built, answer[i], pairs[i])) return false;
  }
  // On a size mismatch, built holds the field after the shorter count of pairs, and false is
  // returned.
  return pairs.size() == answer.size();
}

bool sameAnswer(const Field& start, std::span<const PairColors> pairs,
                std::span<const PairPlacement> first, std::span<const PairPlacement> second) {
  if (first.size() != pairs.size() || second.size() != pairs.size()) return false;
  Field firstField = start;
  Field secondField = start;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    PairLanding a;
    PairLanding b;
    if (!landPair(firstField, first[i], pairs[i], a) ||
        !landPair(secondField, second[i], pairs[i], b) || !landsInField(a) || !landsInField(b))
      return false;
    if (landedPieces(a) != landedPieces(b)) return false;
    placePair(firstField, a);
    placePair(secondField, b);
  }
  return true;
}
