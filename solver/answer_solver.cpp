#include <algorithm>
#include <array>

#include "field/bitboard_groups.h"
#include "rules/board_chain.h"
#include "rules/pair_landing.h"
#include "rules/placements.h"
#include "rules/real_rules.h"
#include "solver/answers.h"
#include "solver/first_vanish_boards.h"
#include "solver/landing_marks.h"
#include "solver/position_memo.h"

namespace {

struct Piece {
  int column;
  int row;
  int slot;
};

// One search: what stays fixed while the placements are tried, and the path when listing.
struct Search {
  int pairCount = 0;
  int goal = 0;
  bool realRules = false;
  bool startVanishes = false;  // the start field already holds a group of four
  std::array<std::array<int, 2>, MaxAnswerPairs> slots{};  // the slots of each pair's colours
  std::array<PlacementList, MaxAnswerPairs> candidates{};
  std::array<PairPlacement, MaxAnswerPairs> path{};
  PositionMemo* memo = nullptr;
  std::vector<Answer>* list = nullptr;  // null when only counting
  FirstVanishBoards firstVanish;        // of the position before the last pair
  // The pieces the pair before the last put on its position (none when there is one pair).
  std::array<FirstVanishBoards::RidingPiece, 2> riders{};
  int riderCount = 0;
  // The last pair's landing marks (the cells where a piece fires) on the parent position, for
  // its two colours: a colour the riders do not add to keeps them.
  std::array<LaneWords, 2> parentFires{};
};

// The two pieces of the pair in landing order, on the board's heights; false when one would
// land above row 13.
bool landOnBoard(const Bitboard& board, PairPlacement placement, int slot1, int slot2,
                 std::array<Piece, 2>& pieces) {
  const int first = placement.column;
  const int second = secondColumn(placement);
  const int row = board.heights[first - 1] + 1;
  if (first != second) {
    pieces = {{{first, row, slot1}, {second, board.heights[second - 1] + 1, slot2}}};
  } else if (placement.rotation == 2) {
    pieces = {{{first, row, slot1}, {first, row + 1, slot2}}};
  } else {
    pieces = {{{first, row, slot2}, {first, row + 1, slot1}}};
  }
  return pieces[0].row <= FieldRows && pieces[1].row <= FieldRows;
}

// True when dropping the pieces makes a group of four or more on a board that has none.
bool pairVanishes(const Bitboard& board, const std::array<Piece, 2>& pieces,
                  const LandingMarks& pMarks, const LandingMarks& qMarks) {
  const Piece& p = pieces[0];
  const Piece& q = pieces[1];
  if (marked(pMarks.fires, p.column, p.row) || marked(qMarks.fires, q.column, q.row)) return true;
  if (p.slot != q.slot || p.row >= FieldRows || q.row >= FieldRows) return false;
  const bool pTouches = marked(pMarks.touches, p.column, p.row);
  const bool qTouches = marked(qMarks.touches, q.column, q.row);
  if (p.column == q.column || p.row == q.row) {  // side by side: the pair adds two
    return marked(pMarks.pairFires, p.column, p.row) || marked(qMarks.pairFires, q.column, q.row) ||
           (pTouches && qTouches);
  }
  if (!pTouches || !qTouches) return false;
  // Apart, both next to pieces of their colour: they vanish only joined through one group.
  const Lanes pCell = cellBit(p.column, p.row);
  const Lanes within = (board.codes[p.slot] | pCell | cellBit(q.column, q.row)) & countedRows();
  return cellCount(withinThreeSteps(pCell, within)) >= 4;
}

void putPieces(Bitboard& board, const std::array<Piece, 2>& pieces) {
  for (const Piece& piece : pieces) {
    board.codes[piece.slot] |= cellBit(piece.column, piece.row);
    board.heights[piece.column - 1] =
        std::max<std::uint8_t>(board.heights[piece.column - 1], piece.row);
  }
}

bool lossCellFilled(const Bitboard& board) {
  return board.heights[EntryColumn - 1] >= LossRow;
}

// Which pieces of the pair vanish, when known beforehand: bit i for pieces[i].
inline constexpr unsigned FiringUnknown = ~0u;

// The cells the pieces joined that vanish: their groups of four or more within rows 1-12.
// With `firing` known, only those pieces' groups are grown, and not counted.
Lanes groupsJoined(const Bitboard& dropped, const std::array<Piece, 2>& pieces, unsigned firing) {
  const Lanes counted = countedRows();
  Lanes gone;
  for (int i = 0; i < 2; ++i) {
    const Piece& piece = pieces[i];
    if (piece.row >= FieldRows || ((firing >> i) & 1u) == 0) continue;
    const Lanes cell = cellBit(piece.column, piece.row);
    if (!(gone & cell).isZero()) continue;
    const Lanes group = floodFill(cell, (dropped.codes[piece.slot] | cell) & counted);
    if (firing != FiringUnknown || cellCount(group) >= 4) gone |= group;
  }
  return gone;
}

// `board` with a piece of the slot put on top of `column`.
void putOnTop(Bitboard& board, int column, int slot) {
  std::uint8_t& height = board.heights[column - 1];
  ++height;
  board.codes[slot] |= cellBit(column, height);
}

// The chain that goes on once the last pair's first step took its cells, `rest` being what
// the position alone does after that: counted up to one past the goal; `left` gets the board the
// chain leaves when it is as long as the goal. A piece of the pair that did not vanish (`stayed`,
// or null) was on top of its column and stays on top through the chain; as long as it joins no
// group, the chain is the one the rest of the position fires alone, shared by the drops that
// take the same cells.
int chainAfterFirstStep(FirstVanishBoards& firstVanish, const FirstVanishBoards::Chain& rest,
                        const Piece* stayed, int goal, Bitboard& left) {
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
int chainOfLastPair(const Bitboard& dropped, const std::array<Piece, 2>& pieces, unsigned firing,
                    FirstVanishBoards& firstVanish, int goal, Bitboard& left) {
  const Lanes gone = groupsJoined(dropped, pieces, firing);
  if (gone.isZero()) return 0;
  const Lanes pairCells =
      cellBit(pieces[0].column, pieces[0].row) | cellBit(pieces[1].column, pieces[1].row);
  const FirstVanishBoards::Chain& rest =
      firstVanish.after((gone | ojamaBeside(dropped, gone)).without(pairCells));
  const Piece* stayed = nullptr;  // at most one: a piece of the pair is in the first step
  for (const Piece& piece : pieces) {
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

  FiringSpots(const Bitboard& position, FirstVanishBoards& firstVanish)
      : position_(position), firstVanish_(firstVanish) {}

  // The chain of the position once the group the piece joins (with its ojama) vanished.
  const FirstVanishBoards::Chain& after(const Piece& piece, int colorIndex) {
    const int lift = piece.row - 1 - position_.heights[piece.column - 1];
    const int spot = (colorIndex * FieldColumns + piece.column - 1) * 2 + lift;
    if ((known_ >> spot) & 1u) return *chains_[spot];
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
  FirstVanishBoards& firstVanish_;
  std::uint32_t known_ = 0;
  std::array<const FirstVanishBoards::Chain*, Count> chains_;
};

// Lists the path as an answer when listing; returns 1, the answer counted.
std::int64_t answerFound(Search& s) {
  if (s.list != nullptr) s.list->emplace_back(s.path.begin(), s.path.begin() + s.pairCount);
  return 1;
}

std::int64_t countFrom(Search& s, const Bitboard& board, int depth);

// The answers among the drops of the last pair when it has two colours and the position holds
// no group of four. Most drops make nothing vanish; which do shows in the landing marks of the
// two colours, column by column, so only those are tried, in the order of the placements.
//   rotation 0: colour 2 below, colour 1 above      rotation 1: colour 1, colour 2 to its right
//   rotation 2: colour 1 below, colour 2 above      rotation 3: colour 1, colour 2 to its left
std::int64_t countLastPairOfTwoColours(Search& s, const Bitboard& board, int depth) {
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
  unsigned reach = 0;   // columns the pair may be moved to
  unsigned single = 0;  // columns with room for one more piece (in row 13 at most)
  unsigned twice = 0;   // columns with room for two
  const ColumnSpan span = s.realRules ? reachableColumns(board.heights) : ColumnSpan{1, 6};
  for (int column = 0; column < FieldColumns; ++column) {
    reach |= static_cast<unsigned>(span.contains(column + 1)) << column;
    single |= static_cast<unsigned>(board.heights[column] < FieldRows) << column;
    twice |= static_cast<unsigned>(board.heights[column] + 1 < FieldRows) << column;
  }
  constexpr unsigned AllButLast = 0b011111;
  constexpr unsigned AllButFirst = 0b111110;
  const unsigned side = single & reach;
  // Per rotation, the columns of the first piece where the drop is legal and fires.
  const std::array<unsigned, 4> firing = {
      (color2.top | color1.lifted) & twice & reach,
      (color1.top | color2.top >> 1) & side & side >> 1 & AllButLast,
      (color1.top | color2.lifted) & twice & reach,
      (color1.top | color2.top << 1) & side & side << 1 & AllButFirst};
  const unsigned columns = firing[0] | firing[1] | firing[2] | firing[3];
  if (columns == 0) return 0;

  s.firstVanish.startAt(board, s.goal - 1, s.riders.data(), s.riderCount);
  FiringSpots spots(board, s.firstVanish);
  std::int64_t total = 0;
  for (int column = 0; column < FieldColumns; ++column) {
    if (((columns >> column) & 1u) == 0) continue;
    const int row = board.heights[column] + 1;
    for (int rotation = 0; rotation < 4; ++rotation) {
      if (((firing[rotation] >> column) & 1u) == 0) continue;
      // The pieces in landing order, and which of them vanish (bit i for pieces[i]).
      std::array<Piece, 2> pieces;
      unsigned fired = 0;
      if (rotation == 0 || rotation == 2) {
        const bool color1Below = rotation == 2;
        const FiringColumns& below = color1Below ? color1 : color2;
        const FiringColumns& above = color1Below ? color2 : color1;
        pieces = {{{column + 1, row, color1Below ? slot1 : slot2},
                   {column + 1, row + 1, color1Below ? slot2 : slot1}}};
        fired = ((below.top >> column) & 1u) | (((above.lifted >> column) & 1u) << 1);
      } else {
        const int other = rotation == 1 ? column + 1 : column - 1;
        pieces = {{{column + 1, row, slot1}, {other + 1, board.heights[other] + 1, slot2}}};
        fired = ((color1.top >> column) & 1u) | (((color2.top >> other) & 1u) << 1);
      }
      s.path[depth] = {column + 1, rotation};
      Bitboard left;
      if (fired == 3) {  // both pieces: their groups are of one colour each and do not meet
        if (chainOfLastPair(board, pieces, fired, s.firstVanish, s.goal, left) != s.goal) continue;
      } else {
        const int vanished = fired == 1 ? 0 : 1;
        const Piece& piece = pieces[vanished];
        const Piece& stayed = pieces[1 - vanished];
        const FirstVanishBoards::Chain& rest = spots.after(piece, piece.slot == slot1 ? 0 : 1);
        // Most drops end here: the piece that stayed joins nothing early enough, and the rest's
        // chain alone is not as long as the goal.
        const auto& joining = s.firstVanish.joiningColumns(rest, stayed.slot);
        const unsigned stayedColumn = 1u << (stayed.column - 1);
        int joinsAt = 0;
        while (joinsAt < rest.boardCount && (joining[joinsAt] & stayedColumn) == 0) ++joinsAt;
        if (joinsAt == rest.boardCount ? 1 + rest.steps != s.goal : 1 + joinsAt >= s.goal) continue;
        if (chainAfterFirstStep(s.firstVanish, rest, &stayed, s.goal, left) != s.goal) continue;
      }
      if (s.realRules && lossCellFilled(left)) continue;
      total += answerFound(s);
    }
  }
  return total;
}

// The answers among the drops of the last pair when both its pieces have one colour and the
// position holds no group of four. Upright and side by side are all there is (the other two
// rotations land alike); which drops make something vanish shows in the landing marks, as in
// the test of each drop, column by column: a piece joins three or more, or the two pieces side
// by side join two or more, or both touch pieces of the colour. Two pieces apart that both
// touch may still fall short; the chain tells.
std::int64_t countLastPairOfOneColour(Search& s, const Bitboard& board, int depth) {
  const int slot = s.slots[depth][0];
  const LandingMarks marks = landingMarks(board.codes[slot]);
  const Lanes landing = landingCells(board);
  const FiringColumns fires = firingColumns(landing, marks.fires);
  const FiringColumns pairFires = firingColumns(landing, marks.pairFires);
  const FiringColumns touches = firingColumns(landing, marks.touches);
  unsigned reach = 0;        // columns the pair may be moved to
  unsigned single = 0;       // columns with room for one more piece (in row 13 at most)
  unsigned twice = 0;        // columns with room for two: one more piece lands in rows 1-12
  unsigned countsTwice = 0;  // columns where two more pieces land in rows 1-12
  unsigned level = 0;        // columns c as high as column c + 1
  const ColumnSpan span = s.realRules ? reachableColumns(board.heights) : ColumnSpan{1, 6};
  for (int column = 0; column < FieldColumns; ++column) {
    const int height = board.heights[column];
    reach |= static_cast<unsigned>(span.contains(column + 1)) << column;
    single |= static_cast<unsigned>(height < FieldRows) << column;
    twice |= static_cast<unsigned>(height + 1 < FieldRows) << column;
    countsTwice |= static_cast<unsigned>(height + 2 < FieldRows) << column;
    if (column + 1 < FieldColumns) {
      level |= static_cast<unsigned>(height == board.heights[column + 1]) << column;
    }
  }
  constexpr unsigned AllButLast = 0b011111;
  const unsigned side = single & reach;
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
      std::array<Piece, 2> pieces;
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

std::int64_t countFrom(Search& s, const Bitboard& board, int depth) {
  bool known = false;
  // Positions with only the last pair left are not remembered: they are the most numerous and
  // seldom met twice, so looking them up cost more than it saved.
  std::int64_t* remembered =
      depth > 0 && depth + 1 < s.pairCount ? s.memo->slotOf(board, known) : nullptr;
  if (known && (s.list == nullptr || *remembered == 0)) return *remembered;

  const auto [slot1, slot2] = s.slots[depth];
  const bool last = depth + 1 == s.pairCount;
  if (last && !(depth == 0 && s.startVanishes)) {
    return slot1 != slot2 ? countLastPairOfTwoColours(s, board, depth)
                          : countLastPairOfOneColour(s, board, depth);
  }
  std::array<LandingMarks, 2> marks;
  marks[0] = landingMarks(board.codes[slot1]);
  marks[1] = slot1 == slot2 ? marks[0] : landingMarks(board.codes[slot2]);
  const ColumnSpan reach = s.realRules ? reachableColumns(board.heights) : ColumnSpan{1, 6};

  if (last) s.firstVanish.startAt(board, s.goal - 1, s.riders.data(), s.riderCount);
  if (depth + 2 == s.pairCount) {
    s.firstVanish.startAtParent(board, s.goal - 1);
    for (int i = 0; i < 2; ++i)
      s.parentFires[i] = landingMarks(board.codes[s.slots[depth + 1][i]]).fires;
  }
  std::int64_t total = 0;
  for (const PairPlacement& placement : s.candidates[depth]) {
    if (!reach.contains(placement.column) || !reach.contains(secondColumn(placement))) continue;
    std::array<Piece, 2> pieces;
    if (!landOnBoard(board, placement, slot1, slot2, pieces)) continue;
    // The marks follow the pieces: the piece landing first may be either colour.
    const bool firstIsColor1 = pieces[0].slot == slot1;
    const bool vanishes =
        (depth == 0 && s.startVanishes) ||
        pairVanishes(board, pieces, marks[firstIsColor1 ? 0 : 1], marks[firstIsColor1 ? 1 : 0]);
    if (vanishes != last) continue;  // before the last pair nothing may vanish; at it, something
    s.path[depth] = placement;
    Bitboard next = board;
    putPieces(next, pieces);
    if (!last) {
      if (s.realRules && lossCellFilled(next)) continue;
      if (depth + 2 == s.pairCount) {
        for (int i = 0; i < 2; ++i) s.riders[i] = {pieces[i].column, pieces[i].row, pieces[i].slot};
        s.riderCount = 2;
      }
      total += countFrom(s, next, depth + 1);
      continue;
    }
    if (depth == 0 && s.startVanishes) {
      if (fireBoardChain(next, s.goal) != s.goal) continue;
    } else {
      Bitboard left;
      if (chainOfLastPair(next, pieces, FiringUnknown, s.firstVanish, s.goal, left) != s.goal)
        continue;
      next = left;
    }
    if (s.realRules && lossCellFilled(next)) continue;
    total += answerFound(s);
  }
  if (remembered != nullptr) *remembered = total;
  return total;
}

// Sets up the search and runs it; false (nothing run) for refused input.
bool solve(PositionMemo& memo, const Field& start, std::span<const PairColors> pairs, int goal,
           RuleSet rules, std::vector<Answer>* list, std::int64_t& count) {
  count = 0;
  if (!answerInputError(start, pairs, goal).empty()) return false;
  Search s;
  s.pairCount = static_cast<int>(pairs.size());
  s.goal = goal;
  s.realRules = rules.realRules;
  s.memo = &memo;
  s.list = list;
  std::size_t positions = 0;
  std::size_t atDepth = 1;
  for (int depth = 0; depth < s.pairCount; ++depth) {
    s.slots[depth] = {codeSlot(pairs[depth].color1), codeSlot(pairs[depth].color2)};
    s.candidates[depth] = pairPlacements(pairs[depth]);
    if (depth > 0 && depth + 1 < s.pairCount) positions += atDepth;
    atDepth = std::min<std::size_t>(atDepth * s.candidates[depth].size(), std::size_t{1} << 20);
  }
  memo.start(std::min<std::size_t>(positions, std::size_t{1} << 20));
  Field field = start;
  settle(field);
  Bitboard board;
  toBitboard(field, board);
  std::array<Lanes, CodeSlots> colors = board.codes;
  colors[codeSlot(Ojama)] = Lanes{};
  s.startVanishes = anyGroupOfFour(colors);
  count = countFrom(s, board, 0);
  return true;
}

}  // namespace

AnswerSolver::AnswerSolver() : memo_(std::make_unique<PositionMemo>()) {}

AnswerSolver::~AnswerSolver() = default;

std::int64_t AnswerSolver::countAnswers(const Field& start, std::span<const PairColors> pairs,
                                        int goal, RuleSet rules) {
  std::int64_t count = 0;
  solve(*memo_, start, pairs, goal, rules, nullptr, count);
  return count;
}

std::int64_t AnswerSolver::countPuzzleAnswers(const Puzzle& puzzle, int goal, RuleSet rules) {
  if (puzzle.colors.size() > static_cast<std::size_t>(MaxAnswerPairs)) return 0;
  std::array<PairColors, MaxAnswerPairs> inPlayOrder{};
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) inPlayOrder[i] = puzzle.pairToPlay(i);
  return countAnswers(puzzle.field, std::span(inPlayOrder.data(), puzzle.colors.size()), goal,
                      rules);
}

Answers AnswerSolver::findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                                  RuleSet rules) {
  Answers answers;
  solve(*memo_, start, pairs, goal, rules, &answers.list, answers.count);
  return answers;
}

std::int64_t countAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                          RuleSet rules) {
  return AnswerSolver().countAnswers(start, pairs, goal, rules);
}

Answers findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                    RuleSet rules) {
  return AnswerSolver().findAnswers(start, pairs, goal, rules);
}
