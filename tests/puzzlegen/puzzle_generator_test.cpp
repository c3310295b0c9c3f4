/*
 * Tests the two stages of puzzle generation: extractPairsPlain, which lists puzzles in search
 * order with each pair's placement, colours and the field left after lifting, and generatePuzzles,
 * which reads sourceField and turnCount from a PuzzleGenerator, shuffles and may flip the pairs
 * with draws from a RandomSource, and returns the puzzle count. The helpers extracted and
 * generated run each stage on a fresh generator. generated can hand back its random source, so a
 * test counts the numbers drawn by comparing the next draw with a LibcRandom replay of the same
 * seed. The last tests replay puzzles onto their fields to check that they rebuild the chain field
 * and fire its chain.
 */
#include "puzzlegen/puzzle_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "chaingen/chain_search.h"
#include "field/groups.h"
#include "field/pair_landing.h"
#include "random/random_source.h"
#include "rules/vanishing.h"
#include "tests/support/field_picture.h"

namespace {

// Four reds stacked in column 1, and the same four lying across columns 1 to 4 of the bottom row.
const Field fourRedsStanding = picture({"R.....", "R.....", "R.....", "R....."});
const Field fourRedsLying = picture({"RRRR.."});

// The puzzles as the search finds them, before the shuffle and the orientations.
std::vector<Puzzle> extracted(const Field& field, int turns) {
  PuzzleGenerator generator;
  extractPairsPlain(generator, field, 0, turns);
  return generator.puzzles;
}

// The puzzles generated from a source seeded with `seed`, which is left for the caller to read
// on from when it is given.
std::vector<Puzzle> generated(unsigned seed, const Field& field, int turns,
                              RandomSource* afterwards = nullptr) {
  PuzzleGenerator generator;
  generator.sourceField = field;
  generator.turnCount = turns;
  RandomSource random(seed);
  const std::int32_t count = generatePuzzles(generator, random);
  // The returned count must always equal the length of the list left in the generator.
  EXPECT_EQ(count, static_cast<std::int32_t>(generator.puzzles.size()));
  // The source is copied after generation, so the caller reads on from the exact next draw.
  if (afterwards != nullptr) *afterwards = random;
  return generator.puzzles;
}

TEST(ExtractPairs, FieldsWithoutAPairGiveNoPuzzle) {
  for (int turns = 1; turns <= 4; ++turns) {
    // Neither an empty field nor a single piece gives a puzzle at any of one to four turns.
    EXPECT_TRUE(extracted(Field{}, turns).empty());
    EXPECT_TRUE(extracted(picture({"..B..."}), turns).empty());
  }
}

TEST(ExtractPairs, FourStandingRedsGiveOneVerticalPair) {
  const std::vector<Puzzle> puzzles = extracted(fourRedsStanding, 1);
  ASSERT_EQ(puzzles.size(), 1u);
  EXPECT_EQ(puzzles[0].placements, (PairSequence<PairPlacement>{{1, 0}}));
  EXPECT_EQ(puzzles[0].colors, (PairSequence<PairColors>{{Red, Red}}));
  // The vertical pair in column 1 takes the top two reds, leaving two standing.
  EXPECT_TRUE(sameField(picture({"R.....", "R....."}), puzzles[0].field));
}

TEST(ExtractPairs, FourLyingRedsGiveThreeHorizontalPairsInPlacementOrder) {
  const std::vector<Puzzle> puzzles = extracted(fourRedsLying, 1);
  ASSERT_EQ(puzzles.size(), 3u);
  const int columns[] = {1, 2, 3};
  // Horizontal pair k covers columns k and k + 1: at column 1 it takes the first two reds and
  // leaves "..RR..".
  const char* fields[] = {"..RR..", "R..R..", "RR...."};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(puzzles[k].placements, (PairSequence<PairPlacement>{{columns[k], 1}}));
    EXPECT_EQ(puzzles[k].colors, (PairSequence<PairColors>{{Red, Red}}));
    EXPECT_TRUE(sameField(picture({fields[k]}), puzzles[k].field)) << k;
  }
}

TEST(ExtractPairs, TwoTurnsOffFourLyingRedsInBothOrders) {
  const std::vector<Puzzle> puzzles = extracted(fourRedsLying, 2);
  ASSERT_EQ(puzzles.size(), 2u);
  // The same two pairs are listed in both lifting orders as separate puzzles, and both leave an
  // empty field.
  EXPECT_EQ(puzzles[0].placements, (PairSequence<PairPlacement>{{1, 1}, {3, 1}}));
  EXPECT_EQ(puzzles[1].placements, (PairSequence<PairPlacement>{{3, 1}, {1, 1}}));
  for (const Puzzle& puzzle : puzzles) {
    EXPECT_EQ(puzzle.colors, (PairSequence<PairColors>{{Red, Red}, {Red, Red}}));
    EXPECT_EQ(puzzle.field, Field{});
  }
}

TEST(ExtractPairs, AGroupLeftAfterTheLastPairRefusesEveryPlacement) {
  // Eight reds: lifting any one pair still leaves four or more.
  EXPECT_TRUE(extracted(picture({"RRRR..", "RRRR.."}), 1).empty());
}

// Heights 1 1 2 2 3 1: vertical pairs only where a column holds two pieces, horizontal ones
// on every two neighbouring columns (the one in column 6 only as the second), each taking the
// tops, vertical first.
TEST(ExtractPairs, PairsTakeTheTopsOfUnevenColumnsVerticalFirst) {
  // Column 4 holds R under B, so its vertical pair reads {Blue, Red}, upper piece first; the
  // horizontal {1, 1} reads column 1's top then column 2's, {Red, Yellow}.
  const std::vector<Puzzle> puzzles = extracted(picture({"....B.", "..GBY.", "RYGRYB"}), 1);
  struct Expected {
    PairPlacement placement;
    PairColors colors;
  };
  const Expected expected[] = {
      {{3, 0}, {Green, Green}}, {{4, 0}, {Blue, Red}},     {{5, 0}, {Blue, Yellow}},
      {{1, 1}, {Red, Yellow}},  {{2, 1}, {Yellow, Green}}, {{3, 1}, {Green, Blue}},
      {{4, 1}, {Blue, Blue}},   {{5, 1}, {Blue, Blue}},
  };
  ASSERT_EQ(puzzles.size(), std::size(expected));
  for (std::size_t k = 0; k < puzzles.size(); ++k) {
    EXPECT_EQ(puzzles[k].placements, (PairSequence<PairPlacement>{expected[k].placement})) << k;
    EXPECT_EQ(puzzles[k].colors, (PairSequence<PairColors>{expected[k].colors})) << k;
  }
}

TEST(GeneratePuzzles, NothingToLiftDrawsNoRandomNumber) {
  RandomSource afterwards;
  EXPECT_TRUE(generated(4, Field{}, 3, &afterwards).empty());
  LibcRandom fresh(4);
  // The next draw equals the first number of a fresh LibcRandom(4) masked to 15 bits, so
  // generation drew nothing.
  EXPECT_EQ(afterwards.draw15(), fresh.next() & 0x7FFF);
}

TEST(GeneratePuzzles, OnePuzzleDrawsOneNumberPerPairAndFlipsOnOddDraws) {
  // Four standing reds with one pair lifted: one puzzle, one draw.
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    RandomSource afterwards;
    const std::vector<Puzzle> puzzles = generated(seed, fourRedsStanding, 1, &afterwards);
    LibcRandom replay(seed);
    // An odd first draw means the one pair was flipped, rotation 0 becoming 2 on the same column.
    const bool flipped = (replay.next() & 0x7FFF) % 2 != 0;
    ASSERT_EQ(puzzles.size(), 1u);
    EXPECT_EQ(puzzles[0].placements[0], (PairPlacement{1, flipped ? 2 : 0})) << seed;
    // The next draw must be the replay's second number, so exactly one draw was used.
    EXPECT_EQ(afterwards.draw15(), replay.next() & 0x7FFF) << "exactly one draw";
  }
}

TEST(GeneratePuzzles, FlippedPairsNameTheOtherPieceFirstOnTheSameCells) {
  // Two different colours side by side and stacked, so a flip shows in the colours.
  const Field source = picture({"B.....", "YG....", "RGGGR."});
  int flips = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::vector<Puzzle> shuffled = generated(seed, source, 1);
    const std::vector<Puzzle> plain = extracted(source, 1);
    ASSERT_EQ(shuffled.size(), plain.size());
    for (const Puzzle& puzzle : shuffled) {
      // Each generated puzzle is matched to its plain one by the field left after lifting, which
      // the shuffle and flips do not change.
      const auto original = std::find_if(plain.begin(), plain.end(),
                                         [&](const Puzzle& p) { return p.field == puzzle.field; });
      ASSERT_NE(original, plain.end());
      const PairPlacement was = original->placements[0];
      const PairPlacement now = puzzle.placements[0];
      const PairColors wasColors = original->colors[0];
      if (now == was) {
        EXPECT_EQ(puzzle.colors[0], wasColors);
        continue;
      }
      ++flips;
      EXPECT_EQ(puzzle.colors[0], (PairColors{wasColors.color2, wasColors.color1}));
      const PairPlacement flipped =
          was.rotation == 0 ? PairPlacement{was.column, 2} : PairPlacement{was.column + 1, 3};
      EXPECT_EQ(now, flipped);
    }
  }
  // At least one of the 20 seeds must flip a pair, or the flip branch above went unchecked.
  EXPECT_GT(flips, 0);
}

// Played from the last pair to the first onto its start field, every puzzle pops nothing until
// its last pair and then fires the whole chain of the chain field it came from.
TEST(GeneratePuzzles, EveryPuzzleReplaysIntoItsChain) {
  ChainFieldGenerator chains;
  std::ostringstream console;
  chains.console = &console;
  chains.chainCount = 4;
  chains.stepColors = {Red, Green, Blue, Yellow};
  RandomSource random(17);
  generateChainFields(chains, random);
  // Five chain fields of four chains each are tested at one to three turns.
  ASSERT_GE(chains.results.size(), 5u);
  for (int turns = 1; turns <= 3; ++turns) {
    for (size_t f = 0; f < 5; ++f) {
      const Field& chainField = chains.results[f];
      const std::vector<Puzzle> puzzles = generated(30 + turns, chainField, turns);
      ASSERT_FALSE(puzzles.empty()) << fieldText(chainField);
      for (const Puzzle& puzzle : puzzles) {
        ASSERT_EQ(puzzle.placements.size(), static_cast<size_t>(turns));
        Field board = puzzle.field;
        // Pairs are stored in lifting order, so they are dropped from the last to the first.
        for (int k = turns - 1; k >= 0; --k) {
          const PairPlacement placement = puzzle.placements[k];
          EXPECT_GE(placement.column, 1);
          EXPECT_LE(placement.column, 6);
          // Rotation 3 in column 1 or rotation 1 in column 6 would put the second piece outside
          // the six columns.
          EXPECT_FALSE(placement.rotation == 3 && placement.column == 1);
          EXPECT_FALSE(placement.rotation == 1 && placement.column == 6);
          ASSERT_TRUE(dropPair(board, placement, puzzle.colors[k]));
          if (k > 0) {
            // Nothing may pop before the last pair; the full chain must start only once every pair
            // is down.
            EXPECT_FALSE(hasGroupOfFour(board)) << "popped before the last pair";
          }
        }
        // The replay must rebuild the chain field exactly and fire its whole chain of four.
        ASSERT_TRUE(sameField(chainField, board));
        EXPECT_EQ(chainLength(board), 4);
      }
    }
  }
}

TEST(GeneratePuzzles, SameFieldSameCollectionUpToOrderAndOrientation) {
  const Field source = picture({"Y.....", "YB....", "RBG...", "RRGGBY"});
  // Sorted field texts compare the puzzles as a collection, ignoring the order the shuffle gives
  // and the orientations flips change.
  auto canonical = [](std::vector<Puzzle> puzzles) {
    std::vector<std::string> keys;
    for (Puzzle& puzzle : puzzles) keys.push_back(fieldText(puzzle.field));
    std::sort(keys.begin(), keys.end());
    return keys;
  };
  EXPECT_EQ(canonical(generated(1, source, 2)), canonical(generated(2, source, 2)));
  // The same seed must give identical lists, order and orientation included.
  EXPECT_EQ(generated(5, source, 2), generated(5, source, 2));
}

TEST(GeneratePuzzles, TurnCountsOutsideThePathMakeNoPuzzle) {
  // Zero, negative and over-long turn counts all give an empty list.
  for (const int turns : {0, -1, 65}) EXPECT_TRUE(generated(1, fourRedsStanding, turns).empty());
}

}  // namespace
