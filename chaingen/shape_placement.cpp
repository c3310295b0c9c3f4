/*
 * Turns a candidate's shape entries into the byte-packed fit limits and per-lane bit masks that
 * the header's inline fit test and insertion use. canInsertShape and insertShape rebuild the
 * placement on each call, without the real rules' limits.
 */
#include "chaingen/shape_placement.h"

#include <array>

#include "rules/real_rules.h"

ShapePlacement makePlacement(int column, int baseRow, int shapeIndex, bool realRules) {
  std::array<std::uint8_t, 4> lowest{};
  // Uncovered entries keep least 0 and greatest 0x7F, so any height below 0x80 passes them.
  std::array<std::uint8_t, 4> highest{0x7F, 0x7F, 0x7F, 0x7F};
  std::array<std::uint8_t, 4> growth{};
  LaneWords keep;
  keep.fill(0xFFFF);
  LaneWords lift;
  lift.fill(1);
  LaneWords group{};
  for (int i = 0; i < 4; ++i) {
    const ShapeColumn& entry = tetrominoShapes[shapeIndex].columns[i];
    if (entry.count == 0) break;
    const int start = baseRow + entry.rowOffset;
    lowest[i] = static_cast<std::uint8_t>(start - 1);
    const int top = realRules ? realRulesHighest(column + i) : FieldRows;
    // The column must end no higher than its top: with count 2 on 13 rows, heights up to 11 are
    // allowed.
    highest[i] = static_cast<std::uint8_t>(top - entry.count);
    growth[i] = static_cast<std::uint8_t>(entry.count);
    const int lane = column - 1 + i;
    if (lane >= 8) continue;  // never fits: the heights there read as full
    // With start 2 and count 2: keep row 1 (0b1), lift by 4 (two rows), and put the new pieces in
    // rows 2-3 (0b110).
    keep[lane] = static_cast<std::uint16_t>((1u << (start - 1)) - 1);
    lift[lane] = static_cast<std::uint16_t>(1u << entry.count);
    group[lane] = static_cast<std::uint16_t>(((1u << entry.count) - 1) << (start - 1));
  }
  ShapePlacement placement;
  std::memcpy(&placement.fit.lowestHeights, lowest.data(), 4);
  std::memcpy(&placement.fit.highestHeights, highest.data(), 4);
  std::memcpy(&placement.fit.growth, growth.data(), 4);
  placement.fit.firstLane = static_cast<std::uint8_t>(column - 1);
  placement.fit.startRow =
      static_cast<std::uint8_t>(baseRow + tetrominoShapes[shapeIndex].columns[0].rowOffset);
  const Lanes cells = lanesOf(group);
  // The border takes the neighbours above, below, left and right of the new pieces, then keeps
  // only rows 1-12 and drops the new pieces themselves.
  const Lanes around =
      cells.rowsUp<1>() | cells.rowsDown<1>() | cells.columnLeft() | cells.columnRight();
  placement.cells = {lanesOf(keep), lanesOf(lift), cells, (around & countedRows()).without(cells)};
  return placement;
}

bool canInsertShape(const Bitboard& board, int column, int baseRow, int shapeIndex) {
  return placementFits(board.heights.data(), makePlacement(column, baseRow, shapeIndex).fit);
}

void insertShape(Bitboard& board, int column, int baseRow, int shapeIndex, CellCode color) {
  const ShapePlacement placement = makePlacement(column, baseRow, shapeIndex);
  insertPlacement(board, placement.fit, placement.cells, codeSlot(color));
}
