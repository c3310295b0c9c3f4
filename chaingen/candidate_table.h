#pragma once
// The chain search's 1368 candidates of a level, prepared once for the Bitboard search. A
// candidate is named by its index in the order each level's list starts from: columns 1-12,
// within a column base rows 1-6, within a row shapes 0-18.

#include <array>
#include <cstdint>

#include "chaingen/shape_placement.h"

inline constexpr int CandidateColumns = 12;
inline constexpr int CandidateBaseRows = 6;
inline constexpr int CandidateCount = CandidateColumns * CandidateBaseRows * ShapeCount;

struct CandidateTable {
  std::array<std::uint16_t, CandidateCount> ordered;  // 0, 1, ..., 1367: a level's list unshuffled
  std::array<PlacementFit, CandidateCount> fits;      // by index
  std::array<PlacementCells, CandidateCount> cells;   // by index
  // The fit words of `fits` again, an array each, for testing several candidates at once.
  std::array<std::uint32_t, CandidateCount> lowestHeights;
  std::array<std::uint32_t, CandidateCount> highestHeights;
};

// The index of (column, base row, shape).
constexpr int candidateIndex(int column, int baseRow, int shapeIndex) {
  return ((column - 1) * CandidateBaseRows + (baseRow - 1)) * ShapeCount + shapeIndex;
}

// The table, built on first use; the real rules' one refuses the candidates that would put a
// piece into row 13 or into column 3, row 12 in its fit test, so they cost the search nothing.
const CandidateTable& candidateTable(bool realRules = false);
