#include "solver/last_pair.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "field/bitboard_groups.h"
#include "rules/board_chain.h"
#include "rules/real_rules.h"
#include "solver/drop_masks.h"
#include "solver/landing_marks.h"
#include "solver/pair_pieces.h"

namespace {

// Which pieces of the pair vanish in the first step, when known beforehand: bit i for pieces[i].
inline constexpr unsigned FiringUnknown = ~0u;
inline constexpr unsigned BothPiecesFire = 0b11;

// The cells a piece at `cell` and the pieces `mine` of its colour (rows 1-12) make a group with,
// on a board that holds no group of four: the groups the piece joins have three pieces at most,
// so three steps from the piece reach all of them.
Lanes groupOfNewPiece(Lanes cell, Lanes mine) {
  return withinThreeSteps(cell, (mine | cell) & countedRows());
}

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
    if (firing != FiringUnknown || cellCount(group) >= VanishingGroup) gone |= group;
  }
  return gone;
}

// The cells of the position the first step takes: the groups the pair's pieces joined, less
// those pieces, and the ojama beside the groups.
Lanes takenFromPosition(const Bitboard& position, Lanes groups, Lanes pairCells) {
  return (groups | ojamaBeside(position, groups)).without(pairCells);
}

// Board i of the rest's chain is what the chain leaves after 1 + i steps. The first board on
// which a piece of the colour slot that stayed on top of `column` (1-6) joins a group of four,
// or the rest's boardCount when it joins none.
int boardWhereStayedJoins(FirstVanishBoards& firstVanish, const FirstVanishBoards::Chain& rest,
                          int slot, int column) {
  const FirstVanishBoards::JoiningEntries& joining = firstVanish.joiningColumns(rest, slot);
  const unsigned columnBit = 1u << (column - 1);
  int board = 0;
  while (board < rest.boardCount && (joining[board] & columnBit) == 0) ++board;
  return board;
}

// False when the chain of a drop cannot be as long as the goal: the piece that stayed joins
// nothing and the rest's chain is not, with the first step, as long; or it joins in only once
// the goal's steps are fired.
bool mayReachGoal(const FirstVanishBoards::Chain& rest, int joinsAt, int goal) {
  return joinsAt == rest.boardCount ? 1 + rest.steps == goal : 1 + joinsAt < goal;
}

// The chain that goes on once the last pair's first step took its cells, `rest` being what
// the position alone does after that, and `joinsAt` where the piece that stayed (`stayed`, or
// null when both vanished) joins in (boardWhereStayedJoins): counted up to one past the goal;
// `left` gets the board the chain leaves when it is as long as the goal. The piece that stayed
// was on top of its column and stays on top through the chain; until it joins a group, the
// chain is the one the rest of the position fires alone, shared by the drops that take the same
// cells.
int chainAfterFirstStep(const FirstVanishBoards::Chain& rest, const PairPiece* stayed, int joinsAt,
                        int goal, Bitboard& left) {
  assert(joinsAt >= 0 && joinsAt <= rest.boardCount);
  assert(stayed != nullptr || joinsAt == rest.boardCount);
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
    const Lanes group = groupOfNewPiece(cell, left.codes[stayed->slot]);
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
      firstVanish.after(takenFromPosition(dropped, gone, pairCells));
  const PairPiece* stayed = nullptr;  // at most one: a piece of the pair is in the first step
  for (const PairPiece& piece : pieces) {
    if ((gone & cellBit(piece.column, piece.row)).isZero()) stayed = &piece;
  }
  const int joinsAt = stayed != nullptr
                          ? boardWhereStayedJoins(firstVanish, rest, stayed->slot, stayed->column)
                          : rest.boardCount;
  return chainAfterFirstStep(rest, stayed, joinsAt, goal, left);
}

// For the last pair of two colours on one position: the chain that follows each spot where a
// single piece of the pair vanishes, found once and shared by the drops that put a piece there.
// A spot is a colour of the pair (0 or 1), a column (0-5) and a lift (0 on top of the column, 1
// a row higher, the upper piece of an upright pair); its bit in `known_`:
//   bit   23 22  21 20  ...  13 12   11 10  ...   1  0
//         colour 1, col 5..0         colour 0, col 5..0      (two bits each: lift 1, lift 0)
class FiringSpots {
 public:
  static constexpr int Lifts = 2;
  static constexpr int Count = 2 * FieldColumns * Lifts;
  static_assert(Count <= 32, "known_ holds a bit per spot");

  FiringSpots(const Bitboard& position, const std::array<int, 2>& slots,
              FirstVanishBoards& firstVanish)
      : position_(position), slots_(slots), firstVanish_(firstVanish) {}

  // The chain of the position once the piece of colour `color` (0 or 1) dropped into `column`
  // (0-5) at `lift` vanished with the group it joins (and its ojama).
  const FirstVanishBoards::Chain& after(int color, int column, int lift) {
    assert(color >= 0 && color < 2 && column >= 0 && column < FieldColumns && lift >= 0 &&
           lift < Lifts);
    const int spot = (color * FieldColumns + column) * Lifts + lift;
    if ((known_ >> spot) & 1u) return *chains_[spot];
    const PairPiece piece{column + 1, position_.heights[column] + 1 + lift, slots_[color]};
    const Lanes cell = cellBit(piece.column, piece.row);
    const Lanes group = groupOfNewPiece(cell, position_.codes[piece.slot]);
    const FirstVanishBoards::Chain& chain =
        firstVanish_.after(takenFromPosition(position_, group, cell));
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

// Of a firing drop of a pair of two colours: which piece vanishes at once (its colour 0 or 1,
// column 0-5 and lift), the column of the other, and whether both do.
struct FiringDrop {
  int color = 0;
  int firedColumn = 0;
  int lift = 0;
  int stayedColumn = 0;
  bool both = false;
};

// Where the pieces of a pair land, per rotation (as PairPlacement has them): the lift of each
// (1 for the upper piece of an upright pair) and the column of the second from the first's.
struct PieceSpots {
  int firstLift;
  int secondLift;
  int secondOffset;
};
inline constexpr std::array<PieceSpots, RotationsPerColumn> pieceSpots = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, -1}}};

// The FiringDrop of the drop (column 0-5, rotation 0-3), read from the firing columns of the
// two colours; the drop is known to fire.
FiringDrop firingDrop(const std::array<FiringColumns, 2>& colors, int column, int rotation) {
  const auto fires = [](const FiringColumns& columns, int lift, int c) {
    return (((lift != 0 ? columns.lifted : columns.top) >> c) & 1u) != 0;
  };
  const PieceSpots spots = pieceSpots[rotation];
  const int second = column + spots.secondOffset;
  const bool secondFires = fires(colors[1], spots.secondLift, second);
  if (fires(colors[0], spots.firstLift, column)) {
    return {0, column, spots.firstLift, second, secondFires};
  }
  assert(secondFires);
  return {1, second, spots.secondLift, column, false};
}

// The answers among the drops of the last pair when it has two colours and the position holds
// no group of four. Most drops make nothing vanish; which do shows in the landing marks of the
// two colours, column by column, so only those are tried, in the order of the placements.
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
  const std::array<FiringColumns, 2> colors = {firingColumns(landing, fires[0]),
                                               firingColumns(landing, fires[1])};
  const std::uint32_t drops =
      twoColourDrops(columnRoom(board, landing, s.realRules), colors[0], colors[1]).firing;
  if (drops == 0) return 0;

  s.firstVanish.startAt(board, s.goal - 1, s.riders.data(), s.riderCount);
  FiringSpots spots(board, s.slots[depth], s.firstVanish);
  const std::array<int, 2> slots = {slot1, slot2};
  std::int64_t total = 0;
  for (std::uint32_t toTry = drops; toTry != 0; toTry &= toTry - 1) {
    const PairPlacement placement = placementOfDrop(std::countr_zero(toTry));
    const FiringDrop drop = firingDrop(colors, placement.column - 1, placement.rotation);
    s.path[depth] = placement;
    Bitboard left;
    if (drop.both) {  // their groups are of one colour each and do not meet
      std::array<PairPiece, 2> pieces;
      landOnBoard(board, placement, slot1, slot2, pieces);
      if (chainOfLastPair(board, pieces, BothPiecesFire, s.firstVanish, s.goal, left) != s.goal) {
        continue;
      }
    } else {
      const FirstVanishBoards::Chain& rest = spots.after(drop.color, drop.firedColumn, drop.lift);
      const int stayedSlot = slots[1 - drop.color];
      const int joinsAt =
          boardWhereStayedJoins(s.firstVanish, rest, stayedSlot, drop.stayedColumn + 1);
      // Most drops end here: the piece that stayed joins nothing early enough, and the rest's
      // chain alone is not as long as the goal.
      if (!mayReachGoal(rest, joinsAt, s.goal)) continue;
      const PairPiece stayed{drop.stayedColumn + 1, board.heights[drop.stayedColumn] + 1,
                             stayedSlot};
      if (chainAfterFirstStep(rest, &stayed, joinsAt, s.goal, left) != s.goal) continue;
    }
    total += answerUnlessLost(s, left);
  }
  return total;
}

// The answers among the drops of the last pair when both its pieces have one colour and the
// position holds no group of four. Upright and side by side are all there is (the other two
// rotations land alike); which drops make something vanish shows in the landing marks, as in
// the test of each drop, column by column: a piece joins three or more, or the two pieces side
// by side join two or more, or both touch pieces of the colour. Two pieces apart that both
// touch may still fall short; the chain tells. (The shifts by a column are those of the column
// masks of drop_masks.h.)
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
  // their right (their landing cells in one row):
  //   landing                 x . x x . .   row 2     (columns 1 to 6)
  //                           . x . . x x   row 1
  //   landing.columnLeft()    . x x . . .             column c holds column c + 1's cell
  //                           x . . x x .
  //   both: level             . . x . . .             columns 3 and 5
  //                           . . . . x .
  const unsigned countsTwice = (landing.rowsUp<1>() & countedRows()).nonEmptyLanes();
  const unsigned level = (landing & landing.columnLeft()).nonEmptyLanes();
  const unsigned bothCount = twice & twice >> 1;  // side by side, both land in rows 1-12
  // Per rotation (0 upright, 1 side by side), the columns of the first piece where the drop is
  // legal and may fire.
  const unsigned uprightFiring =
      (fires.top | fires.lifted |
       ((pairFires.top | pairFires.lifted | (touches.top & touches.lifted)) & countsTwice)) &
      twice & reach;
  const unsigned sideFiring = (fires.top | fires.top >> 1 |
                               (bothCount & ((level & (pairFires.top | pairFires.top >> 1)) |
                                             (touches.top & touches.top >> 1)))) &
                              side & side >> 1 & AllButLast;
  const std::uint32_t drops = spreadColumns[uprightFiring] | spreadColumns[sideFiring] << 1;
  if (drops == 0) return 0;

  s.firstVanish.startAt(board, s.goal - 1, s.riders.data(), s.riderCount);
  std::int64_t total = 0;
  for (std::uint32_t toTry = drops; toTry != 0; toTry &= toTry - 1) {
    const PairPlacement placement = placementOfDrop(std::countr_zero(toTry));
    std::array<PairPiece, 2> pieces;
    landOnBoard(board, placement, slot, slot, pieces);
    s.path[depth] = placement;
    Bitboard next = board;
    putPieces(next, pieces);
    Bitboard left;
    if (chainOfLastPair(next, pieces, FiringUnknown, s.firstVanish, s.goal, left) != s.goal) {
      continue;
    }
    total += answerUnlessLost(s, left);
  }
  return total;
}

}  // namespace

std::int64_t countLastPair(AnswerSearch& s, const Bitboard& board, int depth) {
  assert(depth + 1 == s.pairCount);
  return s.slots[depth][0] != s.slots[depth][1] ? countLastPairOfTwoColours(s, board, depth)
                                                : countLastPairOfOneColour(s, board, depth);
}

void startLastPairParent(AnswerSearch& s, const Bitboard& parent, int depth) {
  s.firstVanish.startAtParent(parent, s.goal - 1);
  for (int i = 0; i < 2; ++i)
    s.parentFires[i] = landingMarks(parent.codes[s.slots[depth][i]]).fires;
}

void setLastPairRiders(AnswerSearch& s, const std::array<PairPiece, 2>& pieces) {
  s.riders = pieces;
  s.riderCount = 2;
}
