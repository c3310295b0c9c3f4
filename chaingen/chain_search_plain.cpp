// The chain search on Field values, cell by cell: the reference the Bitboard search is checked
// against, and the search for fields and colours the Bitboard cannot hold.

#include <vector>

#include "chaingen/chain_search.h"
#include "chaingen/search_console.h"
#include "chaingen/tetromino.h"
#include "field/groups.h"
#include "random/shuffle.h"
#include "rules/real_rules.h"

namespace {

// Every candidate of one level, in the order the shuffle starts from: columns 1-12 (those past
// column 6 never fit but are still counted), base rows 1-6, shapes 0-18.
std::vector<ShapeCandidate> orderedCandidates() {
  std::vector<ShapeCandidate> candidates;
  candidates.reserve(12 * 6 * ShapeCount);
  for (int column = 1; column <= 12; ++column) {
    for (int baseRow = 1; baseRow <= 6; ++baseRow) {
      for (int shape = 0; shape < ShapeCount; ++shape)
        candidates.push_back({column, baseRow, shape});
    }
  }
  return candidates;
}

}  // namespace

void searchChainsPlain(ChainFieldGenerator& generator, RandomSource& random, const Field& field,
                       int depth) {
  const CellCode color = generator.stepColors[generator.chainCount - 1 - depth];
  std::vector<ShapeCandidate> candidates = orderedCandidates();
  randomShuffle(random, candidates);
  for (const ShapeCandidate& candidate : candidates) {
    if (generator.stopped || generator.searchVisits >= generator.visitLimit) return;
    if (++generator.searchVisits % ProgressInterval == 0 &&
        !reportProgress(generator, generator.searchVisits - 1)) {
      return;
    }
    if (generator.results.size() >= MaxChainFields) return;
    if (!canInsertShape(field, candidate.column, candidate.baseRow, candidate.shape)) continue;
    Field grown = field;
    insertShape(grown, candidate.column, candidate.baseRow, candidate.shape, color);
    const int startRow = candidate.baseRow + tetrominoShapes[candidate.shape].columns[0].rowOffset;
    if (generator.realRules && !realRuleCellsEmpty(grown)) continue;
    if (insertionRejected(grown, candidate.column, startRow)) continue;
    if (depth + 1 < generator.chainCount) {
      searchChainsPlain(generator, random, grown, depth + 1);
      continue;
    }
    VisitGrid grid;
    if (groupIsExposed(grown, candidate.column, startRow, grid)) generator.results.push_back(grown);
  }
}
