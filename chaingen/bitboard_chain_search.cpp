#include "chaingen/bitboard_chain_search.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "chaingen/candidate_shuffle.h"
#include "chaingen/candidate_table.h"
#include "chaingen/search_console.h"
#include "field/bitboard_groups.h"

namespace {

// Candidates of columns 1-6 come first in index order; those of columns 7-12 never fit.
constexpr int FieldCandidates = FieldColumns * CandidateBaseRows * ShapeCount;

struct Search {
  ChainFieldGenerator& generator;
  const CandidateTable& table;
  LibcRandom& random;
  // The candidates visited so far. generator.searchVisits is brought up to date only where it
  // is read: for a progress line and at the end of the search.
  std::int64_t visits;
  // The next visit count at which the loop does more than count: a progress line, the visit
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
// plain search checks: the limit (stop uncounted), the progress line, the field cap (stop
// counted). False when the level has to stop; the checkpoint then stops every level above at
// its next visit as well.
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
      writeProgress(generator);
    }
    if (generator.results.size() >= MaxChainFields) {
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
  std::array<std::uint16_t, CandidateCount> order = table.ordered;
  shuffleCandidates(order, search.random);

  // Whether a candidate fits depends on this level's heights alone: each is tested once, and
  // the positions in the shuffled order of those that fit are gathered without a branch. The
  // others are only counted.
  std::array<std::uint8_t, CandidateCount> fits;
  for (int index = 0; index < FieldCandidates; ++index)
    fits[index] = placementFits(board.heights.data(), table.fits[index]) ? 1 : 0;
  std::fill(fits.begin() + FieldCandidates, fits.end(), std::uint8_t{0});
  std::array<std::uint16_t, CandidateCount> fitting;
  std::size_t fittingCount = 0;
  for (std::size_t position = 0; position < CandidateCount; ++position) {
    fitting[fittingCount] = static_cast<std::uint16_t>(position);
    fittingCount += fits[order[position]];
  }

  // The visit count at a position p of this level is p + 1 + before, where `before` also
  // takes in the visits of the levels below.
  std::int64_t before = search.visits;
  for (std::size_t f = 0; f < fittingCount; ++f) {
    const std::int64_t position = fitting[f];
    const std::int64_t visit = before + position + 1;
    if (visit >= search.checkpoint && !countVisitsTo(search, visit)) return;
    const std::uint16_t index = order[position];
    const PlacementCells& cells = table.cells[index];
    Bitboard grown = board;
    insertPlacement(grown, table.fits[index], cells, slot);
    // The new group lies within rows 1-9 and is connected, so it has more than four pieces
    // exactly when a piece of its colour touches it; else it is a group of its own, left out
    // of the test of the others.
    if (!(cells.border & grown.codes[slot]).isZero()) continue;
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

void searchChainsOnBitboard(ChainFieldGenerator& generator, const Bitboard& board, int depth) {
  Search search{generator, candidateTable(), systemRandom(), generator.searchVisits, 0};
  search.checkpoint = nextCheckpoint(search);
  searchLevel(search, board, depth);
  generator.searchVisits = search.visits;
}
