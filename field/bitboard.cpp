/*
 * Converts between Field and Bitboard: toBitboard sets one bit per piece in its slot's lane word
 * and caches the column heights, and toField rebuilds the cells from those bits.
 */
#include "field/bitboard.h"

bool toBitboard(const Field& field, Bitboard& board) {
  std::array<LaneWords, CodeSlots> words{};
  // All 16 entries start at 13 so lanes past column 6 read as full; the loop then overwrites
  // entries 0-5.
  board.heights.fill(FieldRows);
  for (int column = 1; column <= FieldColumns; ++column) {
    board.heights[column - 1] = static_cast<std::uint8_t>(columnHeight(field, column));
    for (int row = 1; row <= FieldRows; ++row) {
      const CellCode code = field.cellAt(column, row);
      if (code == Empty) continue;
      const int slot = codeSlot(code);
      // A code with no slot, such as Wall, stops here before board.codes is written.
      if (slot < 0) return false;
      words[slot][column - 1] |= static_cast<std::uint16_t>(1u << (row - 1));
    }
  }
  for (int slot = 0; slot < CodeSlots; ++slot) board.codes[slot] = lanesOf(words[slot]);
  return true;
}

Field toField(const Bitboard& board) {
  Field field;
  for (int slot = 0; slot < CodeSlots; ++slot) {
    const LaneWords words = board.codes[slot].words();
    for (int column = 1; column <= FieldColumns; ++column) {
      // The 0x1FFF mask keeps rows 1-13; each pass clears the lowest set bit, and that bit's index
      // plus one is the row.
      for (unsigned bits = words[column - 1] & 0x1FFFu; bits != 0; bits &= bits - 1) {
        field.at(column, std::countr_zero(bits) + 1) = slotCode(slot);
      }
    }
  }
  return field;
}
