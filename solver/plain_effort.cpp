// The brute-force twin of the effort figure: every column and rotation of every pair dropped on
// a Field value, its cells read one by one, placements that land alike merged by their cells.

#include <array>
#include <cassert>
#include <set>
#include <utility>
#include <vector>

#include "field/pair_landing.h"
#include "rules/placements.h"
#include "rules/turn.h"
#include "solver/effort.h"

namespace {

// The cells and colours a pair lands in, in an order that does not depend on the placement.
std::array<int, 6> cellsLanded(const PairLanding& landing) {
  std::array<PieceLanding, 2> pieces = landing.pieces;
  if (std::tie(pieces[1].column, pieces[1].row) < std::tie(pieces[0].column, pieces[0].row)) {
    std::swap(pieces[0], pieces[1]);
  }
  return {pieces[0].column, pieces[0].row, pieces[0].color,
          pieces[1].column, pieces[1].row, pieces[1].color};
}

// One legal placement of a pair, as the definition reads it.
struct PlainTry {
  PairPlacement placement;
  std::array<int, 6> cells{};
  Field dropped;       // the field with the pair on, before anything vanishes
  bool fires = false;  // the drop makes a group of four: its turn fires a chain
  int touching = 0;    // t
};

// The legal placements of the pair on the field, one of each set that lands alike.
std::vector<PlainTry> plainTries(const Field& field, PairColors colors, RuleSet rules) {
  std::vector<PlainTry> tries;
  std::set<std::array<int, 6>> seen;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int rotation = 0; rotation < 4; ++rotation) {
      const PairPlacement placement{column, rotation};
      if (!placementAllowed(field, placement, colors, rules)) continue;
      PairLanding landing;
      if (!landPair(field, placement, colors, landing) || !landsInField(landing)) continue;
      PlainTry t;
      t.placement = placement;
      t.cells = cellsLanded(landing);
      if (!seen.insert(t.cells).second) continue;
      t.dropped = field;
      placePair(t.dropped, landing);
      Field played = field;
      t.fires = playTurn(played, placement, colors, rules).chainLength() > 0;
      for (int i = 0; i < 2; ++i) {
        const PieceLanding& piece = landing.pieces[i];
        const PieceLanding& other = landing.pieces[1 - i];
        if (piece.row > 12) continue;
        const std::array<std::pair<int, int>, 4> sides = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
        bool touches = false;
        for (const auto& [dc, dr] : sides) {
          const int c = piece.column + dc;
          const int r = piece.row + dr;
          if (r < 1 || r > 12 || (c == other.column && r == other.row)) continue;
          if (t.dropped.cellAt(c, r) == piece.color) touches = true;
        }
        t.touching += touches ? 1 : 0;
      }
      tries.push_back(std::move(t));
    }
  }
  return tries;
}

// The ways to drop pairs[depth...] on the field such that no pair but the last makes a group
// and the last does.
std::int64_t plainFiringSequences(const Field& field, std::span<const PairColors> pairs,
                                  std::size_t depth, RuleSet rules) {
  const bool last = depth + 1 == pairs.size();
  std::int64_t total = 0;
  for (const PlainTry& t : plainTries(field, pairs[depth], rules)) {
    if (last) {
      total += t.fires ? 1 : 0;
    } else if (!t.fires) {
      total += plainFiringSequences(t.dropped, pairs, depth + 1, rules);
    }
  }
  return total;
}

}  // namespace

Effort answerEffortPlain(const Field& start, std::span<const PairColors> pairs,
                         std::span<const PairPlacement> answer, RuleSet rules) {
  assert(!pairs.empty() && answer.size() == pairs.size());
  Field field = start;
  settle(field);
  Effort effort;
  for (std::size_t depth = 0; depth < pairs.size(); ++depth) {
    const bool last = depth + 1 == pairs.size();
    const auto scoreOf = [last](const PlainTry& t) {
      if (!t.fires) return t.touching;
      return last ? 10 + t.touching : -1;
    };
    PairLanding answerLanding;
    landPair(field, answer[depth], pairs[depth], answerLanding);
    const std::array<int, 6> answerCells = cellsLanded(answerLanding);
    const std::vector<PlainTry> tries = plainTries(field, pairs[depth], rules);
    const PlainTry* chosen = nullptr;
    for (const PlainTry& t : tries) {
      if (t.cells == answerCells) chosen = &t;
    }
    assert(chosen != nullptr);
    const int answerScore = scoreOf(*chosen);
    for (const PlainTry& t : tries) {
      if (&t == chosen) continue;
      std::int64_t below = 0;
      if (last) {
        below = t.fires ? 1 : 0;
      } else if (!t.fires) {
        below = plainFiringSequences(t.dropped, pairs, depth + 1, rules);
      }
      const int score = scoreOf(t);
      effort.halves += (score > answerScore ? 2 : score == answerScore ? 1 : 0) * below;
    }
    field = chosen->dropped;
  }
  return effort;
}
