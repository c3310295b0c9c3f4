#include "solver/last_pair.h"

#include <array>
#include <bit>
#include <cstdint>

#include "field/bitboard_groups.h"
#include "rules/board_chain.h"
#include "rules/real_rules.h"
#include "solver/drop_masks.h"
#include "solver/landing_marks.h"
#include "solver/pair_pieces.h"

namespace {

// Which pieces of the pair vanish, when known beforehand: bit i for pieces[i].
inline constexpr unsigned FiringUnknown = ~0u;

// The cells the pieces joined that vanish: their groups of four or more within rows 1-12.
// With `firing` known, only those pieces' groups are grown, and not counted.
Lanes groupsJoined(const Bitboard& dropped, const std::array<PairPiece, 2>& pieces,
                   unsigned firing) {
  const Lanes counted = countedRows();
  Lanes gone;
  for (int i = 0; i < 2; ++i) {
    const PairPiece& piece = pieces[i];
    if (piece.row >= FieldRows || ((firing >> i) & 1u) == 0) continue;
    const Lanes cell = cellBit(piece.column, piece.row);
    if (!(gone & cell).isZero()) continue;
    const Lanes group = floodFill(cell, (dropped.codes[piece.slot] | cell) & counted);
    if (firing != FiringUnknown || cellCount(group) >= 4) gone |= group;
  }
  return gone;
}

// The chain that goes on once the last pair's first step took its cells, `rest` being what
// the position alone does after that: counted up to one past the goal; `left` gets the board the
// chain leaves when it is as long as the goal. A piece of the pair that did not vanish (`stayed`,
// or null) was on top of its column and stays on top through the chain; as long as it joins no
// group, the chain is the one the rest of the position fires alone, shared by the drops that
// take the same cells.
int chainAfterFirstStep(FirstVanishBoards& firstVanish, const FirstVanishBoards::Chain& rest,
                        const PairPiece* stayed, int goal, Bitboard& left) {
  // Board i is what the chain leaves after 1 + i steps; up to the first board on which the
  // piece that stayed joins a group, the chain is the rest's.
  int joinsAt = rest.boardCount;
  if (stayed != nullptr) {
    const auto& joining = firstVanish.joiningColumns(rest, stayed->slot);
    const unsigned column = 1u << (stayed->column - 1);
    for (int i = 0; i < rest.boardCount; ++i) {
      if ((joining[i] & column) != 0) {
        joinsAt = i;
        break;
      }
    }
  }
  if (joinsAt == rest.boardCount) {
    const int length = 1 + rest.steps;
    if (length == goal) {
      left = rest.boards[rest.boardCount - 1];
      if (stayed != nullptr) putOnTop(left, stayed->column, stayed->slot);
    }
    return length;
  }
  const int fired = 1 + joinsAt;  // the steps before the piece that stayed joins in
  if (fired >= goal) return goal + 1;
  left = rest.boards[joinsAt];
  putOnTop(left, stayed->column, stayed->slot);
  // On the board where the rest's chain ended, the piece's group is all that vanishes; and as
  // the board holds no group of four, the groups it joins have three pieces at most.
  Lanes next;
  if (joinsAt + 1 == rest.boardCount) {
    const Lanes cell = cellBit(stayed->column, left.heights[stayed->column - 1]);
    const Lanes group = withinThreeSteps(cell, left.codes[stayed->slot] & countedRows());
    next = group | ojamaBeside(left, group);
  } else {
    next = vanishingCells(left);
  }
  return fired + fireBoardChainFrom(left, next, goal - fired);
}

// The chain the last pair fires on `dropped`, the position with the pair on it (or without it
// when `firing` is known: the pieces' groups are then of one colour each and do not meet),
// known to make something vanish, counted up to one past the goal; `left` gets the board the
// chain leaves when it is as long as the goal. Its first step is the groups the new pieces
// joined, which spares a search of the board.
int chainOfLastPair(const Bitboard& dropped, const std::array<PairPiece, 2>& pieces,
                    unsigned firing, FirstVanishBoards& firstVanish, int goal, Bitboard& left) {
  const Lanes gone = groupsJoined(dropped, pieces, firing);
  if (gone.isZero()) return 0;
  const Lanes pairCells =
      cellBit(pieces[0].column, pieces[0].row) | cellBit(pieces[1].column, pieces[1].row);
  const FirstVanishBoards::Chain& rest =
      firstVanish.after((gone | ojamaBeside(dropped, gone)).without(pairCells));
  const PairPiece* stayed = nullptr;  // at most one: a piece of the pair is in the first step
  for (const PairPiece& piece : pieces) {
    if ((gone & cellBit(piece.column, piece.row)).isZero()) stayed = &piece;
  }
  return chainAfterFirstStep(firstVanish, rest, stayed, goal, left);
}

// For the last pair of two colours on one position: the chain that follows each spot where a
// single piece of the pair vanishes, found once and shared by the drops that put a piece there.
// A spot is a colour of the pair (0 or 1), a column and a lift (0 on top of the column, 1 a
// row higher, the upper piece of an upright pair).
class FiringSpots {
 public:
  static constexpr int Count = 2 * FieldColumns * 2;

  FiringSpots(const Bitboard& position, const std::array<int, 2>& slots,
              FirstVanishBoards& firstVanish)
      : position_(position), slots_(slots), firstVanish_(firstVanish) {}

  // The chain of the position once the piece of colour `color` (0 or 1) dropped into `column`
  // (0-5) at `lift` vanished with the group it joins (and its ojama).
  const FirstVanishBoards::Chain& after(int color, int column, int lift) {
    const int spot = (color * FieldColumns + column) * 2 + lift;
    if ((known_ >> spot) & 1u) return *chains_[spot];
    const PairPiece piece{column + 1, position_.heights[column] + 1 + lift, slots_[color]};
    const Lanes cell = cellBit(piece.column, piece.row);
    // The position has no group of four: the groups the piece joins have three pieces at most.
    const Lanes group =
        withinThreeSteps(cell, (position_.codes[piece.slot] | cell) & countedRows());
    const FirstVanishBoards::Chain& chain =
        firstVanish_.after((group | ojamaBeside(position_, group)).without(cell));
    if (firstVanish_.keeps(chain)) {
      chains_[spot] = &chain;
      known_ |= 1u << spot;
    }
    return chain;
  }

 private:
  const Bitboard& position_;
  std::array<int, 2> slots_;
  FirstVanishBoards& firstVanish_;
  std::uint32_t known_ = 0;
  std::array<const FirstVanishBoards::Chain*, Count> chains_;
};

// The answers among the drops of the last pair when it has two colours and the position holds
// no group of four. Most drops make nothing vanish; which do shows in the landing marks of the
// two colours, column by column, so only those are tried, in the order of the placements.
//   rotation 0: colour 2 below, colour 1 above      rotation 1: colour 1, colour 2 to its right
//   rotation 2: colour 1 below, colour 2 above      rotation 3: colour 1, colour 2 to its left
std::int64_t countLastPairOfTwoColours(AnswerSearch& s, const Bitboard& board, int depth) {
  const auto [slot1, slot2] = s.slots[depth];
  std::array<LaneWords, 2> fires = s.parentFires;
  for (int i = 0; i < 2; ++i) {
    const int slot = s.slots[depth][i];
    bool added = s.riderCount == 0;
    for (int r = 0; r < s.riderCount; ++r) added = added || s.riders[r].slot == slot;
    if (added) fires[i] = landingMarks(board.codes[slot]).fires;
  }
  const Lanes landing = landingCells(board);
  const FiringColumns color1 = firingColumns(landing, fires[0]);
  const FiringColumns color2 = firingColumns(landing, fires[1]);
  const std::uint32_t drops =
      twoColourDrops(columnRoom(board, landing, s.realRules), color1, color2).firing;
  if (drops == 0) return 0;

  s.firstVanish.startAt(board, s.goal - 1, s.riders.data(), s.riderCount);
  FiringSpots spots(board, s.slots[depth], s.firstVanish);
  const std::array<int, 2> slots = {slot1, slot2};
  const std::array<FiringColumns, 2> colors = {color1, color2};
  std::int64_t total = 0;
  for (std::uint32_t toTry = drops; toTry != 0; toTry &= toTry - 1) {
    const int drop = std::countr_zero(toTry);
    const int column = drop / 4;
    const int rotation = drop % 4;
    // Which piece vanishes at once: its colour, column and lift; and the column of the other.
    int color = 0;
    int firedColumn = column;
    int lift = 0;
    int stayedColumn = column;
    bool both = false;
    if (rotation == 0 || rotation == 2) {
      const int below = rotation == 2 ? 0 : 1;
      const bool lowerFires = ((colors[below].top >> column) & 1u) != 0;
      both = lowerFires && ((colors[1 - below].lifted >> column) & 1u) != 0;
      color = lowerFires ? below : 1 - below;
      lift = lowerFires ? 0 : 1;
    } else {
      const int other = rotation == 1 ? column + 1 : column - 1;
      const bool firstFires = ((colors[0].top >> column) & 1u) != 0;
      both = firstFires && ((colors[1].top >> other) & 1u) != 0;
      color = firstFires ? 0 : 1;
      firedColumn = firstFires ? column : other;
      stayedColumn = firstFires ? other : column;
    }
    const PairPlacement placement{column + 1, rotation};
    s.path[depth] = placement;
    Bitboard left;
    if (both) {  // their groups are of one colour each and do not meet
      std::array<PairPiece, 2> pieces;
      landOnBoard(board, placement, slot1, slot2, pieces);
      if (chainOfLastPair(board, pieces, 3, s.firstVanish, s.goal, left) != s.goal) continue;
    } else {
      const FirstVanishBoards::Chain& rest = spots.after(color, firedColumn, lift);
      // Most drops end here: the piece that stayed joins nothing early enough, and the rest's
      // chain alone is not as long as the goal.
      const auto& joining = s.firstVanish.joiningColumns(rest, slots[1 - color]);
      const unsigned stayedBit = 1u << stayedColumn;
      int joinsAt = 0;
      while (joinsAt < rest.boardCount && (joining[joinsAt] & stayedBit) == 0) ++joinsAt;
      if (joinsAt == rest.boardCount ? 1 + rest.steps != s.goal : 1 + joinsAt >= s.goal) continue;
      const PairPiece stayed{stayedColumn + 1, board.heights[stayedColumn] + 1, slots[1 - color]};
      if (chainAfterFirstStep(s.firstVanish, rest, &stayed, s.goal, left) != s.goal) continue;
    }
    if (s.realRules && lossCellFilled(left)) continue;
    total += answerFound(s);
  }
  return total;
}

// The answers among the drops of the last pair when both its pieces have one colour and the
// position holds no group of four. Upright and side by side are all there is (the other two
// rotations land alike); which drops make something vanish shows in the landing marks, as in
// the test of each drop, column by column: a piece joins three or more, or the two pieces side
// by side join two or more, or both touch pieces of the colour. Two pieces apart that both
// touch may still fall short; the chain tells.
std::int64_t countLastPairOfOneColour(AnswerSearch& s, const Bitboard& board, int depth) {
  const int slot = s.slots[depth][0];
  const LandingMarks marks = landingMarks(board.codes[slot]);
  const Lanes landing = landingCells(board);
  const FiringColumns fires = firingColumns(landing, marks.fires);
  const FiringColumns pairFires = firingColumns(landing, marks.pairFires);
  const FiringColumns touches = firingColumns(landing, marks.touches);
  const ColumnRoom room = columnRoom(board, landing, s.realRules);
  const unsigned reach = room.reach;
  const unsigned twice = room.twice;
  const unsigned side = room.single & reach;
  // The columns where two more pieces land within rows 1-12, and those as high as the column to
  // their right (their landing cells in one row).
  const unsigned countsTwice = (landing.rowsUp<1>() & countedRows()).nonEmptyLanes();
  const unsigned level = (landing & landing.columnLeft()).nonEmptyLanes();
  const unsigned bothCount = twice & twice >> 1;  // side by side, both land in rows 1-12
  // Per rotation, the columns of the first piece where the drop is legal and may fire.
  const std::array<unsigned, 2> firing = {
      (fires.top | fires.lifted |
       ((pairFires.top | pairFires.lifted | (touches.top & touches.lifted)) & countsTwice)) &
          twice & reach,
      (fires.top | fires.top >> 1 |
       (bothCount &
        ((level & (pairFires.top | pairFires.top >> 1)) | (touches.top & touches.top >> 1)))) &
          side & side >> 1 & AllButLast};
  if ((firing[0] | firing[1]) == 0) return 0;

  s.firstVanish.startAt(board, s.goal - 1, s.riders.data(), s.riderCount);
  std::int64_t total = 0;
  for (int column = 0; column < FieldColumns; ++column) {
    for (int rotation = 0; rotation < 2; ++rotation) {
      if (((firing[rotation] >> column) & 1u) == 0) continue;
      const PairPlacement placement{column + 1, rotation};
      std::array<PairPiece, 2> pieces;
      landOnBoard(board, placement, slot, slot, pieces);
      s.path[depth] = placement;
      Bitboard next = board;
      putPieces(next, pieces);
      Bitboard left;
      if (chainOfLastPair(next, pieces, FiringUnknown, s.firstVanish, s.goal, left) != s.goal) {
        continue;
      }
      if (s.realRules && lossCellFilled(left)) continue;
      total += answerFound(s);
    }
  }
  return total;
}

}  // namespace

std::int64_t countLastPair(AnswerSearch& s, const Bitboard& board, int depth) {
  return s.slots[depth][0] != s.slots[depth][1] ? countLastPairOfTwoColours(s, board, depth)
                                                : countLastPairOfOneColour(s, board, depth);
}

void startLastPairParent(AnswerSearch& s, const Bitboard& parent, int depth) {
  s.firstVanish.startAtParent(parent, s.goal - 1);
  for (int i = 0; i < 2; ++i)
    s.parentFires[i] = landingMarks(parent.codes[s.slots[depth][i]]).fires;
}

void setLastPairRiders(AnswerSearch& s, const std::array<PairPiece, 2>& pieces) {
  for (int i = 0; i < 2; ++i) s.riders[i] = {pieces[i].column, pieces[i].row, pieces[i].slot};
  s.riderCount = 2;
}
