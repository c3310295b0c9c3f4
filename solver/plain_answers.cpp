// The brute-force twin of the solver: every column and rotation, cell by cell.

#include <algorithm>
#include <array>
#include <set>

#include "field/pair_landing.h"
#include "rules/placements.h"
#include "rules/turn.h"
#include "solver/answers.h"

namespace {

struct PlainSearch {
  std::span<const PairColors> pairs;
  int goal = 0;
  RuleSet rules;
  Answer path;
  std::vector<int> cells;                  // per pair so far: where its colours landed
  std::set<std::vector<int>> landedAlike;  // the cells of every answer found
  Answers answers;
};

// The cells and colours a pair lands in, in an order that does not depend on the placement.
std::array<int, 6> landedCells(const PairLanding& landing) {
  std::array<PieceLanding, 2> pieces = landing.pieces;
  if (std::tie(pieces[1].column, pieces[1].row) < std::tie(pieces[0].column, pieces[0].row)) {
    std::swap(pieces[0], pieces[1]);
  }
  return {pieces[0].column, pieces[0].row, pieces[0].color,
          pieces[1].column, pieces[1].row, pieces[1].color};
}

void search(PlainSearch& s, const Field& field, std::size_t depth) {
  const PairColors colors = s.pairs[depth];
  const bool last = depth + 1 == s.pairs.size();
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int rotation = 0; rotation < 4; ++rotation) {
      const PairPlacement placement{column, rotation};
      if (!placementAllowed(field, placement, colors, s.rules)) continue;
      PairLanding landing;
      landPair(field, placement, colors, landing);
      Field next = field;
      const TurnResult turn = playTurn(next, placement, colors, s.rules);
      if (turn.lost) continue;
      const std::array<int, 6> landed = landedCells(landing);
      s.path.push_back(placement);
      s.cells.insert(s.cells.end(), landed.begin(), landed.end());
      if (!last) {
        if (turn.chainLength() == 0) search(s, next, depth + 1);
      } else if (turn.chainLength() == s.goal && s.landedAlike.insert(s.cells).second) {
        s.answers.list.push_back(s.path);
      }
      s.path.pop_back();
      s.cells.resize(s.cells.size() - landed.size());
    }
  }
}

}  // namespace

Answers findAnswersPlain(const Field& start, std::span<const PairColors> pairs, int goal,
                         RuleSet rules) {
  if (!answerInputError(start, pairs, goal).empty()) return {};
  PlainSearch s;
  s.pairs = pairs;
  s.goal = goal;
  s.rules = rules;
  Field field = start;
  settle(field);
  search(s, field, 0);
  s.answers.count = static_cast<std::int64_t>(s.answers.list.size());
  return s.answers;
}
