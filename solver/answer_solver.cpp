#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <utility>

#include "field/bitboard_groups.h"
#include "field/pair_landing.h"
#include "rules/board_chain.h"
#include "rules/placements.h"
#include "rules/real_rules.h"
#include "solver/answer_search.h"
#include "solver/answers.h"
#include "solver/drop_masks.h"
#include "solver/landing_marks.h"
#include "solver/last_pair.h"
#include "solver/pair_pieces.h"
#include "solver/pairs_that_fit.h"
#include "solver/position_memo.h"

namespace {

std::int64_t countFrom(AnswerSearch& s, const Bitboard& board, int depth);

// Tells the caller how many positions were searched, and when to tell next.
[[gnu::noinline, gnu::cold]] void reportProgress(AnswerSearch& s) {
  (*s.report)(SolveProgress{s.positions, false});
  s.nextReport += s.reportInterval;
}

// The answers once a pair before the last, which made nothing vanish, is placed: the search
// goes on from the position it leaves (unless that loses under the real rules).
std::int64_t countAfterPair(AnswerSearch& s, const Bitboard& board, int depth,
                            PairPlacement placement, const std::array<PairPiece, 2>& pieces) {
  s.path[depth] = placement;
  Bitboard next = board;
  putPieces(next, pieces);
  if (s.realRules && lossCellFilled(next)) return 0;
  if (depth + 2 == s.pairCount) setLastPairRiders(s, pieces);
  return countFrom(s, next, depth + 1);
}

// The columns a pair can be moved to on the board (all of them under today's rules).
ColumnSpan reachOn(const AnswerSearch& s, const Bitboard& board) {
  return s.realRules ? reachableColumns(board.heights) : ColumnSpan{1, FieldColumns};
}

// The answers of the last pair on a start field that already holds a group of four: every
// legal drop vanishes, and its chain is fired as a whole.
std::int64_t countOnVanishingStart(AnswerSearch& s, const Bitboard& board) {
  assert(s.pairCount == 1 && s.startVanishes);
  const auto [slot1, slot2] = s.slots[0];
  const ColumnSpan reach = reachOn(s, board);
  std::int64_t total = 0;
  for (const PairPlacement& placement : s.candidates[0]) {
    if (!reach.contains(placement.column) || !reach.contains(secondColumn(placement))) continue;
    std::array<PairPiece, 2> pieces;
    if (!landOnBoard(board, placement, slot1, slot2, pieces)) continue;
    s.path[0] = placement;
    Bitboard next = board;
    putPieces(next, pieces);
    if (fireBoardChain(next, s.goal) != s.goal) continue;
    total += answerUnlessLost(s, next);
  }
  return total;
}

// The answers of a pair of one colour before the last: its legal drops that make nothing
// vanish, tried one by one.
std::int64_t countAfterPairOfOneColour(AnswerSearch& s, const Bitboard& board, int depth) {
  const int slot = s.slots[depth][0];
  const LandingMarks marks = landingMarks(board.codes[slot]);
  const ColumnSpan reach = reachOn(s, board);
  std::int64_t total = 0;
  for (const PairPlacement& placement : s.candidates[depth]) {
    if (!reach.contains(placement.column) || !reach.contains(secondColumn(placement))) continue;
    std::array<PairPiece, 2> pieces;
    if (!landOnBoard(board, placement, slot, slot, pieces)) continue;
    if (pairVanishes(board, pieces, marks, marks)) continue;
    total += countAfterPair(s, board, depth, placement, pieces);
  }
  return total;
}

// The answers of a pair of two colours before the last: the legal drops that make nothing
// vanish, read from the landing marks of its colours.
std::int64_t countAfterPairOfTwoColours(AnswerSearch& s, const Bitboard& board, int depth) {
  const auto [slot1, slot2] = s.slots[depth];
  const Lanes landing = landingCells(board);
  const TwoColourDrops drops =
      twoColourDrops(columnRoom(board, landing, s.realRules),
                     firingColumns(landing, landingMarks(board.codes[slot1]).fires),
                     firingColumns(landing, landingMarks(board.codes[slot2]).fires));
  std::int64_t total = 0;
  for (std::uint32_t toTry = drops.legal & ~drops.firing; toTry != 0; toTry &= toTry - 1) {
    const PairPlacement placement = placementOfDrop(std::countr_zero(toTry));
    std::array<PairPiece, 2> pieces;
    landOnBoard(board, placement, slot1, slot2, pieces);
    total += countAfterPair(s, board, depth, placement, pieces);
  }
  return total;
}

// The answers from a position reached at `depth` (the pairs before it placed, nothing
// vanished but on a start field that already vanishes).
std::int64_t countFrom(AnswerSearch& s, const Bitboard& board, int depth) {
  assert(depth >= 0 && depth < s.pairCount);
  if (++s.positions == s.nextReport) reportProgress(s);
  const bool last = depth + 1 == s.pairCount;
  if (last) {
    return depth == 0 && s.startVanishes ? countOnVanishingStart(s, board)
                                         : countLastPair(s, board, depth);
  }
  // Before the last pair nothing may vanish: a start field that vanishes has no answer with
  // more than one pair, and the field only fills, so the pairs left must fit on it.
  if (s.startVanishes || pairsThatFit(board.heights, s.realRules) < s.pairCount - depth) return 0;

  // Positions with only the last pair left are not remembered: they are the most numerous and
  // seldom met twice, so looking them up cost more than it saved.
  const bool remembers = depth > 0;
  PositionMemo::Lookup position;
  if (remembers) {
    position = s.memo->lookUp(board);
    if (position.found && (s.list == nullptr || position.count == 0)) return position.count;
  }
  if (depth + 2 == s.pairCount) startLastPairParent(s, board, depth + 1);
  const auto [slot1, slot2] = s.slots[depth];
  const std::int64_t total = slot1 == slot2 ? countAfterPairOfOneColour(s, board, depth)
                                            : countAfterPairOfTwoColours(s, board, depth);
  if (remembers) s.memo->remember(position, total);
  return total;
}

// Sets up the search and runs it; false (nothing run) for refused input.
bool solve(PositionMemo& memo, const Field& start, std::span<const PairColors> pairs, int goal,
           RuleSet rules, const SolveProgressReport* report, std::int64_t reportInterval,
           std::vector<Answer>* list, std::int64_t& count) {
  count = 0;
  if (!answerInputError(start, pairs, goal).empty()) {
    if (report != nullptr) (*report)(SolveProgress{0, true});
    return false;
  }
  AnswerSearch s;
  s.pairCount = static_cast<int>(pairs.size());
  s.goal = goal;
  s.realRules = rules.realRules;
  s.memo = &memo;
  s.list = list;
  if (report != nullptr) {
    s.report = report;
    s.reportInterval = reportInterval;
    s.nextReport = reportInterval;
  }
  for (int depth = 0; depth < s.pairCount; ++depth) {
    s.slots[depth] = {codeSlot(pairs[depth].color1), codeSlot(pairs[depth].color2)};
    // answerInputError lets only the four colours through.
    assert(std::min(s.slots[depth][0], s.slots[depth][1]) >= codeSlot(Red) &&
           std::max(s.slots[depth][0], s.slots[depth][1]) <= codeSlot(Yellow));
    s.candidates[depth] = pairPlacements(pairs[depth]);
  }
  memo.start();
  Field field = start;
  settle(field);
  Bitboard board;
  const bool converted = toBitboard(field, board);
  assert(converted && "answerInputError lets only pieces through");
  (void)converted;
  std::array<Lanes, CodeSlots> colors = board.codes;
  colors[codeSlot(Ojama)] = Lanes{};
  s.startVanishes = anyGroupOfFour(colors);
  count = countFrom(s, board, 0);
  if (report != nullptr) (*report)(SolveProgress{s.positions, true});
  return true;
}

}  // namespace

AnswerSolver::AnswerSolver() : memo_(std::make_unique<PositionMemo>()) {}

AnswerSolver::~AnswerSolver() = default;

std::int64_t AnswerSolver::countAnswers(const Field& start, std::span<const PairColors> pairs,
                                        int goal, RuleSet rules) {
  std::int64_t count = 0;
  solve(*memo_, start, pairs, goal, rules, report(), reportInterval_, nullptr, count);
  return count;
}

std::int64_t AnswerSolver::countPuzzleAnswers(const Puzzle& puzzle, int goal, RuleSet rules) {
  if (puzzle.colors.size() > static_cast<std::size_t>(MaxAnswerPairs)) {
    if (report_) report_(SolveProgress{0, true});
    return 0;
  }
  std::array<PairColors, MaxAnswerPairs> inPlayOrder{};
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) inPlayOrder[i] = puzzle.pairToPlay(i);
  return countAnswers(puzzle.field, std::span(inPlayOrder.data(), puzzle.colors.size()), goal,
                      rules);
}

Answers AnswerSolver::findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                                  RuleSet rules) {
  Answers answers;
  solve(*memo_, start, pairs, goal, rules, report(), reportInterval_, &answers.list, answers.count);
  return answers;
}

void AnswerSolver::reportProgress(SolveProgressReport report, std::int64_t interval) {
  assert(interval >= 1);
  report_ = std::move(report);
  reportInterval_ = interval;
}

std::int64_t countAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                          RuleSet rules) {
  return AnswerSolver().countAnswers(start, pairs, goal, rules);
}

Answers findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                    RuleSet rules) {
  return AnswerSolver().findAnswers(start, pairs, goal, rules);
}
