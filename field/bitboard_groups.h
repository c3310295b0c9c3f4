#pragma once
// The group rules on a Bitboard, bit-parallel: the same answers as the tests of groups.h on the
// same field (rows 1-12 count, row 13 never counts or connects, ojama groups like a colour).

#include "field/bitboard.h"

// The cells of `within` connected to the cells of `seed` that lie in it.
//
// Each round grows the group by one step in all four directions at once and keeps what lies in
// `within`; it ends when a round adds nothing. Growing from the seed S in a mask of R:
//   R R . .      S . . .      S S . .      S S . .
//   . R R .  ->  . . . .  ->  . . . .  ->  . S S .   (then no change: done)
inline Lanes floodFill(Lanes seed, Lanes within) {
  Lanes group = seed & within;
  for (;;) {
    const Lanes grown = (group | group.rowsUp<1>() | group.rowsDown<1>() | group.columnLeft() |
                         group.columnRight()) &
                        within;
    if (grown == group) return group;
    group = grown;
  }
}

// The cells of `within` that a path of at most three steps through `within` links to the cells
// of `seed` that lie in it: floodFill cut after three rounds, with no test for the end. From one
// cell it holds the whole group when the group has at most four cells, and four or more cells
// exactly when the group has; it also holds the whole group a new piece makes with neighbouring
// groups of at most three pieces each (every piece of those is within two steps of the piece
// the new one touches).
inline Lanes withinThreeSteps(Lanes seed, Lanes within) {
  Lanes group = seed & within;
  for (int round = 0; round < 3; ++round) {
    group = (group | group.rowsUp<1>() | group.rowsDown<1>() | group.columnLeft() |
             group.columnRight()) &
            within;
  }
  return group;
}

// Some pieces of every group of four or more pieces of one code within rows 1-12, and no piece
// of a smaller group: growing the marks within their code gives exactly the big groups.
//
// A group has four or more pieces exactly when it has a piece with three or more neighbours of
// its code, or two neighbouring pieces that each have two or more: with at most two neighbours
// each, a group of four or more is a path or a ring, whose inner pieces touch each other, and
// two touching pieces with another neighbour each are four different pieces (the grid has no
// triangles). Since the codes never share a cell, one mask per direction serves all codes:
//   pieces   neighbours          two or more   three or more   touching "two or more"
//   R R R    1 2 1  (a row of 3)   . X .          . . .          none: no group of four
//   R R R R  1 2 2 1               . X X .        . . . .        the middle two: group of four
//   . R .    . 1 .
//   R R R    1 3 1  (a T)          . X .          . X .          -: group of four
inline Lanes groupOfFourMarks(const std::array<Lanes, CodeSlots>& codes) {
  const Lanes counted = countedRows();
  Lanes sameAbove;  // pieces whose upper neighbour holds the same code
  Lanes sameRight;  // pieces whose right neighbour holds the same code
  for (const Lanes& code : codes) {
    const Lanes pieces = code & counted;
    sameAbove |= pieces & pieces.rowsDown<1>();
    sameRight |= pieces & pieces.columnLeft();
  }
  const Lanes sameBelow = sameAbove.rowsUp<1>();
  const Lanes sameLeft = sameRight.columnRight();
  const Lanes bothVertical = sameAbove & sameBelow;
  const Lanes anyVertical = sameAbove | sameBelow;
  const Lanes bothHorizontal = sameLeft & sameRight;
  const Lanes anyHorizontal = sameLeft | sameRight;
  const Lanes twoOrMore = bothVertical | bothHorizontal | (anyVertical & anyHorizontal);
  const Lanes threeOrMore = (bothVertical & anyHorizontal) | (bothHorizontal & anyVertical);
  const Lanes touchingPairs = (twoOrMore & sameAbove & twoOrMore.rowsDown<1>()) |
                              (twoOrMore & sameRight & twoOrMore.columnLeft());
  return threeOrMore | touchingPairs;
}

// True when the masks hold a group of four or more pieces of one code within rows 1-12.
inline bool anyGroupOfFour(const std::array<Lanes, CodeSlots>& codes) {
  return !groupOfFourMarks(codes).isZero();
}

// The slot of the piece at (column, row) inside the field, or -1 when the cell is empty.
int slotAt(const Bitboard& board, int column, int row);

// True when some group within rows 1-12 has four or more pieces (as hasGroupOfFour(Field)).
bool hasGroupOfFour(const Bitboard& board);

// As insertionRejected(Field, ...) on a settled field: the group at (column, startRow), a
// position inside the field, has 5 or more pieces, or another group has 4 or more.
bool insertionRejected(const Bitboard& board, int column, int startRow);

// As groupIsExposed(Field, ...) with a cleared grid: some cell of the area of the code at
// (column, row), a position inside the field, has an empty cell two rows higher in the field.
bool groupIsExposed(const Bitboard& board, int column, int row);
