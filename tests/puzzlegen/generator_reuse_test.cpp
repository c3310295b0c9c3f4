// The app keeps one PuzzleGenerator and generates again and again into the same list. A reused
// generator must give exactly what a fresh one gives for the same seed, whatever the list held
// before: more or fewer puzzles, pairs kept inline or on the heap, or nothing.

#include <gtest/gtest.h>

#include <vector>

#include "field/field_text.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "tests/support/field_picture.h"
#include "tests/support/sample_fields.h"

namespace {

struct GenerationRun {
  const char* name;
  Field field;
  int turns;
  unsigned seed;
  bool makesPuzzles;
};

TEST(GeneratorReuse, EachRunMatchesAFreshGenerator) {
  const Field fivePairs = picture({"GR....", "RG.B..", "GRYBYB"});
  const GenerationRun runs[] = {
      {"FullFieldFourPairs", fullField(), 4, 1, true},
      {"FewerPuzzles", picture({"....B.", "..GBY.", "RYGRYB"}), 2, 2, true},
      {"FivePairsOnTheHeap", fivePairs, 5, 3, true},
      {"InlineOverHeap", picture({"....B.", "..GBY.", "RYGRYB"}), 3, 4, true},
      {"MorePuzzles", fullField(), 3, 5, true},
      {"NoPair", picture({"..B..."}), 2, 6, false},
      {"FivePairsIntoAnEmptiedList", fivePairs, 5, 7, true},
      {"FloatingFieldBuiltInPlace", picture({"R.....", "......", "G.B..."}), 1, 8, true},
      {"TurnCountOutsideThePath", fullField(), 0, 9, false},
      {"FullFieldAgain", fullField(), 4, 10, true},
  };
  PuzzleGenerator reused;
  for (const GenerationRun& run : runs) {
    SCOPED_TRACE(testing::Message() << run.name << ", " << fieldText(run.field));
    PuzzleGenerator fresh;
    fresh.sourceField = run.field;
    fresh.turnCount = run.turns;
    RandomSource freshRandom(run.seed);
    const std::int32_t freshCount = generatePuzzles(fresh, freshRandom);
    const int freshNextDraw = freshRandom.draw15();
    EXPECT_EQ(freshCount > 0, run.makesPuzzles);

    reused.sourceField = run.field;
    reused.turnCount = run.turns;
    RandomSource reusedRandom(run.seed);
    EXPECT_EQ(generatePuzzles(reused, reusedRandom), freshCount);
    EXPECT_EQ(reusedRandom.draw15(), freshNextDraw);
    ASSERT_EQ(reused.puzzles.size(), fresh.puzzles.size());
    for (std::size_t i = 0; i < fresh.puzzles.size(); ++i)
      ASSERT_EQ(reused.puzzles[i], fresh.puzzles[i]) << "puzzle " << i;
  }
}

}  // namespace
