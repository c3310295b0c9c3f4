#pragma once
// The pieces of a pair dropped on a bit-mask board: where they land, whether they make a group
// of four, and the board with them on.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "field/bitboard.h"
#include "field/bitboard_groups.h"
#include "field/pair_landing.h"
#include "rules/real_rules.h"
#include "solver/answer_search.h"
#include "solver/landing_marks.h"

// The two pieces of the pair in landing order, on the board's heights; false when one would
// land above row 13.
inline bool landOnBoard(const Bitboard& board, PairPlacement placement, int slot1, int slot2,
                        std::array<PairPiece, 2>& pieces) {
  const int first = placement.column;
  const int second = secondColumn(placement);
  assert(placement.rotation >= 0 && placement.rotation < 4);
  assert(first >= 1 && first <= FieldColumns && second >= 1 && second <= FieldColumns);
  const int row = board.heights[first - 1] + 1;
  if (first != second) {
    pieces = {{{first, row, slot1}, {second, board.heights[second - 1] + 1, slot2}}};
  } else if (placement.rotation == 2) {
    pieces = {{{first, row, slot1}, {first, row + 1, slot2}}};
  } else {
    pieces = {{{first, row, slot2}, {first, row + 1, slot1}}};
  }
  return pieces[0].row <= FieldRows && pieces[1].row <= FieldRows;
}

// True when dropping the pieces makes a group of four or more on a board that has none; the
// marks are those of each piece's colour.
inline bool pairVanishes(const Bitboard& board, const std::array<PairPiece, 2>& pieces,
                         const LandingMarks& pMarks, const LandingMarks& qMarks) {
  const PairPiece& p = pieces[0];
  const PairPiece& q = pieces[1];
  if (marked(pMarks.fires, p.column, p.row) || marked(qMarks.fires, q.column, q.row)) return true;
  if (p.slot != q.slot || p.row >= FieldRows || q.row >= FieldRows) return false;
  const bool pTouches = marked(pMarks.touches, p.column, p.row);
  const bool qTouches = marked(qMarks.touches, q.column, q.row);
  if (p.column == q.column || p.row == q.row) {  // side by side: the pair adds two
    return marked(pMarks.pairFires, p.column, p.row) || marked(qMarks.pairFires, q.column, q.row) ||
           (pTouches && qTouches);
  }
  if (!pTouches || !qTouches) return false;
  // Apart, both next to pieces of their colour: they vanish only joined through one group.
  const Lanes pCell = cellBit(p.column, p.row);
  const Lanes within = (board.codes[p.slot] | pCell | cellBit(q.column, q.row)) & countedRows();
  return cellCount(withinThreeSteps(pCell, within)) >= VanishingGroup;
}

// `board` with the pieces on it.
inline void putPieces(Bitboard& board, const std::array<PairPiece, 2>& pieces) {
  for (const PairPiece& piece : pieces) {
    assert(piece.row >= 1 && piece.row <= FieldRows && piece.row > board.heights[piece.column - 1]);
    board.codes[piece.slot] |= cellBit(piece.column, piece.row);
    board.heights[piece.column - 1] =
        std::max<std::uint8_t>(board.heights[piece.column - 1], piece.row);
  }
}

// `board` with a piece of the slot put on top of `column`.
inline void putOnTop(Bitboard& board, int column, int slot) {
  std::uint8_t& height = board.heights[column - 1];
  assert(height < FieldRows);
  ++height;
  board.codes[slot] |= cellBit(column, height);
}

// True when column 3, row 12 holds a piece: the game is lost under the real rules.
inline bool lossCellFilled(const Bitboard& board) {
  return board.heights[EntryColumn - 1] >= LossRow;
}

// The answer the path makes when its last turn leaves `left`: 1, listed when listing, unless the
// real rules lose the game there; else 0.
inline std::int64_t answerUnlessLost(AnswerSearch& s, const Bitboard& left) {
  if (s.realRules && lossCellFilled(left)) return 0;
  return answerFound(s);
}
