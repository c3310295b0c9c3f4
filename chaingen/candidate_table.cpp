/*
 * Builds the table of every candidate placement that the Bitboard chain search tries, and keeps
 * one table per rules setting. buildTable fills every per-index array from makePlacement.
 * candidateTable hands out the stored table, so the callers share it and never rebuild it.
 */
#include "chaingen/candidate_table.h"

#include <memory>

namespace {

std::unique_ptr<CandidateTable> buildTable(bool realRules) {
  auto table = std::make_unique<CandidateTable>();
  // Walking column, then base row, then shape in the same nesting as candidateIndex gives the
  // indices 0, 1, … in increasing order, so `ordered` ends up the identity list.
  for (int column = 1; column <= CandidateColumns; ++column) {
    for (int baseRow = 1; baseRow <= CandidateBaseRows; ++baseRow) {
      for (int shape = 0; shape < ShapeCount; ++shape) {
        const int index = candidateIndex(column, baseRow, shape);
        const ShapePlacement placement = makePlacement(column, baseRow, shape, realRules);
        table->ordered[index] = static_cast<std::uint16_t>(index);
        table->fits[index] = placement.fit;
        table->cells[index] = placement.cells;
        table->lowestHeights[index] = placement.fit.lowestHeights;
        table->highestHeights[index] = placement.fit.highestHeights;
      }
    }
  }
  return table;
}

}  // namespace

const CandidateTable& candidateTable(bool realRules) {
  if (realRules) {
    // A function-local static is initialised on the first call only, and C++ makes that
    // initialisation thread-safe; each table then lives until the program ends.
    static const std::unique_ptr<CandidateTable> realRulesTable = buildTable(true);
    return *realRulesTable;
  }
  static const std::unique_ptr<CandidateTable> table = buildTable(false);
  return *table;
}
