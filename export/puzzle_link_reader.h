#pragma once
// Reading a puzzle link back: the field, the pairs in play order and the chain length its
// closing digit asks for, as buildPuzzleLink and puzzleLinkBody write them.

#include <string>
#include <string_view>
#include <vector>

#include "field/field.h"
#include "field/pair.h"

// What a puzzle link holds, or why the text is not one.
struct PuzzleLinkContents {
  Field field;                    // ojama are written as empty cells, so none come back
  std::vector<PairColors> pairs;  // in play order: the first pair dropped first
  int goal = 0;                   // the closing digit: the chain length the puzzle asks for
  std::string error;              // empty when the text is a puzzle link
};

// Reads a whole puzzle link (everything up to its first '?' is passed over) or its body alone.
// Refuses what buildPuzzleLink never writes: a cell or pair code of no colours, pairs cut short,
// more than 39 pairs, a closing digit below 1 or past the pieces of field and pairs in groups of
// four, a space or line break inside, two links at once.
// The one reader of puzzle links: the command line's --link and the editor's paste alike.
PuzzleLinkContents readPuzzleLink(std::string_view link);
