#pragma once
// The two forms the varied search works on, with the same answers: the fields as Field values,
// cell by cell with the plain group tests (the reference), and as Bitboards. Each names the
// candidates of a level by their index in the candidate table's order.
//
// A level keeps only candidates that may pass: those that fit, whose group touches no piece of
// its colour, and which lift a piece of the group the level above inserted (its "previous
// group", NoPreviousGroup at the start field). A candidate that lifts none leaves that group of
// four standing, and the field would hold a second group of four. Where a level follows, it
// also looks one level ahead: a candidate under whose group the next level has no start row to
// lift a piece without touching its own colour leads to an empty level and is not kept. With
// one colour several times in a row that spares most levels (five reds: more than half).

#include <cstdint>
#include <string>
#include <vector>

#include "chaingen/candidate_table.h"
#include "chaingen/chain_search.h"
#include "chaingen/column_candidates.h"
#include "field/bitboard.h"
#include "field/field.h"
#include "random/random_source.h"

// The candidates a level keeps, by index.
using KeptCandidates = std::vector<std::uint16_t>;

inline constexpr int NoPreviousGroup = -1;

struct PlainLevels {
  using Board = Field;
  bool realRules = false;

  // The candidates, in index order, that fit (and keep the real rules' cells empty), lift a
  // piece of the group candidate `previous` inserted (when there is one), whose new group of
  // `color` touches no piece of its colour, and, where a level of `nextColor` follows (not
  // Empty), under whose group that level can keep a candidate (see varied_levels.cpp).
  void keepCandidates(const Field& board, CellCode color, CellCode nextColor, int previous,
                      KeptCandidates& kept) const;
  // The board with the candidate's group inserted; false when another group of four or more is
  // left. Only for a candidate keepCandidates kept on the same board.
  bool grow(const Field& board, int index, CellCode color, Field& grown) const;
  // True when the group just inserted by the candidate shows a piece with an empty cell two rows
  // higher (groupIsExposed).
  bool exposed(const Field& grown, int index) const;
  // Puts the kept candidates into random order (randomShuffle).
  void shuffle(RandomSource& random, KeptCandidates& kept) const;
  Field toField(const Field& board) const { return board; }
  // The board as text that tells it from every other board.
  std::string keyOf(const Field& board) const;
};

struct BitboardLevels {
  using Board = Bitboard;
  const CandidateTable& table;
  const ColumnCandidateMasks& masks;  // of the same table

  void keepCandidates(const Bitboard& board, CellCode color, CellCode nextColor, int previous,
                      KeptCandidates& kept) const;
  bool grow(const Bitboard& board, int index, CellCode color, Bitboard& grown) const;
  bool exposed(const Bitboard& grown, int index) const;
  // The same order from the same draws as PlainLevels::shuffle, without a division per draw.
  void shuffle(RandomSource& random, KeptCandidates& kept) const;
  Field toField(const Bitboard& board) const { return ::toField(board); }
  std::string keyOf(const Bitboard& board) const;
};

// (column, base row, shape) of a candidate index.
constexpr ShapeCandidate candidateAt(int index) {
  return {index / (CandidateBaseRows * ShapeCount) + 1, index / ShapeCount % CandidateBaseRows + 1,
          index % ShapeCount};
}
