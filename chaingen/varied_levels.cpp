#include "chaingen/varied_levels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "chaingen/candidate_shuffle.h"
#include "chaingen/tetromino.h"
#include "field/bitboard_groups.h"
#include "field/groups.h"
#include "random/shuffle.h"
#include "rules/real_rules.h"

namespace {

// The row of the bottom piece of the new group's first column.
int startRowOf(const ShapeCandidate& candidate) {
  return candidate.baseRow + tetrominoShapes[candidate.shape].columns[0].rowOffset;
}

// Per column (index 1-6; 0 and 7-16 stay 0), the highest row of a piece of the group the
// candidate inserts; all 0 for NoPreviousGroup.
std::array<int, 17> groupTops(int index) {
  std::array<int, 17> tops{};
  if (index == NoPreviousGroup) return tops;
  const ShapeCandidate candidate = candidateAt(index);
  for (int entry = 0; entry < 4; ++entry) {
    const ShapeColumn& part = tetrominoShapes[candidate.shape].columns[entry];
    if (part.count == 0) break;
    tops[candidate.column + entry] = candidate.baseRow + part.rowOffset + part.count - 1;
  }
  return tops;
}

// True when the candidate lifts a cell at or under one of `tops` in a column it covers.
bool liftsUnder(const ShapeCandidate& candidate, const std::array<int, 17>& tops) {
  for (int entry = 0; entry < 4; ++entry) {
    const ShapeColumn& part = tetrominoShapes[candidate.shape].columns[entry];
    if (part.count == 0) break;
    if (candidate.baseRow + part.rowOffset <= tops[candidate.column + entry]) return true;
  }
  return false;
}

// True when a candidate of the next level, of colour X, can lift a piece of the group just
// inserted without touching a piece of its colour right under or over it (where
// touchingOwnInColumn finds it): it lifts a piece in a column it covers when it starts at or
// under the group's top there, and keeps apart there only when neither its start row nor the
// row under it holds X. Every entry starts at row 8 or lower. A column of the new group (here
// of colour X too), its top in row 5:
//   5 X                  5 X
//   4 X                  4 X
//   3 o  <- start 3      3 o
//   2 o                  2 X
//   1 X                  1 X
//   one start row        none: each start row holds X or has X right under it
// Where no column of the group has a start row, the next level keeps no candidate: the group
// would be left standing, or the group of X touch its colour.
bool nextLevelCanLift(Lanes group, Lanes nextColor, Lanes entryStartRows) {
  // Each lane's rows at or under its top piece: the group's rows smeared down, 1 + 2 + 4 + 8
  // rows at a time.
  Lanes underTop = group | group.rowsDown<1>();
  underTop = underTop | underTop.rowsDown<2>();
  underTop = underTop | underTop.rowsDown<4>();
  underTop = underTop | underTop.rowsDown<8>();
  return !(underTop & entryStartRows).without(nextColor | nextColor.rowsUp<1>()).isZero();
}

// nextLevelCanLift on the grown field, cell by cell.
bool nextLevelCanLiftPlainly(Field& grown, const ShapeCandidate& candidate, CellCode nextColor) {
  for (int entry = 0; entry < 4; ++entry) {
    const ShapeColumn& part = tetrominoShapes[candidate.shape].columns[entry];
    if (part.count == 0) break;
    const int column = candidate.column + entry;
    const int top = candidate.baseRow + part.rowOffset + part.count - 1;
    for (int start = 1; start <= std::min(top, HighestEntryStart); ++start) {
      if (grown.at(column, start) != nextColor &&
          (start == 1 || grown.at(column, start - 1) != nextColor))
        return true;
    }
  }
  return false;
}

}  // namespace

void PlainLevels::keepCandidates(const Field& board, CellCode color, CellCode nextColor,
                                 int previous, KeptCandidates& kept) const {
  kept.clear();
  const std::array<int, 17> previousTops = groupTops(previous);
  for (int index = 0; index < CandidateCount; ++index) {
    const ShapeCandidate candidate = candidateAt(index);
    if (!canInsertShape(board, candidate.column, candidate.baseRow, candidate.shape)) continue;
    if (previous != NoPreviousGroup && !liftsUnder(candidate, previousTops)) continue;
    Field grown = board;
    insertShape(grown, candidate.column, candidate.baseRow, candidate.shape, color);
    if (realRules && !realRuleCellsEmpty(grown)) continue;
    VisitGrid grid;
    if (countGroup(grown, candidate.column, startRowOf(candidate), color, grid) > 4) continue;
    if (nextColor != Empty && !nextLevelCanLiftPlainly(grown, candidate, nextColor)) continue;
    kept.push_back(static_cast<std::uint16_t>(index));
  }
}

bool PlainLevels::grow(const Field& board, int index, CellCode color, Field& grown) const {
  const ShapeCandidate candidate = candidateAt(index);
  grown = board;
  insertShape(grown, candidate.column, candidate.baseRow, candidate.shape, color);
  return !insertionRejected(grown, candidate.column, startRowOf(candidate));
}

bool PlainLevels::exposed(const Field& grown, int index) const {
  const ShapeCandidate candidate = candidateAt(index);
  VisitGrid grid;
  return groupIsExposed(grown, candidate.column, startRowOf(candidate), grid);
}

void PlainLevels::shuffle(RandomSource& random, KeptCandidates& kept) const {
  randomShuffle(random, kept);
}

std::string PlainLevels::keyOf(const Field& board) const {
  return std::string(board.cells.begin(), board.cells.end());
}

void BitboardLevels::keepCandidates(const Bitboard& board, CellCode color, CellCode nextColor,
                                    int previous, KeptCandidates& kept) const {
  kept.clear();
  const Lanes own = board.codes[codeSlot(color)];
  // Per column, the highest row of the previous group there (0: none).
  std::array<std::uint8_t, 16> previousTops{};
  if (previous != NoPreviousGroup) {
    const LaneWords group = table.cells[previous].group.words();
    for (int lane = 0; lane < FieldColumns; ++lane)
      previousTops[lane] = static_cast<std::uint8_t>(std::bit_width(group[lane]));
  }
  const LaneWords ownRows = own.words();
  const int nextSlot = nextColor == Empty ? -1 : codeSlot(nextColor);
  constexpr std::uint16_t startRows = (1u << HighestEntryStart) - 1;
  const Lanes entryStartRows =
      lanesOf({startRows, startRows, startRows, startRows, startRows, startRows, 0, 0});
  // When the next level has the level's colour, its candidate starts under the new group (the
  // group's own rows hold that colour), where the insertion changed nothing: the next level
  // can lift the group in a column where some row under the group's start is apart from the
  // colour (nextLevelCanLift). So per column only the lowest such row counts, and a candidate
  // passes when one of its entries starts above it; FieldRows where no row up to 7 is apart.
  const bool nextIsOwn = nextColor == color;
  std::array<std::uint8_t, 16> lowestApartRow{};
  lowestApartRow.fill(FieldRows);
  for (int lane = 0; nextIsOwn && lane < FieldColumns; ++lane) {
    const unsigned apart = ~(ownRows[lane] | ownRows[lane] << 1u) & (startRows >> 1);
    if (apart != 0) lowestApartRow[lane] = static_cast<std::uint8_t>(std::countr_zero(apart) + 1);
  }
  for (int column = 1; column <= FieldColumns; ++column) {
    ColumnCandidateBits bits{~std::uint64_t{0}, ~std::uint64_t{0}};
    if (previous != NoPreviousGroup) {
      bits = liftingInColumn(masks, previousTops, column);
      if ((bits[0] | bits[1]) == 0) continue;
    }
    const ColumnCandidateBits fitting = fittingInColumn(masks, board, column);
    bits[0] &= fitting[0];
    bits[1] &= fitting[1];
    if (nextIsOwn) {
      const ColumnCandidateBits liftable = anyEntryAtRow(masks.startAbove, lowestApartRow, column);
      bits[0] &= liftable[0];
      bits[1] &= liftable[1];
    }
    if ((bits[0] | bits[1]) == 0) continue;
    // Most candidates that touch their colour do so right under or over the room they make.
    const ColumnCandidateBits touching = touchingOwnInColumn(masks, ownRows, column);
    bits[0] &= ~touching[0];
    bits[1] &= ~touching[1];
    for (int word = 0; word < 2; ++word) {
      for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1) {
        const int index = (column - 1) * CandidatesPerColumn + word * 64 + std::countr_zero(rest);
        const PlacementCells& cells = table.cells[index];
        // The group lies within rows 1-9 and is connected: it has more than four pieces
        // exactly when a piece of its colour touches it.
        const Lanes ownLifted = liftedCode(own, cells);
        if (!(cells.border & ownLifted).isZero()) continue;
        if (nextSlot >= 0 && !nextIsOwn &&
            !nextLevelCanLift(cells.group, liftedCode(board.codes[nextSlot], cells),
                              entryStartRows))
          continue;
        kept.push_back(static_cast<std::uint16_t>(index));
      }
    }
  }
}

bool BitboardLevels::grow(const Bitboard& board, int index, CellCode color, Bitboard& grown) const {
  const int slot = codeSlot(color);
  const PlacementCells& cells = table.cells[index];
  // The codes lifted, the new group not yet in: most candidates fail the test of the other
  // groups, and the board is only written for those that pass.
  std::array<Lanes, CodeSlots> lifted;
  for (int code = 0; code < CodeSlots; ++code) lifted[code] = liftedCode(board.codes[code], cells);
  if (anyGroupOfFour(lifted)) return false;
  grown.codes = lifted;
  grown.codes[slot] |= cells.group;
  grown.heights = board.heights;
  raiseHeights(grown.heights, table.fits[index]);
  return true;
}

bool BitboardLevels::exposed(const Bitboard& grown, int index) const {
  // The group's whole area is the group itself: exposed when a cell two rows above one of its
  // pieces is empty.
  const Lanes empty = fieldCells().without(occupiedCells(grown));
  return !(table.cells[index].group & empty.rowsDown<2>()).isZero();
}

void BitboardLevels::shuffle(RandomSource& random, KeptCandidates& kept) const {
  shuffleShortList<CandidateCount>(kept, random);
}

std::string BitboardLevels::keyOf(const Bitboard& board) const {
  std::string key(sizeof board.codes, '\0');
  std::memcpy(key.data(), board.codes.data(), sizeof board.codes);
  return key;
}
