/*
 * Checks PairSequence, which keeps up to four pairs inline and moves them to the heap from the
 * fifth, against std::vector as the model. expectHolds compares every way of reading a sequence
 * (size, empty, forward and reverse iteration, indexing, front and back) with an expected vector.
 * sizeCases lists sizes on both sides of the inline limit with the storage each must use, and most
 * tests loop over it, often putting every size as assignment target under every size as source.
 * Construction from a range or a count, push_back, copies, moves, assignment and equality are each
 * checked across both storage kinds.
 */
#include "puzzlegen/pair_sequence.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "puzzlegen/puzzle.h"

namespace {

using Placements = PairSequence<PairPlacement>;

// `count` distinct placements: column k % 6 + 1, rotation k / 6 (so no two are equal).
std::vector<PairPlacement> distinctPlacements(std::size_t count) {
  // The column cycles 1 to 6 and the rotation counts completed cycles, so each k gives a distinct
  // pair: k = 7 gives {2, 1}, k = 63 gives {4, 10}; only distinctness matters here.
  std::vector<PairPlacement> values;
  for (std::size_t k = 0; k < count; ++k)
    values.push_back({static_cast<std::int32_t>(k % 6 + 1), static_cast<std::int32_t>(k / 6)});
  return values;
}

void expectHolds(const Placements& sequence, const std::vector<PairPlacement>& expected) {
  ASSERT_EQ(sequence.size(), expected.size());
  EXPECT_EQ(sequence.empty(), expected.empty());
  EXPECT_EQ(std::vector<PairPlacement>(sequence.begin(), sequence.end()), expected);
  // Reverse iterators are checked against the expected list reversed.
  EXPECT_EQ(std::vector<PairPlacement>(sequence.rbegin(), sequence.rend()),
            std::vector<PairPlacement>(expected.rbegin(), expected.rend()));
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(sequence[k], expected[k]) << k;
  // front and back are only read when the expected list has an element.
  if (!expected.empty()) {
    EXPECT_EQ(sequence.front(), expected.front());
    EXPECT_EQ(sequence.back(), expected.back());
  }
}

// Sizes around the inline capacity of four, and the most turns the engine takes.
struct SizeCase {
  std::size_t size;
  bool inlineStorage;
};

// The flag is the expected isInline(): true for sizes up to four, false from five on.
const SizeCase sizeCases[] = {{0, true}, {1, true},  {2, true},  {3, true},
                              {4, true}, {5, false}, {8, false}, {64, false}};

TEST(PairSequence, HoldsARangeInlineUpToFourPairsAndOnTheHeapBeyond) {
  for (const SizeCase& size : sizeCases) {
    SCOPED_TRACE(size.size);
    const std::vector<PairPlacement> values = distinctPlacements(size.size);
    const Placements sequence(values.begin(), values.end());
    expectHolds(sequence, values);
    EXPECT_EQ(sequence.isInline(), size.inlineStorage);
  }
}

TEST(PairSequence, GrowsByPushBackAndLeavesTheInlineStorageAtTheFifthPair) {
  const std::vector<PairPlacement> values = distinctPlacements(64);
  Placements sequence;
  for (std::size_t k = 0; k < values.size(); ++k) {
    sequence.push_back(values[k]);
    SCOPED_TRACE(k + 1);
    // The whole prefix is checked after every push, so the move to the heap at the fifth push must
    // carry the four inline pairs over intact.
    expectHolds(sequence, std::vector<PairPlacement>(values.begin(), values.begin() + k + 1));
    EXPECT_EQ(sequence.isInline(), k + 1 <= 4);
  }
}

TEST(PairSequence, PushBackOfItsOwnElementWhileGrowing) {
  Placements sequence{{1, 0}, {2, 1}, {3, 2}, {4, 3}};
  // The sequence is full inline, so this push grows it while its argument refers into the storage
  // being left; the copy of {1, 0} must still arrive.
  sequence.push_back(sequence.front());
  expectHolds(sequence, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {1, 0}});
}

TEST(PairSequence, CountConstructorGivesDefaultPairs) {
  for (const SizeCase& size : sizeCases) {
    SCOPED_TRACE(size.size);
    // A count of n must give n value-initialised placements, as std::vector<PairPlacement>(n)
    // does.
    expectHolds(Placements(size.size), std::vector<PairPlacement>(size.size));
  }
}

TEST(PairSequence, CopiesAreEqualAndIndependent) {
  for (const SizeCase& size : sizeCases) {
    SCOPED_TRACE(size.size);
    const std::vector<PairPlacement> values = distinctPlacements(size.size);
    Placements original(values.begin(), values.end());
    Placements copy(original);
    EXPECT_EQ(copy, original);
    // Pushing onto the copy and then checking the original shows the two share no storage.
    copy.push_back({6, 3});
    expectHolds(original, values);

    // Assigned over sequences of every size, inline and heap.
    for (const SizeCase& before : sizeCases) {
      const std::vector<PairPlacement> old = distinctPlacements(before.size);
      Placements target(old.begin(), old.end());
      target = original;
      expectHolds(target, values);
      EXPECT_EQ(target, original) << "over " << before.size;
    }
  }
}

TEST(PairSequence, MovesTakeTheElementsAndLeaveTheSourceEmpty) {
  for (const SizeCase& size : sizeCases) {
    SCOPED_TRACE(size.size);
    const std::vector<PairPlacement> values = distinctPlacements(size.size);
    Placements source(values.begin(), values.end());
    Placements moved(std::move(source));
    expectHolds(moved, values);
    EXPECT_TRUE(source.empty());
    // Even after 64 pairs on the heap were taken, the source must be empty and back in inline
    // storage.
    EXPECT_TRUE(source.isInline());

    for (const SizeCase& before : sizeCases) {
      const std::vector<PairPlacement> old = distinctPlacements(before.size);
      Placements target(old.begin(), old.end());
      // The move takes from a copy, so `moved` stays whole for the next target size.
      Placements again(moved);
      target = std::move(again);
      expectHolds(target, values);
      EXPECT_TRUE(again.empty());
    }
    // The emptied source is usable again.
    source.push_back({2, 1});
    expectHolds(source, {{2, 1}});
  }
}

TEST(PairSequence, EqualityComparesSizeAndEveryElement) {
  struct EqualityCase {
    const char* name;
    Placements a;
    Placements b;
    bool equal;
  };
  const std::vector<PairPlacement> five = distinctPlacements(5);
  std::vector<PairPlacement> fiveChangedLast = five;
  // Only the fifth pair changes, from {5, 0} to {5, 3}, and it is the one kept past the inline
  // four.
  fiveChangedLast.back().rotation = 3;
  const EqualityCase cases[] = {
      {"BothEmpty", {}, {}, true},
      {"EmptyAndOne", {}, {{1, 0}}, false},
      {"SameOne", {{3, 1}}, {{3, 1}}, true},
      {"OtherColumn", {{3, 1}}, {{4, 1}}, false},
      {"OtherRotation", {{3, 1}}, {{3, 2}}, false},
      {"PrefixOfTheOther", {{1, 0}, {2, 0}}, {{1, 0}, {2, 0}, {3, 0}}, false},
      {"SameOrderMatters", {{1, 0}, {2, 0}}, {{2, 0}, {1, 0}}, false},
      {"SameFiveOnTheHeap", {five.begin(), five.end()}, {five.begin(), five.end()}, true},
      {"FiveDifferInTheLast",
       {five.begin(), five.end()},
       {fiveChangedLast.begin(), fiveChangedLast.end()},
       false},
  };
  for (const EqualityCase& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
    // Both orders are checked, so equality must be symmetric.
    EXPECT_EQ(c.b == c.a, c.equal) << c.name;
  }
}

TEST(PairSequence, EqualityDoesNotDependOnWhereTheElementsAreKept) {
  // Four pairs on the heap: grown to eight, then assigned four.
  Placements grown(8);
  const std::vector<PairPlacement> four = distinctPlacements(4);
  // Grown to eight on the heap, the sequence keeps its heap storage after four are assigned, as
  // the next check expects.
  grown.assign(four.begin(), four.end());
  const Placements inlineFour(four.begin(), four.end());
  EXPECT_FALSE(grown.isInline());
  EXPECT_TRUE(inlineFour.isInline());
  // A heap sequence of four and an inline one of four compare equal, so equality looks at
  // elements, not at where they are kept.
  EXPECT_EQ(grown, inlineFour);
}

TEST(PairSequence, PuzzlesOfUpToFourPairsKeepTheirPairsInline) {
  for (const SizeCase& size : sizeCases) {
    Puzzle puzzle;
    for (std::size_t k = 0; k < size.size; ++k) {
      puzzle.placements.push_back({1, 0});
      puzzle.colors.push_back({Red, Green});
    }
    // A Puzzle's placements and colors follow the same inline limit of four when grown by
    // push_back.
    EXPECT_EQ(puzzle.placements.isInline(), size.inlineStorage) << size.size;
    EXPECT_EQ(puzzle.colors.isInline(), size.inlineStorage) << size.size;
    const Puzzle copy = puzzle;
    EXPECT_EQ(copy, puzzle) << size.size;
  }
}

}  // namespace
