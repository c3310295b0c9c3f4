#pragma once
// The field as bit masks, for the searches' hot tests: one mask per piece code (red, green,
// blue, yellow, ojama), each a Lanes value with lane c - 1 holding column c and bit r - 1 row r,
// and the column heights cached as bytes. The searches convert a Field to this form at their
// start and back only for what they hand out; Field stays the value type everywhere else.

#include <array>
#include <cstdint>

#include "field/field.h"
#include "field/lanes.h"

inline constexpr int CodeSlots = 5;  // Red, Green, Blue, Yellow, Ojama

// The slot of a piece code in Bitboard::codes, or -1 for Empty and codes no piece has.
constexpr int codeSlot(CellCode code) {
  switch (code) {
    case Red:
      return 0;
    case Green:
      return 1;
    case Blue:
      return 2;
    case Yellow:
      return 3;
    case Ojama:
      return 4;
    default:
      return -1;
  }
}

// The piece code kept in a slot.
constexpr CellCode slotCode(int slot) {
  constexpr std::array<CellCode, CodeSlots> codes = {Red, Green, Blue, Yellow, Ojama};
  return codes[slot];
}

struct Bitboard {
  std::array<Lanes, CodeSlots> codes{};
  // Entry c - 1: the row of column c's topmost piece (0 when empty). Entries 6 to 15 are 13,
  // so that a column outside the field reads as full, as columnHeight answers.
  std::array<std::uint8_t, 16> heights{};
};

// Lanes 0-5, rows 1-12: where pieces count and connect.
inline Lanes countedRows() {
  return lanesOf({0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0, 0});
}

// Lanes 0-5, rows 1-13: the whole field.
inline Lanes fieldCells() {
  return lanesOf({0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0, 0});
}

// The single cell (column, row), both inside the field.
inline Lanes cellBit(int column, int row) {
  LaneWords words{};
  words[column - 1] = static_cast<std::uint16_t>(1u << (row - 1));
  return lanesOf(words);
}

// Every cell that holds a piece.
inline Lanes occupiedCells(const Bitboard& board) {
  Lanes all;
  for (const Lanes& code : board.codes) all |= code;
  return all;
}

// Converts a field; false (board unspecified) when a cell holds a code that has no slot.
bool toBitboard(const Field& field, Bitboard& board);

// The field the board describes.
Field toField(const Bitboard& board);
