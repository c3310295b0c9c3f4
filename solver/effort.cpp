// The effort figure on the solver's bit boards: the firing drops below each placement are
// counted with the solver's drop masks, the positions reached twice looked up in its memo.

#include "solver/effort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "field/bitboard_groups.h"
#include "puzzlegen/puzzle_goal.h"
#include "rules/placements.h"
#include "rules/real_rules.h"
#include "solver/answer_search.h"
#include "solver/answers.h"
#include "solver/drop_masks.h"
#include "solver/landing_marks.h"
#include "solver/pair_pieces.h"
#include "solver/pairs_that_fit.h"
#include "solver/position_memo.h"

namespace {

// What stays fixed while the tries below the answer are counted.
struct EffortWalk {
  int pairCount = 0;
  bool realRules = false;
  std::array<std::array<int, 2>, MaxAnswerPairs> slots{};
  std::array<PlacementList, MaxAnswerPairs> candidates{};
  PositionMemo memo;
};

ColumnSpan reachOn(const EffortWalk& w, const Bitboard& board) {
  return w.realRules ? reachableColumns(board.heights) : ColumnSpan{1, FieldColumns};
}

// The pieces of the placement when it is legal on the board; false when it is not.
bool legalPieces(const EffortWalk& w, const Bitboard& board, ColumnSpan reach, int depth,
                 PairPlacement placement, std::array<PairPiece, 2>& pieces) {
  if (!reach.contains(placement.column) || !reach.contains(secondColumn(placement))) return false;
  return landOnBoard(board, placement, w.slots[depth][0], w.slots[depth][1], pieces);
}

std::int64_t firingSequences(EffortWalk& w, const Bitboard& board, int depth);

// The firing sequences of a pair of one colour and the pairs after it, tried one by one.
std::int64_t firingSequencesOfOneColour(EffortWalk& w, const Bitboard& board, int depth,
                                        bool last) {
  const LandingMarks marks = landingMarks(board.codes[w.slots[depth][0]]);
  const ColumnSpan reach = reachOn(w, board);
  std::int64_t total = 0;
  for (const PairPlacement& placement : w.candidates[depth]) {
    std::array<PairPiece, 2> pieces;
    if (!legalPieces(w, board, reach, depth, placement, pieces)) continue;
    const bool fires = pairVanishes(board, pieces, marks, marks);
    if (last) {
      total += fires ? 1 : 0;
    } else if (!fires) {
      Bitboard next = board;
      putPieces(next, pieces);
      total += firingSequences(w, next, depth + 1);
    }
  }
  return total;
}

// The number of ways to drop the pairs from `depth` on the position, which holds no group of
// four, such that no pair but the last makes a group and the last does.
std::int64_t firingSequences(EffortWalk& w, const Bitboard& board, int depth) {
  const bool last = depth + 1 == w.pairCount;
  if (!last && pairsThatFit(board.heights, w.realRules) < w.pairCount - depth) return 0;
  const auto [slot1, slot2] = w.slots[depth];
  if (last && slot1 != slot2) {
    const Lanes landing = landingCells(board);
    const TwoColourDrops drops =
        twoColourDrops(columnRoom(board, landing, w.realRules),
                       firingColumns(landing, landingMarks(board.codes[slot1]).fires),
                       firingColumns(landing, landingMarks(board.codes[slot2]).fires));
    return std::popcount(drops.firing);
  }
  if (last) return firingSequencesOfOneColour(w, board, depth, true);

  // As in the solver, positions with only the last pair left are not remembered.
  const bool remembers = depth + 2 < w.pairCount;
  PositionMemo::Lookup position;
  if (remembers) {
    position = w.memo.lookUp(board);
    if (position.found) return position.count;
  }
  std::int64_t total = 0;
  if (slot1 == slot2) {
    total = firingSequencesOfOneColour(w, board, depth, false);
  } else {
    const Lanes landing = landingCells(board);
    const TwoColourDrops drops =
        twoColourDrops(columnRoom(board, landing, w.realRules),
                       firingColumns(landing, landingMarks(board.codes[slot1]).fires),
                       firingColumns(landing, landingMarks(board.codes[slot2]).fires));
    for (std::uint32_t toTry = drops.legal & ~drops.firing; toTry != 0; toTry &= toTry - 1) {
      std::array<PairPiece, 2> pieces;
      landOnBoard(board, placementOfDrop(std::countr_zero(toTry)), slot1, slot2, pieces);
      Bitboard next = board;
      putPieces(next, pieces);
      total += firingSequences(w, next, depth + 1);
    }
  }
  if (remembers) w.memo.remember(position, total);
  return total;
}

// True when both land the same colours into the same cells.
bool landAlike(const std::array<PairPiece, 2>& a, const std::array<PairPiece, 2>& b) {
  const auto same = [](const PairPiece& p, const PairPiece& q) {
    return p.column == q.column && p.row == q.row && p.slot == q.slot;
  };
  return (same(a[0], b[0]) && same(a[1], b[1])) || (same(a[0], b[1]) && same(a[1], b[0]));
}

// One placement tried before the answer: its natural score and the tries below it.
struct Try {
  int score = 0;
  std::int64_t below = 0;
};

}  // namespace

Effort answerEffort(const Field& start, std::span<const PairColors> pairs,
                    std::span<const PairPlacement> answer, RuleSet rules) {
  assert(!pairs.empty() && pairs.size() <= MaxAnswerPairs && answer.size() == pairs.size());
  EffortWalk w;
  w.pairCount = static_cast<int>(pairs.size());
  w.realRules = rules.realRules;
  for (int depth = 0; depth < w.pairCount; ++depth) {
    w.slots[depth] = {codeSlot(pairs[depth].color1), codeSlot(pairs[depth].color2)};
    w.candidates[depth] = pairPlacements(pairs[depth]);
  }
  w.memo.start();
  Field field = start;
  settle(field);
  Bitboard board;
  const bool converted = toBitboard(field, board);
  assert(converted);
  (void)converted;
  std::array<Lanes, CodeSlots> colors = board.codes;
  colors[codeSlot(Ojama)] = Lanes{};
  // Only a one-pair puzzle has an answer on a field that already holds a group: every drop fires.
  const bool startHasGroup = anyGroupOfFour(colors);

  Effort effort;
  for (int depth = 0; depth < w.pairCount; ++depth) {
    const bool last = depth + 1 == w.pairCount;
    std::array<LandingMarks, CodeSlots - 1> marks;
    for (const int slot : w.slots[depth]) marks[slot] = landingMarks(board.codes[slot]);
    const ColumnSpan reach = reachOn(w, board);
    std::array<PairPiece, 2> chosen{};
    // Not an answer: nothing more can be counted (the contract rules this out).
    if (!legalPieces(w, board, reach, depth, answer[depth], chosen)) return effort;
    int answerScore = 0;
    std::array<Try, MaxPairPlacements> tries;
    int tried = 0;
    for (const PairPlacement& placement : w.candidates[depth]) {
      std::array<PairPiece, 2> pieces{};
      if (!legalPieces(w, board, reach, depth, placement, pieces)) continue;
      const LandingMarks& first = marks[pieces[0].slot];
      const LandingMarks& second = marks[pieces[1].slot];
      const bool fires = startHasGroup || pairVanishes(board, pieces, first, second);
      const int touching = (marked(first.touches, pieces[0].column, pieces[0].row) ? 1 : 0) +
                           (marked(second.touches, pieces[1].column, pieces[1].row) ? 1 : 0);
      const int score = fires ? (last ? 10 + touching : -1) : touching;
      if (landAlike(pieces, chosen)) {
        answerScore = score;
        continue;
      }
      Try& t = tries[tried++];
      t.score = score;
      if (last || fires) {
        t.below = last && fires ? 1 : 0;
      } else {
        Bitboard next = board;
        putPieces(next, pieces);
        t.below = firingSequences(w, next, depth + 1);
      }
    }
    for (int i = 0; i < tried; ++i) {
      const int weight = tries[i].score > answerScore ? 2 : tries[i].score == answerScore ? 1 : 0;
      effort.halves += weight * tries[i].below;
    }
    putPieces(board, chosen);
  }
  return effort;
}

Effort storedAnswerEffort(const Puzzle& puzzle, RuleSet rules) {
  std::array<PairColors, MaxAnswerPairs> pairs{};
  std::array<PairPlacement, MaxAnswerPairs> answer{};
  const auto count = static_cast<std::size_t>(puzzle.pairCount());
  assert(count >= 1 && count <= pairs.size());
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    pairs[i] = puzzle.pairToPlay(i);
    answer[i] = puzzle.placementToPlay(i);
  }
  return answerEffort(puzzle.field, std::span(pairs.data(), count), std::span(answer.data(), count),
                      rules);
}

std::optional<Effort> puzzleEffort(const Puzzle& puzzle, RuleSet rules, AnswerSolver& solver) {
  if (puzzle.colors.empty() || puzzle.colors.size() > static_cast<std::size_t>(MaxAnswerPairs)) {
    return std::nullopt;
  }
  const int goal = puzzleGoal(puzzle);
  std::array<PairColors, MaxAnswerPairs> inPlayOrder{};
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) inPlayOrder[i] = puzzle.pairToPlay(i);
  const std::span<const PairColors> pairs(inPlayOrder.data(), puzzle.colors.size());
  const Answers answers = solver.findAnswers(puzzle.field, pairs, goal, rules);
  if (answers.count != 1 || answers.list.size() != 1) return std::nullopt;
  return answerEffort(puzzle.field, pairs, answers.list.front(), rules);
}

std::optional<int> puzzleGrade(const Puzzle& puzzle, RuleSet rules) {
  AnswerSolver solver;
  const std::optional<Effort> effort = puzzleEffort(puzzle, rules, solver);
  if (!effort) return std::nullopt;
  return effortGrade(*effort);
}
