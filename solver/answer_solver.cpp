#include <algorithm>
#include <array>
#include <bit>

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
#include "solver/position_memo.h"

namespace {

std::int64_t countFrom(AnswerSearch& s, const Bitboard& board, int depth);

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

std::int64_t countFrom(AnswerSearch& s, const Bitboard& board, int depth) {
  bool known = false;
  // Positions with only the last pair left are not remembered: they are the most numerous and
  // seldom met twice, so looking them up cost more than it saved.
  std::int64_t* remembered =
      depth > 0 && depth + 1 < s.pairCount ? s.memo->slotOf(board, known) : nullptr;
  if (known && (s.list == nullptr || *remembered == 0)) return *remembered;

  const auto [slot1, slot2] = s.slots[depth];
  const bool last = depth + 1 == s.pairCount;
  if (last && !(depth == 0 && s.startVanishes)) {
    return countLastPair(s, board, depth);
  }
  std::array<LandingMarks, 2> marks;
  marks[0] = landingMarks(board.codes[slot1]);
  marks[1] = slot1 == slot2 ? marks[0] : landingMarks(board.codes[slot2]);

  if (depth + 2 == s.pairCount) startLastPairParent(s, board, depth + 1);
  std::int64_t total = 0;
  if (!last && slot1 != slot2 && !(depth == 0 && s.startVanishes)) {
    // Two colours: the legal drops that make nothing vanish, read from the landing marks.
    const Lanes landing = landingCells(board);
    const TwoColourDrops drops = twoColourDrops(columnRoom(board, landing, s.realRules),
                                                firingColumns(landing, marks[0].fires),
                                                firingColumns(landing, marks[1].fires));
    for (std::uint32_t toTry = drops.legal & ~drops.firing; toTry != 0; toTry &= toTry - 1) {
      const int drop = std::countr_zero(toTry);
      const PairPlacement placement{drop / 4 + 1, drop % 4};
      std::array<PairPiece, 2> pieces;
      landOnBoard(board, placement, slot1, slot2, pieces);
      total += countAfterPair(s, board, depth, placement, pieces);
    }
    if (remembered != nullptr) *remembered = total;
    return total;
  }
  const ColumnSpan reach = s.realRules ? reachableColumns(board.heights) : ColumnSpan{1, 6};
  for (const PairPlacement& placement : s.candidates[depth]) {
    if (!reach.contains(placement.column) || !reach.contains(secondColumn(placement))) continue;
    std::array<PairPiece, 2> pieces;
    if (!landOnBoard(board, placement, slot1, slot2, pieces)) continue;
    // The marks follow the pieces: the piece landing first may be either colour.
    const bool firstIsColor1 = pieces[0].slot == slot1;
    const bool vanishes =
        (depth == 0 && s.startVanishes) ||
        pairVanishes(board, pieces, marks[firstIsColor1 ? 0 : 1], marks[firstIsColor1 ? 1 : 0]);
    if (vanishes != last) continue;  // before the last pair nothing may vanish; at it, something
    if (!last) {
      total += countAfterPair(s, board, depth, placement, pieces);
      continue;
    }
    // The last pair on a start field that already vanishes: its chain is fired as a whole.
    s.path[depth] = placement;
    Bitboard next = board;
    putPieces(next, pieces);
    if (fireBoardChain(next, s.goal) != s.goal) continue;
    if (s.realRules && lossCellFilled(next)) continue;
    total += answerFound(s);
  }
  if (remembered != nullptr) *remembered = total;
  return total;
}

// Sets up the search and runs it; false (nothing run) for refused input.
bool solve(PositionMemo& memo, const Field& start, std::span<const PairColors> pairs, int goal,
           RuleSet rules, std::vector<Answer>* list, std::int64_t& count) {
  count = 0;
  if (!answerInputError(start, pairs, goal).empty()) return false;
  AnswerSearch s;
  s.pairCount = static_cast<int>(pairs.size());
  s.goal = goal;
  s.realRules = rules.realRules;
  s.memo = &memo;
  s.list = list;
  std::size_t positions = 0;
  std::size_t atDepth = 1;
  for (int depth = 0; depth < s.pairCount; ++depth) {
    s.slots[depth] = {codeSlot(pairs[depth].color1), codeSlot(pairs[depth].color2)};
    s.candidates[depth] = pairPlacements(pairs[depth]);
    if (depth > 0 && depth + 1 < s.pairCount) positions += atDepth;
    atDepth = std::min<std::size_t>(atDepth * s.candidates[depth].size(), std::size_t{1} << 20);
  }
  memo.start(std::min<std::size_t>(positions, std::size_t{1} << 20));
  Field field = start;
  settle(field);
  Bitboard board;
  toBitboard(field, board);
  std::array<Lanes, CodeSlots> colors = board.codes;
  colors[codeSlot(Ojama)] = Lanes{};
  s.startVanishes = anyGroupOfFour(colors);
  count = countFrom(s, board, 0);
  return true;
}

}  // namespace

AnswerSolver::AnswerSolver() : memo_(std::make_unique<PositionMemo>()) {}

AnswerSolver::~AnswerSolver() = default;

std::int64_t AnswerSolver::countAnswers(const Field& start, std::span<const PairColors> pairs,
                                        int goal, RuleSet rules) {
  std::int64_t count = 0;
  solve(*memo_, start, pairs, goal, rules, nullptr, count);
  return count;
}

std::int64_t AnswerSolver::countPuzzleAnswers(const Puzzle& puzzle, int goal, RuleSet rules) {
  if (puzzle.colors.size() > static_cast<std::size_t>(MaxAnswerPairs)) return 0;
  std::array<PairColors, MaxAnswerPairs> inPlayOrder{};
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) inPlayOrder[i] = puzzle.pairToPlay(i);
  return countAnswers(puzzle.field, std::span(inPlayOrder.data(), puzzle.colors.size()), goal,
                      rules);
}

Answers AnswerSolver::findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                                  RuleSet rules) {
  Answers answers;
  solve(*memo_, start, pairs, goal, rules, &answers.list, answers.count);
  return answers;
}

std::int64_t countAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                          RuleSet rules) {
  return AnswerSolver().countAnswers(start, pairs, goal, rules);
}

Answers findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                    RuleSet rules) {
  return AnswerSolver().findAnswers(start, pairs, goal, rules);
}
