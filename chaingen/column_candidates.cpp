#include "chaingen/column_candidates.h"

#include <memory>

namespace {

std::uint8_t byteOf(std::uint32_t word, int entry) {
  return static_cast<std::uint8_t>(word >> (8 * entry));
}

void setBit(ColumnCandidateBits& bits, int k) {
  bits[static_cast<std::size_t>(k / 64)] |= std::uint64_t{1} << (k % 64);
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
        }
      }
    }
  }
  return masks;
}

}  // namespace

const ColumnCandidateMasks& columnCandidateMasks(bool realRules) {
  if (realRules) {
    static const std::unique_ptr<ColumnCandidateMasks> realRulesMasks =
        buildMasks(candidateTable(true));
    return *realRulesMasks;
  }
  static const std::unique_ptr<ColumnCandidateMasks> masks = buildMasks(candidateTable(false));
  return *masks;
}

ColumnCandidateBits fittingInColumn(const ColumnCandidateMasks& masks, const Bitboard& board,
                                    int column) {
  const auto& byEntry = masks.fitAtHeight[static_cast<std::size_t>(column - 1)];
  ColumnCandidateBits bits = byEntry[0][board.heights[static_cast<std::size_t>(column - 1)]];
  for (int entry = 1; entry < 4; ++entry) {
    const ColumnCandidateBits& allowed =
        byEntry[static_cast<std::size_t>(entry)]
               [board.heights[static_cast<std::size_t>(column - 1 + entry)]];
    bits[0] &= allowed[0];
    bits[1] &= allowed[1];
  }
  return bits;
}

ColumnCandidateBits liftingInColumn(const ColumnCandidateMasks& masks,
                                    const std::array<std::uint8_t, 16>& tops, int column) {
  const auto& byEntry = masks.startAtOrBelow[static_cast<std::size_t>(column - 1)];
  ColumnCandidateBits bits{};
  for (int entry = 0; entry < 4; ++entry) {
    const ColumnCandidateBits& lifting =
        byEntry[static_cast<std::size_t>(entry)]
               [tops[static_cast<std::size_t>(column - 1 + entry)]];
    bits[0] |= lifting[0];
    bits[1] |= lifting[1];
  }
  return bits;
}
