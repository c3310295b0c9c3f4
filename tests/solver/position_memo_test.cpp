// The memo of the positions searched: it grows with the positions remembered, finds each again
// with its count, and a new search forgets them but keeps its room.

#include "solver/position_memo.h"

#include <gtest/gtest.h>

namespace {

// A board of its own for each number: its bits spread over the four colours.
Bitboard boardNumber(std::uint32_t number) {
  Bitboard board;
  for (int slot = 0; slot < 4; ++slot) {
    const auto word = static_cast<std::uint16_t>((number >> (8 * slot)) & 0xFFu);
    LaneWords words{};
    words[slot] = word;  // one column per colour, so that the colours never share a cell
    board.codes[slot] = lanesOf(words);
  }
  return board;
}

TEST(PositionMemo, GrowsWithThePositionsRememberedAndFindsThemAgain) {
  PositionMemo memo;
  memo.start();
  const std::size_t first = memo.capacity();
  EXPECT_LE(first, 1024u) << "a search that remembers nothing keeps a small table";
  constexpr std::uint32_t Positions = 20000;
  for (std::uint32_t i = 0; i < Positions; ++i) {
    const PositionMemo::Lookup position = memo.lookUp(boardNumber(i));
    ASSERT_FALSE(position.found) << i;
    memo.remember(position, 3 * i + 1);
  }
  EXPECT_GE(memo.capacity(), Positions);
  for (std::uint32_t i = 0; i < Positions; ++i) {
    const PositionMemo::Lookup position = memo.lookUp(boardNumber(i));
    ASSERT_TRUE(position.found) << i;
    ASSERT_EQ(position.count, 3 * i + 1) << i;
  }
  // Remembered again, a position keeps one entry with the new count.
  memo.remember(memo.lookUp(boardNumber(7)), 5);
  EXPECT_EQ(memo.lookUp(boardNumber(7)).count, 5);

  const std::size_t grown = memo.capacity();
  memo.start();
  EXPECT_EQ(memo.capacity(), grown);
  for (std::uint32_t i = 0; i < Positions; i += 97) {
    ASSERT_FALSE(memo.lookUp(boardNumber(i)).found) << i;
  }
}

}  // namespace
