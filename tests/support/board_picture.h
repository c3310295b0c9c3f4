#pragma once
// Bit masks and bit boards drawn as small pictures for the messages of the bit-level tests: 13
// rows of 6 cells, top row first, as the tests' field pictures are written. Several pictures go
// side by side under their titles, with the row numbers at the left:
//       board   fires
//   13  ......  ......
//   ..
//    2  R.....  x.....
//    1  RR.G..  ..x...
// A bit outside the field (rows 14-16 of a lane, or lanes 6 and 7) is a fault in itself: it is
// listed under the pictures.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field/bitboard.h"
#include "field/field_text.h"

// One picture: its rows, row 13 first, and what lies outside the field.
struct BoardPicture {
  std::array<std::string, FieldRows> rows;
  std::string outside;  // empty when nothing does
};

// The cells of a mask, 'x' where a bit is set.
inline BoardPicture cellsPicture(Lanes cells) {
  const LaneWords words = cells.words();
  BoardPicture picture;
  for (int row = FieldRows; row >= 1; --row) {
    std::string& line = picture.rows[FieldRows - row];
    for (int column = 1; column <= FieldColumns; ++column) {
      line += ((words[column - 1] >> (row - 1)) & 1u) != 0 ? 'x' : '.';
    }
  }
  const LaneWords outside = cells.without(fieldCells()).words();
  for (int lane = 0; lane < 8; ++lane) {
    for (int bit = 0; bit < 16; ++bit) {
      if (((outside[lane] >> bit) & 1u) == 0) continue;
      picture.outside += picture.outside.empty() ? " " : ", ";
      picture.outside +=
          lane < FieldColumns
              ? "column " + std::to_string(lane + 1) + " row " + std::to_string(bit + 1)
              : "lane " + std::to_string(lane) + " bit " + std::to_string(bit);
    }
  }
  return picture;
}

// The marks of a set of landing marks, as cellsPicture.
inline BoardPicture cellsPicture(const LaneWords& marks) {
  return cellsPicture(lanesOf(marks));
}

// The pieces of a board, with the letters of the field pictures ('?' for a cell that two codes
// claim), and its heights where they disagree with the pieces.
inline BoardPicture boardPicture(const Bitboard& board) {
  BoardPicture picture;
  for (int row = FieldRows; row >= 1; --row) {
    std::string& line = picture.rows[FieldRows - row];
    for (int column = 1; column <= FieldColumns; ++column) {
      const Lanes cell = cellBit(column, row);
      char letter = '.';
      for (int slot = 0; slot < CodeSlots; ++slot) {
        if ((board.codes[slot] & cell).isZero()) continue;
        letter = letter == '.' ? cellLetter(slotCode(slot)) : '?';
      }
      line += letter;
    }
  }
  for (int slot = 0; slot < CodeSlots; ++slot) {
    const std::string outside = cellsPicture(board.codes[slot]).outside;
    if (!outside.empty()) {
      picture.outside += std::string(" ") + cellLetter(slotCode(slot)) + ":" + outside + ";";
    }
  }
  const Lanes occupied = occupiedCells(board);
  for (int column = 1; column <= FieldColumns; ++column) {
    int top = 0;
    for (int row = 1; row <= FieldRows; ++row) {
      if (!(occupied & cellBit(column, row)).isZero()) top = row;
    }
    if (board.heights[column - 1] != top) {
      picture.outside += " column " + std::to_string(column) + " height " +
                         std::to_string(board.heights[column - 1]) + " (top piece in row " +
                         std::to_string(top) + ");";
    }
  }
  return picture;
}

// The pictures side by side under their titles, row numbers at the left, one line per row, and
// below them what lies outside the field; starts with a line break, to follow a message.
inline std::string sideBySide(
    std::initializer_list<std::pair<std::string_view, BoardPicture>> pictures) {
  // One line: the label, then each picture's part padded to its title's width.
  const auto line = [&](std::string label, auto partOf) {
    for (const auto& [title, picture] : pictures) {
      const std::string part = partOf(title, picture);
      const std::size_t width = std::max<std::size_t>(title.size(), FieldColumns);
      label += "  " + part + std::string(width - std::min(width, part.size()), ' ');
    }
    return "\n" + label.erase(label.find_last_not_of(' ') + 1);
  };
  std::string text =
      line("    ", [](std::string_view title, const BoardPicture&) { return std::string(title); });
  for (int i = 0; i < FieldRows; ++i) {
    const std::string row = std::to_string(FieldRows - i);
    text += line(std::string(4 - row.size(), ' ') + row,
                 [i](std::string_view, const BoardPicture& picture) { return picture.rows[i]; });
  }
  for (const auto& [title, picture] : pictures) {
    if (!picture.outside.empty()) {
      text += "\n  " + std::string(title) + " outside the field:" + picture.outside;
    }
  }
  return text;
}
