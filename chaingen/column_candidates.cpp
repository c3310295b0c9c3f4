/*
 * Builds, from the candidate table's packed fit bytes, the per-column bitsets that the header's
 * lookups AND and OR together, indexed by field column, shape entry and height or row.
 * columnCandidateMasks builds one set for each rule choice and keeps it.
 */
#include "chaingen/column_candidates.h"

#include <memory>

namespace {

std::uint8_t byteOf(std::uint32_t word, int entry) {
  return static_cast<std::uint8_t>(word >> (8 * entry));
}

void setBit(ColumnCandidateBits& bits, int k) {
  // Candidate k sits in word k / 64 at bit k % 64, so k = 70 sets bit 6 of word 1.
  bits[static_cast<std::size_t>(k / 64)] |= std::uint64_t{1} << (k % 64);
}

// Marks candidate k in every pattern of touchingInRows that has a piece in row start - 1 or
// row start of the entry's column.
void setTouching(ColumnCandidateMasks& masks, int column, int entry, int start, int k) {
  for (int lookup = 0; lookup < TouchLookups; ++lookup) {
    for (int pattern = 0; pattern < (1 << TouchRowsPerLookup); ++pattern) {
      for (int bit = 0; bit < TouchRowsPerLookup; ++bit) {
        // Pattern bit i of lookup L stands for row 4L + 1 + i, so start 3 marks every lookup-0
        // pattern with bit 1 or bit 2 set (rows 2 and 3).
        const int row = TouchRowsPerLookup * lookup + 1 + bit;
        if ((pattern >> bit & 1) != 0 && (row == start - 1 || row == start))
          setBit(masks.touchingInRows[lookup][column][entry][pattern], k);
      }
    }
  }
}

std::unique_ptr<ColumnCandidateMasks> buildMasks(const CandidateTable& table) {
  auto masks = std::make_unique<ColumnCandidateMasks>();
  for (int column = 0; column < FieldColumns; ++column) {
    for (int k = 0; k < CandidatesPerColumn; ++k) {
      const PlacementFit& fit = table.fits[column * CandidatesPerColumn + k];
      for (int entry = 0; entry < 4; ++entry) {
        const int least = byteOf(fit.lowestHeights, entry);
        const int most = byteOf(fit.highestHeights, entry);
        const bool covers = byteOf(fit.growth, entry) > 0;
        for (int value = 0; value <= FieldRows; ++value) {
          if (value >= least && value <= most) setBit(masks->fitAtHeight[column][entry][value], k);
          // The entry starts at row least + 1.
          if (covers && least + 1 <= value) setBit(masks->startAtOrBelow[column][entry][value], k);
          // startAtOrBelow and startAbove split each covering entry's rows between them: with
          // least 2 (start row 3), rows 3-13 go to the first and rows 0-2 to the second.
          if (covers && least + 1 > value) setBit(masks->startAbove[column][entry][value], k);
        }
        if (covers) setTouching(*masks, column, entry, least + 1, k);
      }
    }
  }
  return masks;
}

}  // namespace

// Each rule choice's masks are built once, on its first call, as a function-local static, and then
// shared by reference.
const ColumnCandidateMasks& columnCandidateMasks(bool realRules) {
  if (realRules) {
    static const std::unique_ptr<ColumnCandidateMasks> realRulesMasks =
        buildMasks(candidateTable(true));
    return *realRulesMasks;
  }
  static const std::unique_ptr<ColumnCandidateMasks> masks = buildMasks(candidateTable(false));
  return *masks;
}
