#pragma once
// A chain field and its one-pair puzzle where the two ways of treating ojama part: by the game's
// rule the four reds fire one step; the square of ojama touches no vanishing piece, so it stays,
// and so do the greens on it. (Were ojama grouped like a colour, the square would vanish with the
// reds and the four greens would fire a second step.)

#include "puzzlegen/puzzle.h"
#include "tests/support/field_picture.h"

inline Field ojamaChainField() {
  return picture({
      "GG....",
      "OOG.RR",
      "OOG.RR",
  });
}

// The chain field with its red pair in column 6 lifted.
inline Puzzle ojamaPuzzle() {
  Puzzle puzzle;
  puzzle.field = picture({
      "GG....",
      "OOG.R.",
      "OOG.R.",
  });
  puzzle.placements = {{6, 0}};
  puzzle.colors = {{Red, Red}};
  return puzzle;
}
