#pragma once
// The real rules of the game, on top of today's:
//  1. A pair enters with its first piece in column 3 (its second piece above it) and is moved
//     one column at a time; it cannot move into a column whose height is 12 or more. So a
//     placement can be reached exactly when every column from column 3 to each column the pair
//     occupies, both included, has height 11 or less (turning it needs the same room).
//  2. When column 3, row 12 holds a piece after a turn has settled, the game is lost.
//  3. Pieces in row 13 never vanish (as under today's rules); a pair passes through it, but a
//     field played by the real rules holds nothing there.

#include <cassert>

#include "field/field.h"
#include "field/pair.h"

inline constexpr int EntryColumn = 3;
inline constexpr int HiddenRow = FieldRows;  // row 13: passed through, never rested in
inline constexpr int BlockingHeight = 12;    // a column this high cannot be entered
inline constexpr int LossRow = 12;           // a piece here in the entry column loses

// The highest row a piece of a field played by the real rules rests in: below the hidden row,
// and in the entry column below the loss cell. Callers that walk a column's neighbours ask it of
// the walls too (columns 0 and 7), which answer as any column but the entry one.
constexpr int realRulesHighest(int column) {
  return column == EntryColumn ? LossRow - 1 : HiddenRow - 1;
}

// A run of columns first..last; empty when last < first.
struct ColumnSpan {
  int first = 1;
  int last = 0;
  bool contains(int column) const { return column >= first && column <= last; }
  bool operator==(const ColumnSpan&) const = default;
};

// The columns a pair can be moved to from column 3, given heights[c - 1] of column c.
template <typename Heights>
ColumnSpan reachableColumns(const Heights& heights) {
  const auto open = [&](int column) { return heights[column - 1] < BlockingHeight; };
  if (!open(EntryColumn)) return {};
  ColumnSpan span{EntryColumn, EntryColumn};
  while (span.first > 1 && open(span.first - 1)) --span.first;
  while (span.last < FieldColumns && open(span.last + 1)) ++span.last;
  return span;
}

// The columns a pair can be moved to on the field (rule 1).
ColumnSpan reachableColumns(const Field& field);

// True when the pair can be moved to the placement on the field under rule 1.
bool placementReachable(const Field& field, PairPlacement placement);

// True when column 3, row 12 holds a piece (rule 2: after a settled turn, the game is lost).
bool gameIsLost(const Field& field);

// True when the hidden row and the loss cell (column 3, row 12) are empty: the real rules can
// hold the field.
bool realRuleCellsEmpty(const Field& field);
