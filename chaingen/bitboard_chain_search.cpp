#include "chaingen/bitboard_chain_search.h"

#include <array>
#include <bit>
#include <cstdint>

#include "chaingen/candidate_shuffle.h"
#include "chaingen/candidate_table.h"
#include "chaingen/fitting_candidates.h"
#include "chaingen/search_console.h"
#include "field/bitboard_groups.h"

namespace {

struct Search {
  ChainFieldGenerator& generator;
  const CandidateTable& table;
  RandomSource& random;
  // The candidates visited so far. generator.searchVisits is brought up to date only where it
  // is read: for a progress report and at the end of the search.
  std::int64_t visits;
  // The next visit count at which the loop does more than count: a progress report, the visit
  // past the limit, or the first visit after the field cap is reached (all three stop or write
  // something). Always above visits.
  std::int64_t checkpoint;
};

// The checkpoint after search.visits.
std::int64_t nextCheckpoint(const Search& search) {
  const ChainFieldGenerator& generator = search.generator;
  const std::int64_t visits = search.visits;
  if (generator.results.size() >= MaxChainFields || visits >= generator.visitLimit)
    return visits + 1;
  const std::int64_t progress = (visits / ProgressInterval + 1) * ProgressInterval;
  return generator.visitLimit < progress ? generator.visitLimit + 1 : progress;
}

// Counts the visits up to `visit`, doing at each checkpoint on the way what every visit of the
// plain search checks: the limit (stop uncounted), the progress report (a line when one is due, and
// a stop asked for there), the field cap (stop counted). False when the level has to stop; the
// checkpoint then stops every level above at its next visit as well.
bool countVisitsTo(Search& search, std::int64_t visit) {
  ChainFieldGenerator& generator = search.generator;
  while (search.checkpoint <= visit) {
    const std::int64_t reached = search.checkpoint;
    if (reached - 1 >= generator.visitLimit) {
      search.visits = reached - 1;
      return false;
    }
    search.visits = reached;
    if (reached % ProgressInterval == 0) {
      generator.searchVisits = reached;
      reportProgress(generator, reached - 1);
    }
    if (generator.stopped || generator.results.size() >= MaxChainFields) {
      search.checkpoint = reached + 1;
      return false;
    }
    search.checkpoint = nextCheckpoint(search);
  }
  search.visits = visit;
  return true;
}

void searchLevel(Search& search, const Bitboard& board, int depth) {
  ChainFieldGenerator& generator = search.generator;
  const CandidateTable& table = search.table;
  const int slot = codeSlot(generator.stepColors[generator.chainCount - 1 - depth]);
  const bool lastLevel = depth + 1 >= generator.chainCount;
  // Whether a candidate fits depends on this level's heights alone: each is tested once, before
  // the shuffle, and only the positions of those that fit are gone through; the others are
  // only counted.
  CandidateList order;
  markFitting(board, table, order);
  shuffleCandidates(order, search.random);
  const Positions fitting = markedPositions(order);

  // The visit count at a position p of this level is p + 1 + before, where `before` also
  // takes in the visits of the levels below.
  std::int64_t before = search.visits;
  for (int word = 0; word < PositionWords; ++word) {
    for (std::uint64_t bits = fitting[word]; bits != 0; bits &= bits - 1) {
      const std::int64_t position = word * 64 + std::countr_zero(bits);
      const std::int64_t visit = before + position + 1;
      if (visit >= search.checkpoint && !countVisitsTo(search, visit)) return;
      const int index = order[position] & ~FitsBit;
      const PlacementCells& cells = table.cells[index];
      // The new group lies within rows 1-9 and is connected, so it has more than four pieces
      // exactly when a piece of its colour touches it; else it is a group of its own, left out
      // of the test of the others. Most candidates fail here, so only the mask of the group's
      // colour is grown for this test.
      if (!(cells.border & liftedCode(board.codes[slot], cells)).isZero()) continue;
      Bitboard grown = board;
      insertPlacement(grown, table.fits[index], cells, slot);
      std::array<Lanes, CodeSlots> others = grown.codes;
      others[slot] = others[slot].without(cells.group);
      if (anyGroupOfFour(others)) continue;
      if (!lastLevel) {
        search.visits = visit;
        searchLevel(search, grown, depth + 1);
        before = search.visits - position - 1;
        continue;
      }
      // The group's whole area is the group itself: exposed when a cell two rows above one of
      // its pieces is empty.
      const Lanes empty = fieldCells().without(occupiedCells(grown));
      if ((cells.group & empty.rowsDown<2>()).isZero()) continue;
      generator.results.push_back(toField(grown));
      if (generator.results.size() >= MaxChainFields) {
        search.visits = visit;
        search.checkpoint = visit + 1;
      }
    }
  }
  countVisitsTo(search, before + CandidateCount);
}

}  // namespace

bool bitboardSearchApplies(const ChainFieldGenerator& generator, const Field& field,
                           Bitboard& board) {
  for (int step = 0; step < generator.chainCount; ++step) {
    if (codeSlot(generator.stepColors[step]) < 0) return false;
  }
  return isSettled(field) && toBitboard(field, board);
}

void searchChainsOnBitboard(ChainFieldGenerator& generator, RandomSource& random,
                            const Bitboard& board, int depth) {
  Search search{generator, candidateTable(generator.realRules), random, generator.searchVisits, 0};
  search.checkpoint = nextCheckpoint(search);
  searchLevel(search, board, depth);
  generator.searchVisits = search.visits;
}
