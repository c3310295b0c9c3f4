// The pair extraction on Field values, cell by cell: the reference the faster one is checked
// against, and the extraction for fields that it does not take.

#include "field/groups.h"
#include "puzzlegen/pair_placements.h"
#include "puzzlegen/puzzle_generator.h"

void extractPairsPlain(PuzzleGenerator& generator, const Field& field, int depth, int turnCount) {
  for (int index = 0; index < PlacementCount; ++index) {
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
      extractPairsPlain(generator, lifted, depth + 1, turnCount);
      continue;
    }
    generator.puzzles.push_back(
        {PairSequence<PairPlacement>(generator.placementPath.begin(),
                                     generator.placementPath.begin() + turnCount),
         lifted,
         PairSequence<PairColors>(generator.colorPath.begin(),
                                  generator.colorPath.begin() + turnCount)});
  }
}
