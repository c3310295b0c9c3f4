#include "chaingen/bitboard_chain_search.h"

#include "chaingen/candidate_shuffle.h"
#include "chaingen/candidate_table.h"
#include "chaingen/search_console.h"
#include "field/bitboard_groups.h"

namespace {

struct Search {
  ChainFieldGenerator& generator;
  const CandidateTable& table;
  LibcRandom& random;
};

void searchLevel(const Search& search, const Bitboard& board, int depth) {
  ChainFieldGenerator& generator = search.generator;
  const int slot = codeSlot(generator.stepColors[generator.chainCount - 1 - depth]);
  const bool lastLevel = depth + 1 >= generator.chainCount;
  std::array<std::uint16_t, CandidateCount> order = search.table.ordered;
  shuffleCandidates(order, search.random);
  for (const std::uint16_t index : order) {
    if (generator.searchVisits >= generator.visitLimit) return;
    if (++generator.searchVisits % ProgressInterval == 0) writeProgress(generator);
    if (generator.results.size() >= MaxChainFields) return;
    const PlacementFit& fit = search.table.fits[index];
    if (!placementFits(board.heights.data(), fit)) continue;
    const PlacementCells& cells = search.table.cells[index];
    Bitboard grown = board;
    insertPlacement(grown, fit, cells, slot);
    // The new group lies within rows 1-9 and is connected, so it has more than four pieces
    // exactly when a piece of its colour touches it; else it is a group of its own, left out
    // of the test of the others.
    if (!(cells.border & grown.codes[slot]).isZero()) continue;
    std::array<Lanes, CodeSlots> others = grown.codes;
    others[slot] = others[slot].without(cells.group);
    if (anyGroupOfFour(others)) continue;
    if (!lastLevel) {
      searchLevel(search, grown, depth + 1);
      continue;
    }
    // The group's whole area is the group itself: exposed when a cell two rows above one of
    // its pieces is empty.
    const Lanes empty = fieldCells().without(occupiedCells(grown));
    if (!(cells.group & empty.rowsDown<2>()).isZero()) generator.results.push_back(toField(grown));
  }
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
  searchLevel({generator, candidateTable(), systemRandom()}, board, depth);
}
