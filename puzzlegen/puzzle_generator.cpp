#include "puzzlegen/puzzle_generator.h"

#include <cstddef>
#include <numeric>
#include <utility>

#include "puzzlegen/pair_sequences.h"
#include "puzzlegen/real_rule_puzzles.h"
#include "random/draw_batch.h"
#include "random/shuffle.h"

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

// flipPair when the draw of the raw word is odd, for a pair as the extraction writes it
// (rotation 0 or 1), without a branch on the draw, which is odd half the time at random:
//   odd draw, rotation 0:  column c, rotation 2, colours swapped
//   odd draw, rotation 1:  column c + 1, rotation 3, colours swapped
void flipPairIf(PairPlacement& placement, PairColors& colors, std::uint32_t word) {
  const auto odd = static_cast<std::int32_t>(DrawBatch::valueOf(word) & 1);
  placement.column += odd & placement.rotation;
  placement.rotation += 2 * odd;
  const CellCode differ = (colors.color1 ^ colors.color2) & -odd;
  colors.color1 ^= differ;
  colors.color2 ^= differ;
}

// Shuffles the puzzles in place and orients their pairs, one draw per pair.
void shuffleAndOrient(RandomSource& random, std::vector<Puzzle>& puzzles) {
  if (!puzzles.empty()) randomShuffle(random, puzzles);
  for (Puzzle& puzzle : puzzles) {
    for (std::size_t j = 0; j < puzzle.placements.size(); ++j) {
      if (random.draw15() % 2 != 0) flipPair(puzzle.placements[j], puzzle.colors[j]);
    }
  }
}

// Fills `order` with the order randomShuffle puts a list of `count` elements into, with the
// same draws: entry p is the element that ends up at position p. Draws one 15-bit value per
// attempt, enough for up to 32768 elements; randomShuffle itself does longer lists.
void shuffledOrder(RandomSource& random, std::size_t count, std::vector<std::uint32_t>& order) {
  order.resize(count);
  std::iota(order.begin(), order.end(), 0u);
  if (count < 2 || count > 32768) {
    randomShuffle(random, order);  // a list of one draws nothing
    return;
  }
  DrawBatch draws(random.generator(), count);
  for (std::uint32_t i = 2; i <= count; ++i) {
    // randomIndex(i), with one draw per attempt and the same redraw rule.
    const std::uint64_t keptBelow = keptQuotientsBelow(32767, i);
    std::uint32_t j;
    for (;;) {
      const auto value = static_cast<std::uint32_t>(DrawBatch::valueOf(*draws.take(1)) & 0x7FFF);
      if (value / i < keptBelow) {
        j = value % i;
        break;
      }
    }
    std::swap(order[i - 1], order[j]);
  }
}

// The number of puzzles made; with realRules on, only those whose stored answer the real rules
// allow are kept first, in their order. Runs after every draw of the generation.
std::int32_t puzzlesKept(PuzzleGenerator& generator) {
  if (generator.realRules) keepRealRulePuzzles(generator.puzzles);
  return static_cast<std::int32_t>(generator.puzzles.size());
}

}  // namespace

std::int32_t generatePuzzles(PuzzleGenerator& generator, RandomSource& random) {
  // The path arrays hold MaxTurnCount pairs; any other count makes no puzzle.
  const int turnCount = generator.turnCount;
  if (turnCount < 1 || turnCount > MaxTurnCount) {
    generator.puzzles.clear();
    return 0;
  }
  // The sequences and the order are kept in the generator, so a reused one allocates nothing.
  std::vector<LiftedPair>& sequences = generator.sequences;
  sequences.clear();
  if (!findPairSequences(generator.sourceField, turnCount, sequences))
    return generatePuzzlesPlain(generator, random);
  const auto length = static_cast<std::size_t>(turnCount);
  const std::size_t count = sequences.size() / length;
  if (count == 0) {
    generator.puzzles.clear();
    return 0;
  }

  // The puzzles are built once, in their shuffled order: the shuffle runs on their numbers,
  // then the orientation draws follow, one per pair in list order, as for the built list.
  std::vector<std::uint32_t>& order = generator.order;
  shuffledOrder(random, count, order);
  const Field& field = generator.sourceField;
  std::vector<Puzzle>& puzzles = generator.puzzles;
  if (puzzles.size() > count) puzzles.resize(count);
  const std::size_t kept = puzzles.size();
  puzzles.reserve(count);
  DrawBatch draws(random.generator(), count * length);
  // Each puzzle's pairs are written here first and then copied in whole: a copy of an inline
  // sequence is a fixed-size one.
  PairSequence<PairPlacement> placements(length);
  PairSequence<PairColors> colors(length);
  PairPlacement* const placementOut = placements.data();
  PairColors* const colorOut = colors.data();
  for (std::size_t position = 0; position < count; ++position) {
    const LiftedPair* sequence = sequences.data() + order[position] * length;
    // The sequences are read in shuffled order: the next one is fetched ahead.
    if (position + 1 < count) __builtin_prefetch(sequences.data() + order[position + 1] * length);
    const std::uint32_t* words = draws.take(length);
    for (std::size_t j = 0; j < length; ++j) {
      PairPlacement placement;
      PairColors pairColors;
      describePair(field, sequence[j], placement, pairColors);
      flipPairIf(placement, pairColors, words[j]);
      placementOut[j] = placement;
      colorOut[j] = pairColors;
    }
    // Puzzles left from an earlier run are assigned over, not destroyed first, so that each
    // one's memory is gone through once.
    Puzzle* puzzle;
    if (position < kept) {
      puzzle = &puzzles[position];
      puzzle->placements = placements;
      puzzle->field = field;
      puzzle->colors = colors;
    } else {
      puzzle = &puzzles.emplace_back(Puzzle{placements, field, colors});
    }
    for (std::size_t j = 0; j < length; ++j) {
      puzzle->field.cells[sequence[j].firstCell] = Empty;
      puzzle->field.cells[sequence[j].secondCell] = Empty;
    }
  }
  return puzzlesKept(generator);
}

std::int32_t generatePuzzlesPlain(PuzzleGenerator& generator, RandomSource& random) {
  generator.puzzles.clear();
  if (generator.turnCount < 1 || generator.turnCount > MaxTurnCount) return 0;
  extractPairsPlain(generator, generator.sourceField, 0, generator.turnCount);
  shuffleAndOrient(random, generator.puzzles);
  return puzzlesKept(generator);
}
