// The pair sequences of a settled field, by column heights: lifting a piece lowers its column's
// height and the piece is named by its cell of the field as given. Only the complete sequences
// are stored, into room made up front.

#include "puzzlegen/pair_sequences.h"

#include <algorithm>
#include <cstdint>

#include "field/bitboard_groups.h"
#include "puzzlegen/pair_placements.h"
#include "puzzlegen/puzzle_generator.h"  // MaxTurnCount

namespace {

using Heights = std::array<std::uint8_t, FieldColumns>;  // entry c - 1: the height of column c

// The cells a placement lifts, as rows of its two columns.
struct LiftedRows {
  int first = 0;
  int second = 0;
};

// Lowers the heights by the placement's two pieces; false when a column runs out of pieces.
bool liftPair(Heights& heights, int index, LiftedRows& rows) {
  const int firstLane = placementColumns[index] - 1;
  const int secondLane = firstLane + placementHorizontal[index];
  if (heights[firstLane] == 0) return false;
  rows.first = heights[firstLane]--;
  if (heights[secondLane] == 0) return false;
  rows.second = heights[secondLane]--;
  return true;
}

// How many sequences of `levels` more pairs can be lifted from these heights.
std::size_t countSequences(const Heights& heights, int levels) {
  std::size_t count = 0;
  if (levels == 1) {
    for (int lane = 0; lane < FieldColumns; ++lane) count += heights[lane] >= 2 ? 1 : 0;
    for (int lane = 0; lane + 1 < FieldColumns; ++lane)
      count += heights[lane] >= 1 && heights[lane + 1] >= 1 ? 1 : 0;
    return count;
  }
  for (int index = 0; index < PlacementCount; ++index) {
    Heights lifted = heights;
    LiftedRows rows;
    if (liftPair(lifted, index, rows)) count += countSequences(lifted, levels - 1);
  }
  return count;
}

// Above this many pairs, the sequences are not counted before they are stored.
constexpr int MaxCountedLevels = 4;

// The first pair's placements, each tried first: the heights it leaves, the rows it lifts, and
// whether it is allowed (not when a group of four is left).
struct FirstLevel {
  std::array<Heights, PlacementCount> liftedHeights{};
  std::array<LiftedRows, PlacementCount> liftedRows{};
  std::array<bool, PlacementCount> allowed{};
};

FirstLevel firstLevel(const Field& field, const Bitboard& board, const Heights& fieldHeights) {
  FirstLevel level;
  for (int index = 0; index < PlacementCount; ++index) {
    level.liftedHeights[index] = fieldHeights;
    if (!liftPair(level.liftedHeights[index], index, level.liftedRows[index])) continue;
    const int column = placementColumns[index];
    const int secondColumn = column + placementHorizontal[index];
    const LiftedRows& rows = level.liftedRows[index];
    std::array<Lanes, CodeSlots> left = board.codes;
    Lanes& firstCode = left[codeSlot(field.cellAt(column, rows.first))];
    firstCode = firstCode.without(cellBit(column, rows.first));
    Lanes& secondCode = left[codeSlot(field.cellAt(secondColumn, rows.second))];
    secondCode = secondCode.without(cellBit(secondColumn, rows.second));
    level.allowed[index] = !anyGroupOfFour(left);
  }
  return level;
}

Heights heightsOf(const Field& field) {
  Heights heights;
  for (int column = 1; column <= FieldColumns; ++column)
    heights[column - 1] = static_cast<std::uint8_t>(columnHeight(field, column));
  return heights;
}

// The pair a placement lifts, as a LiftedPair.
LiftedPair liftedPair(int index, const LiftedRows& rows) {
  const int lane = placementColumns[index] - 1;
  const int secondLane = lane + placementHorizontal[index];
  return {static_cast<std::uint8_t>(index),
          static_cast<std::uint8_t>(lane * FieldRows + rows.first - 1),
          static_cast<std::uint8_t>(secondLane * FieldRows + rows.second - 1)};
}

// Appends every sequence below this level, depth first.
void findLevel(const Heights& heights, int depth, int turnCount, LiftedPair* path,
               std::vector<LiftedPair>& sequences) {
  for (int index = 0; index < PlacementCount; ++index) {
    Heights lifted = heights;
    LiftedRows rows;
    if (!liftPair(lifted, index, rows)) continue;
    path[depth] = liftedPair(index, rows);
    if (depth + 1 < turnCount) {
      findLevel(lifted, depth + 1, turnCount, path, sequences);
    } else {
      sequences.insert(sequences.end(), path, path + turnCount);
    }
  }
}

}  // namespace

bool findPairSequences(const Field& field, int turnCount, std::vector<LiftedPair>& sequences) {
  Bitboard board;
  if (turnCount < 1 || turnCount > MaxTurnCount || !isSettled(field) || !toBitboard(field, board))
    return false;
  const FirstLevel level = firstLevel(field, board, heightsOf(field));
  if (turnCount <= MaxCountedLevels) {
    std::size_t count = 0;
    for (int index = 0; index < PlacementCount; ++index) {
      if (level.allowed[index])
        count += turnCount == 1 ? 1 : countSequences(level.liftedHeights[index], turnCount - 1);
    }
    sequences.reserve(sequences.size() + count * static_cast<std::size_t>(turnCount));
  }
  std::array<LiftedPair, MaxTurnCount> path{};
  for (int index = 0; index < PlacementCount; ++index) {
    if (!level.allowed[index]) continue;
    path[0] = liftedPair(index, level.liftedRows[index]);
    if (turnCount > 1) {
      findLevel(level.liftedHeights[index], 1, turnCount, path.data(), sequences);
    } else {
      sequences.push_back(path[0]);
    }
  }
  return true;
}
