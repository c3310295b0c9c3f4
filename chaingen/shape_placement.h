#pragma once
// One shape candidate (column, base row, shape) prepared for a Bitboard: the fit test becomes a
// few byte-wise compares of the cached heights, and the insertion a masked, lane-by-lane shift
// of every code mask.

#include <array>
#include <cstdint>
#include <cstring>

#include "chaingen/tetromino.h"
#include "field/bitboard.h"

// The fit test of one candidate on the heights of the (up to) four columns from its column on;
// byte i belongs to column + i.
struct PlacementFit {
  std::uint32_t lowestHeights = 0;   // byte i: the least height the column may have (start - 1)
  std::uint32_t highestHeights = 0;  // byte i: the greatest (13 - count); 0x7F where not covered
  std::uint32_t growth = 0;          // byte i: the pieces the column gains (count)
  std::uint8_t firstLane = 0;        // column - 1: where the four bytes start in the heights
  std::uint8_t startRow = 0;         // base row + the first column's row offset
};

// The cells of one candidate: what the insertion keeps, lifts and fills.
struct PlacementCells {
  Lanes keep;    // per covered lane the rows below the new pieces; every bit of other lanes
  Lanes lift;    // per covered lane 2^count (multiplying shifts the lane up by count); else 1
  Lanes group;   // the new pieces
  Lanes border;  // the cells next to the new pieces within rows 1-12, not among them
};

struct ShapePlacement {
  PlacementFit fit;
  PlacementCells cells;
};

// The candidate prepared; column 1 to 13, base row 1 to 13, shape 0 to 18. Under the real rules
// the fit test also refuses a column grown past row 12 (past row 11 in column 3).
ShapePlacement makePlacement(int column, int baseRow, int shapeIndex, bool realRules = false);

// placementFits on the four heights from the candidate's column on, already read as one word.
inline bool windowFits(std::uint32_t window, const PlacementFit& fit) {
  constexpr std::uint32_t topBits = 0x80808080u;
  const std::uint32_t highEnough = (window | topBits) - fit.lowestHeights;
  const std::uint32_t lowEnough = (fit.highestHeights | topBits) - window;
  return (highEnough & lowEnough & topBits) == topBits;
}

// True when the candidate fits on these heights (as canInsertShape).
//
// The four heights from the candidate's column on are read as one word, a byte each, all below
// 0x80. Setting each byte's top bit and subtracting the lowest allowed height leaves the top bit
// set exactly where the height is at least that; no byte borrows from the next one:
//   heights   03 05 0D 0D     (columns 3, 4 and two outside the field: 13)
//   | 0x80    83 85 8D 8D
//   - lowest  02 05 00 00     ->  81 80 8D 8D   top bits 1 1 1 1: every height high enough
//   (highest 0B 0F 7F 7F) | 0x80 - heights  ->  88 8A F2 F2   top bits 1 1 1 1: fits
inline bool placementFits(const std::uint8_t* heights, const PlacementFit& fit) {
  std::uint32_t window;
  std::memcpy(&window, heights + fit.firstLane, sizeof window);
  return windowFits(window, fit);
}

// One code mask with the candidate's room made (the insertion without its new pieces).
//
// In each covered lane the bits from the shape's lowest row up move up by the column's count,
// by one multiplication per lane; the room made takes the new pieces. Column of height 3, shape
// entry (start row 2, count 2), rows listed from the bottom:
//   before  a b c . . .     keep 1 . . .   lifted (b c) x 4 -> . . . b c   after  a N N b c
inline Lanes liftedCode(Lanes code, const PlacementCells& cells) {
  return (code & cells.keep) | code.without(cells.keep).timesLanes(cells.lift);
}

// Raises the heights of the columns a candidate covers by the pieces it adds there.
inline void raiseHeights(std::array<std::uint8_t, 16>& heights, const PlacementFit& fit) {
  std::uint32_t window;
  std::memcpy(&window, heights.data() + fit.firstLane, sizeof window);
  window += fit.growth;
  std::memcpy(heights.data() + fit.firstLane, &window, sizeof window);
}

// Inserts a candidate that fits, with the colour of `slot` (as insertShape).
inline void insertPlacement(Bitboard& board, const PlacementFit& fit, const PlacementCells& cells,
                            int slot) {
  for (Lanes& code : board.codes) code = liftedCode(code, cells);
  board.codes[slot] |= cells.group;
  raiseHeights(board.heights, fit);
}

// canInsertShape on a Bitboard; column 1 to 12, base row 1 to 13.
bool canInsertShape(const Bitboard& board, int column, int baseRow, int shapeIndex);

// insertShape on a Bitboard, after canInsertShape said yes; the colour has a slot.
void insertShape(Bitboard& board, int column, int baseRow, int shapeIndex, CellCode color);
