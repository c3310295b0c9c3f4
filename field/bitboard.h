#pragma once
// The field as bit masks, for the searches' hot tests: one mask per piece code (red, green,
// blue, yellow, ojama), each a Lanes value with lane c - 1 holding column c and bit r - 1 row r,
// and the column heights cached as bytes. The searches convert a Field to this form at their
// start and back only for what they hand out; Field stays the value type everywhere else.

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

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
  assert(slot >= 0 && slot < CodeSlots);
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

// Entry [column - 1][row - 1]: the words of that single cell. Read from a table because
// writing one word into a zeroed array and loading it whole stalls the load.
inline constexpr auto singleCellWords = [] {
  std::array<std::array<LaneWords, FieldRows>, FieldColumns> table{};
  for (int column = 0; column < FieldColumns; ++column) {
    for (int row = 0; row < FieldRows; ++row) {
      table[column][row][column] = static_cast<std::uint16_t>(1u << row);
    }
  }
  return table;
}();

// The single cell (column, row), both inside the field.
inline Lanes cellBit(int column, int row) {
  assert(column >= 1 && column <= FieldColumns && row >= 1 && row <= FieldRows);
  return lanesOf(singleCellWords[column - 1][row - 1]);
}

// The number of cells in the mask, counted with shifts and adds on its two 64-bit halves (a
// plain std::popcount becomes a library call on the baseline instruction set): bits summed in
// pairs, then in nibbles (at most 4 each, so the two halves add without overflow), then in
// bytes, and the byte sums gathered by a multiply into the top byte.
inline int cellCount(Lanes cells) {
  const LaneWords words = cells.words();
  std::array<std::uint64_t, 2> halves;
  std::memcpy(halves.data(), words.data(), sizeof(halves));
  std::uint64_t sum = 0;
  for (std::uint64_t v : halves) {
    v -= (v >> 1) & 0x5555555555555555u;
    sum += (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
  }
  sum = (sum & 0x0F0F0F0F0F0F0F0Fu) + ((sum >> 4) & 0x0F0F0F0F0F0F0F0Fu);
  return static_cast<int>((sum * 0x0101010101010101u) >> 56);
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
