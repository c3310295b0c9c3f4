#include "solver/landing_marks.h"

namespace {

Lanes either(Lanes a, Lanes b) {
  return (a | b).without(a & b);
}

Lanes around(Lanes cells) {
  return cells.rowsUp<1>() | cells.rowsDown<1>() | cells.columnLeft() | cells.columnRight();
}

}  // namespace

// A piece joins every group it touches; no cell touches two pieces of one group of two (the
// grid has no triangles), so with groups of at most three:
//   it joins three or more pieces  when it touches a group of three, or a group of two and
//                                  another piece, or three pieces;
//   it joins two or more pieces    when it touches a group of two or three, or two pieces.
// Each direction is the pieces moved one step the other way: a cell of `fromBelow` has a piece
// below it (rows 3 to 1, columns 1 to 3):
//   mine      fromBelow = mine.rowsUp<1>()   fromLeft = mine.columnRight()
//   . . .     x . .                          . . .
//   x . .     x x .                          . x .
//   x x .     . . .                          . x x
// The neighbour counts are added bit-sliced, two directions at a time:
//   below + above = vOne + 2 vTwo,  left + right = hOne + 2 hTwo.
LandingMarks landingMarks(Lanes pieces) {
  const Lanes counted = countedRows();
  const Lanes mine = pieces & counted;
  const Lanes fromBelow = mine.rowsUp<1>();
  const Lanes fromAbove = mine.rowsDown<1>();
  const Lanes fromLeft = mine.columnRight();
  const Lanes fromRight = mine.columnLeft();
  const Lanes vOne = either(fromBelow, fromAbove);
  const Lanes vTwo = fromBelow & fromAbove;
  const Lanes hOne = either(fromLeft, fromRight);
  const Lanes hTwo = fromLeft & fromRight;
  const Lanes oneOrMore = vOne | vTwo | hOne | hTwo;
  const Lanes twoOrMore = vTwo | hTwo | (vOne & hOne);
  const Lanes threeOrMore = (vTwo & (hOne | hTwo)) | (hTwo & vOne);

  const Lanes middles = mine & twoOrMore;  // the middle piece of each group of three
  const Lanes threes = middles | (mine & around(middles));
  const Lanes twos = (mine & oneOrMore).without(threes);
  const Lanes nearThree = around(threes);
  const Lanes nearTwo = around(twos);
  return {((nearThree | (twoOrMore & nearTwo) | threeOrMore) & counted).words(),
          ((nearThree | nearTwo | twoOrMore) & counted).words(), (oneOrMore & counted).words()};
}
