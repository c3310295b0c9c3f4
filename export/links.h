#pragma once
// The two links that hand the system's results to the outside simulator pages.

#include <string>

#include "export/link_hosts.h"
#include "field/field.h"
#include "puzzlegen/puzzle.h"

// The puzzle simulator's character for two side-by-side cells (left, right).
char fieldPairChar(CellCode left, CellCode right);

// The two characters of one pair, first colour then second.
std::string pairCode(CellCode color1, CellCode color2);

// The puzzle page's address (puzzlePageAddress), then the body.
std::string prefixPuzzleLink(const std::string& body);

// The chain length a puzzle link's closing digit asks for: every piece, the field's and the
// pairs', in groups of four.
int closingDigitGoal(const Field& field, int pairCount);

// The body of a puzzle link (the text after '?'): field code, "_", the pairs in play order,
// "__u0" and the closing digit.
std::string puzzleLinkBody(const Puzzle& puzzle);

// The whole puzzle simulator link of the puzzle.
std::string buildPuzzleLink(const Puzzle& puzzle);

// The whole chain simulator link of the field: one digit per cell, top row first.
std::string buildChainLink(const Field& field);
