#include "chaingen/varied_levels.h"

#include <bit>
#include <cstring>

#include "chaingen/fitting_candidates.h"
#include "chaingen/real_rule_cells.h"
#include "chaingen/tetromino.h"
#include "field/bitboard_groups.h"
#include "field/groups.h"

namespace {

// The row of the bottom piece of the new group's first column.
int startRowOf(const ShapeCandidate& candidate) {
  return candidate.baseRow + tetrominoShapes[candidate.shape].columns[0].rowOffset;
}

}  // namespace

void PlainLevels::keepCandidates(const Field& board, CellCode color, KeptCandidates& kept) const {
  kept.clear();
  for (int index = 0; index < CandidateCount; ++index) {
    const ShapeCandidate candidate = candidateAt(index);
    if (!canInsertShape(board, candidate.column, candidate.baseRow, candidate.shape)) continue;
    Field grown = board;
    insertShape(grown, candidate.column, candidate.baseRow, candidate.shape, color);
    if (realRules && !realRuleCellsEmpty(grown)) continue;
    VisitGrid grid;
    if (countGroup(grown, candidate.column, startRowOf(candidate), color, grid) > 4) continue;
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

std::string PlainLevels::keyOf(const Field& board) const {
  return std::string(board.cells.begin(), board.cells.end());
}

void BitboardLevels::keepCandidates(const Bitboard& board, CellCode color,
                                    KeptCandidates& kept) const {
  kept.clear();
  CandidateList list;
  markFitting(board, table, list);
  const Positions fitting = markedPositions(list);
  const Lanes own = board.codes[codeSlot(color)];
  // Unshuffled, a candidate's position in the list is its index.
  for (int word = 0; word < PositionWords; ++word) {
    for (std::uint64_t bits = fitting[word]; bits != 0; bits &= bits - 1) {
      const int index = word * 64 + std::countr_zero(bits);
      const PlacementCells& cells = table.cells[index];
      // The group lies within rows 1-9 and is connected: it has more than four pieces exactly
      // when a piece of its colour touches it.
      if (!(cells.border & liftedCode(own, cells)).isZero()) continue;
      kept.push_back(static_cast<std::uint16_t>(index));
    }
  }
}

bool BitboardLevels::grow(const Bitboard& board, int index, CellCode color, Bitboard& grown) const {
  const int slot = codeSlot(color);
  const PlacementCells& cells = table.cells[index];
  grown = board;
  insertPlacement(grown, table.fits[index], cells, slot);
  std::array<Lanes, CodeSlots> others = grown.codes;
  others[slot] = others[slot].without(cells.group);
  return !anyGroupOfFour(others);
}

bool BitboardLevels::exposed(const Bitboard& grown, int index) const {
  // The group's whole area is the group itself: exposed when a cell two rows above one of its
  // pieces is empty.
  const Lanes empty = fieldCells().without(occupiedCells(grown));
  return !(table.cells[index].group & empty.rowsDown<2>()).isZero();
}

std::string BitboardLevels::keyOf(const Bitboard& board) const {
  std::string key(sizeof board.codes, '\0');
  std::memcpy(key.data(), board.codes.data(), sizeof board.codes);
  return key;
}
