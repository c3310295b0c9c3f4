#include "puzzlegen/puzzle_generator.h"

#include <cstddef>
#include <utility>

#include "chaingen/random_source.h"
#include "chaingen/shuffle.h"
#include "field/groups.h"

namespace {

// The 11 placements in the order they are tried: six vertical, then five horizontal.
constexpr std::array<int, 11> placementColumns = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
constexpr std::array<int, 11> placementHorizontal = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};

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

void extractPairs(PuzzleGenerator& generator, const Field& field, int depth, int turnCount) {
  for (std::size_t index = 0; index < placementColumns.size(); ++index) {
    const int column = placementColumns[index];
    const int horizontal = placementHorizontal[index];
    Field lifted = field;
    const CellCode first = takeTop(lifted, column);
    const CellCode second = takeTop(lifted, column + horizontal);
    if (first == Wall || second == Wall) continue;
    if (depth == 0 && hasGroupOfFour(lifted)) continue;
    generator.placementPath[depth] = {column, horizontal};
    generator.colorPath[depth] = {first, second};
    if (depth + 1 < turnCount) {
      extractPairs(generator, lifted, depth + 1, turnCount);
      continue;
    }
    generator.puzzles.push_back(
        {std::vector<PairPlacement>(generator.placementPath.begin(),
                                    generator.placementPath.begin() + turnCount),
         lifted,
         std::vector<PairColors>(generator.colorPath.begin(),
                                 generator.colorPath.begin() + turnCount)});
  }
}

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
