// The SSE2 lanes against the portable ones: every operation, on random values, gives the same
// words. The bit-parallel field code is written once on these operations.

#include "field/lanes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Fills each of the eight words with the low 16 bits of one mt19937 draw; the cast drops the upper
// bits, so any 16-bit pattern can occur in any lane.
LaneWords randomWords(std::mt19937& random) {
  LaneWords words{};
  for (std::uint16_t& word : words) word = static_cast<std::uint16_t>(random());
  return words;
}

TEST(PortableLanes, ShiftsStayWithinTheirLanesAndColumnsMoveWhole) {
  const PortableLanes lanes = PortableLanes::fromWords({0x8001, 0x1000, 0, 0, 0, 0, 0, 0xFFFF});
  // rowsUp<1> shifts each word left by one inside its own lane, so the top bit falls off: 0x8001
  // becomes 0x0002 and 0xFFFF becomes 0xFFFE, with nothing carried into the next word.
  EXPECT_EQ(lanes.rowsUp<1>().words(), (LaneWords{0x0002, 0x2000, 0, 0, 0, 0, 0, 0xFFFE}));
  // rowsDown<2> shifts right by two inside each lane: 0x8001 becomes 0x2000 (the low bit is lost),
  // 0x1000 becomes 0x0400 and 0xFFFF becomes 0x3FFF.
  EXPECT_EQ(lanes.rowsDown<2>().words(), (LaneWords{0x2000, 0x0400, 0, 0, 0, 0, 0, 0x3FFF}));
  // columnRight moves whole words one lane up: lane 0 becomes empty and the 0xFFFF in lane 7 drops
  // off the end; columnLeft moves them the other way and drops lane 0's 0x8001.
  EXPECT_EQ(lanes.columnRight().words(), (LaneWords{0, 0x8001, 0x1000, 0, 0, 0, 0, 0}));
  EXPECT_EQ(lanes.columnLeft().words(), (LaneWords{0x1000, 0, 0, 0, 0, 0, 0xFFFF, 0}));
  const PortableLanes factors = PortableLanes::fromWords({2, 16, 1, 1, 1, 1, 1, 4});
  // Lanes multiply pairwise and keep the low 16 bits: 0x8001*2 = 0x10002 gives 0x0002, 0x1000*16 =
  // 0x10000 gives 0, and 0xFFFF*4 = 0x3FFFC gives 0xFFFC.
  EXPECT_EQ(lanes.timesLanes(factors).words(), (LaneWords{0x0002, 0x0000, 0, 0, 0, 0, 0, 0xFFFC}));
  // 2 bits in 0x8001, 1 in 0x1000 and 16 in 0xFFFF.
  EXPECT_EQ(lanes.bitCount(), 19);
  // One bit per lane, bit i set when word i is not zero: lanes 0, 1 and 7 here.
  EXPECT_EQ(lanes.nonEmptyLanes(), 0b10000011u);
  EXPECT_EQ(PortableLanes().nonEmptyLanes(), 0u);
}

#if defined(__SSE2__)

TEST(SseLanes, AgreeWithPortableLanesOnEveryOperation) {
  // A fixed seed, so a failing trial comes back the same on every run.
  std::mt19937 random(20240611);
  for (int trial = 0; trial < 2000; ++trial) {
    const LaneWords a = randomWords(random);
    const LaneWords b = randomWords(random);
    const SseLanes sa = SseLanes::fromWords(a);
    const SseLanes sb = SseLanes::fromWords(b);
    const PortableLanes pa = PortableLanes::fromWords(a);
    const PortableLanes pb = PortableLanes::fromWords(b);
    // The round trip through fromWords and words() must hold first, or the comparisons below would
    // prove nothing.
    ASSERT_EQ(sa.words(), a);
    ASSERT_EQ(pa.words(), a);
    EXPECT_EQ((sa & sb).words(), (pa & pb).words());
    EXPECT_EQ((sa | sb).words(), (pa | pb).words());
    EXPECT_EQ(sa.without(sb).words(), pa.without(pb).words());
    EXPECT_EQ(sa.rowsUp<1>().words(), pa.rowsUp<1>().words());
    EXPECT_EQ(sa.rowsDown<1>().words(), pa.rowsDown<1>().words());
    EXPECT_EQ(sa.rowsDown<2>().words(), pa.rowsDown<2>().words());
    EXPECT_EQ(sa.columnRight().words(), pa.columnRight().words());
    EXPECT_EQ(sa.columnLeft().words(), pa.columnLeft().words());
    EXPECT_EQ(sa.timesLanes(sb).words(), pa.timesLanes(pb).words());
    EXPECT_EQ(sa.bitCount(), pa.bitCount());
    EXPECT_EQ(sa == sb, pa == pb);
    EXPECT_TRUE(sa == SseLanes::fromWords(a));
    EXPECT_EQ((sa & sb).isZero(), (pa & pb).isZero());
    LaneWords sparse = a;  // some lanes emptied, so that both answers occur in every lane
    for (std::uint16_t& word : sparse) word = random() % 2 == 0 ? 0 : word;
    EXPECT_EQ(SseLanes::fromWords(sparse).nonEmptyLanes(),
              PortableLanes::fromWords(sparse).nonEmptyLanes());
  }
  EXPECT_TRUE(SseLanes().isZero());
  // Only the top bit of the last lane is set, so isZero must look at all eight words.
  EXPECT_FALSE(SseLanes::fromWords({0, 0, 0, 0, 0, 0, 0, 0x8000}).isZero());
}

#endif

}  // namespace
