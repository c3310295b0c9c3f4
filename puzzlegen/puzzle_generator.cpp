#include "puzzlegen/puzzle_generator.h"

#include <cstddef>
#include <utility>

#include "chaingen/random_source.h"
#include "chaingen/shuffle.h"

namespace {

// Names the pair's other piece first; the pair keeps its two cells.
void flipPair(PairPlacement& placement, PairColors& colors) {
  std::swap(colors.color1, colors.color2);
  if (placement.rotation == 0) {
    placement.rotation = 2;
  } else {
    placement.rotation = 3;
    placement.column += 1;
  }
}

}  // namespace

std::int32_t generatePuzzles(PuzzleGenerator& generator) {
  generator.puzzles.clear();
  // The path arrays hold MaxTurnCount pairs; any other count makes no puzzle.
  if (generator.turnCount < 1 || generator.turnCount > MaxTurnCount) return 0;
  extractPairs(generator, generator.sourceField, 0, generator.turnCount);
  if (!generator.puzzles.empty()) randomShuffle(generator.puzzles);
  for (Puzzle& puzzle : generator.puzzles) {
    for (std::size_t j = 0; j < puzzle.placements.size(); ++j) {
      if (randomDraw15() % 2 != 0) flipPair(puzzle.placements[j], puzzle.colors[j]);
    }
  }
  return static_cast<std::int32_t>(generator.puzzles.size());
}
