#pragma once
// What the commands write: where it goes, and the lines more than one command writes.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

#include "field/pair.h"
#include "puzzlegen/puzzle.h"

// Where a command writes: its results (shown only when it succeeds) and its console lines.
struct Output {
  std::ostream& results;
  std::ostream& console;
};

// One output line of the puzzles command: start field, pairs and placements in play order, and
// the puzzle link body.
std::string puzzleLine(const Puzzle& puzzle);

// The field a designed puzzle's line ends with: "extra" and its number of extra pieces.
std::string extraPiecesText(int extraPieces);

// Placements as the result lines write them: column:rotation each, separated by commas; "-"
// for none.
std::string placementsText(std::span<const PairPlacement> placements);

// The reason a puzzle generation gave nothing, for the console.
std::string noPuzzleReason(std::int32_t turns);
