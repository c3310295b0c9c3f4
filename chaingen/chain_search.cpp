#include "chaingen/chain_search.h"

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <string>

#include "chaingen/shuffle.h"
#include "chaingen/tetromino.h"
#include "field/groups.h"

namespace {

std::ostream& consoleOf(const ChainFieldGenerator& generator) {
  return generator.console != nullptr ? *generator.console : std::cout;
}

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

void writeProgress(ChainFieldGenerator& generator) {
  char line[64];
  std::snprintf(line, sizeof line, "%4d/%" PRId64 "\n", static_cast<int>(generator.results.size()),
                generator.searchVisits);
  consoleOf(generator) << line << std::flush;
}

}  // namespace

void searchChains(ChainFieldGenerator& generator, const Field& field, int depth) {
  const CellCode color = generator.stepColors[generator.chainCount - 1 - depth];
  std::vector<ShapeCandidate> candidates = orderedCandidates();
  randomShuffle(candidates);
  for (const ShapeCandidate& candidate : candidates) {
    if (generator.searchVisits >= generator.visitLimit) return;
    if (++generator.searchVisits % ProgressInterval == 0) writeProgress(generator);
    if (generator.results.size() >= MaxChainFields) return;
    if (!canInsertShape(field, candidate.column, candidate.baseRow, candidate.shape)) continue;
    Field grown = field;
    insertShape(grown, candidate.column, candidate.baseRow, candidate.shape, color);
    const int startRow = candidate.baseRow + tetrominoShapes[candidate.shape].columns[0].rowOffset;
    if (insertionRejected(grown, candidate.column, startRow)) continue;
    if (depth + 1 < generator.chainCount) {
      searchChains(generator, grown, depth + 1);
      continue;
    }
    VisitGrid grid;
    if (groupIsExposed(grown, candidate.column, startRow, grid)) generator.results.push_back(grown);
  }
}

void generateChainFields(ChainFieldGenerator& generator) {
  generator.results.clear();
  generator.searchVisits = 0;
  std::ostream& console = consoleOf(generator);
  console << ">探索開始\n" << std::flush;
  searchChains(generator, generator.workField, 0);
  if (!generator.results.empty()) randomShuffle(generator.results);
  console << ">発見:" << generator.results.size() << "\n" << std::flush;
}
