#include "design/piece_sets.h"

#include <algorithm>

#include "design/answer_replay.h"
#include "field/bitboard.h"
#include "field/bitboard_groups.h"
#include "field/groups.h"
#include "rules/board_chain.h"
#include "solver/answers.h"

// A piece inserted at row r of a column of the start field goes in at row r of every field an
// answer passes through: the pairs land on top of the column, above the pieces it held. So an
// answer's fields with a set of pieces are its fields on the lift's start field with the pieces
// inserted, in the order of extraPieceChoices (by column, from the top of the column down), so
// that a piece lower in the same column, inserted later, still finds its row of the start
// field. Column R G (bottom up) with {row 3, Y} then {row 2, B}: Y first gives R G Y, then B
// gives R B G Y.
//
// Nothing vanishes before an answer's last pair exactly when the field before it holds no group
// of four (the pairs only add pieces, so a group on the way is still there), and then the field
// it builds fires. These two bit-board tests turn most sets away before the stored answer is
// replayed turn by turn (with the rules' limits) on the rest, and skip the known answers that
// cannot fire on a set without replaying them.

PieceSetSearch::PieceSetSearch(const LiftDesign& design, std::vector<Answer> known)
    : design_(design), pieces_(extraPieceChoices(design.lift.field, design.tallest)) {
  stored_ = pathOf(design.play.stored);
  for (Answer& answer : known) known_.push_back({answer, pathOf(answer)});
  for (int column = 1; column <= FieldColumns; ++column)
    room_[column - 1] = design.tallest[column - 1] - columnHeight(design.lift.field, column);
}

PieceSetSearch::AnswerPath PieceSetSearch::pathOf(const Answer& answer) const {
  const std::span<const PairColors> pairs = design_.play.pairs;
  Field beforeLast;
  Field built;
  AnswerPath path;
  path.kept = fieldBuilt(design_.lift.field, pairs.first(pairs.size() - 1),
                         std::span(answer).first(pairs.size() - 1), beforeLast) &&
              fieldBuilt(design_.lift.field, pairs, answer, built) &&
              toBitboard(beforeLast, path.beforeLast) && toBitboard(built, path.built);
  return path;
}

namespace {

// Inserts the piece into a settled board at its row: the column's pieces from that row up move
// one row higher. Column 2 holding R G Y (rows 1-3), a blue piece at row 2:
//   lane 1 bits (row 1 right)   from rows 2 up   moved up one   blue's bit
//   red    ..001                ..000            ..000          red    ..001
//   green  ..010                ..010            ..100          green  ..100
//   yellow ..100                ..100            ..1000         yellow ..1000
//                                                               blue   ..010
// False, the board unchanged, when the column is full.
bool insertPiece(Bitboard& board, ExtraPiece piece) {
  std::uint8_t& height = board.heights[piece.column - 1];
  if (height >= FieldRows) return false;
  LaneWords words{};
  words[piece.column - 1] = static_cast<std::uint16_t>(0xFFFFu << (piece.row - 1));
  const Lanes from = lanesOf(words);
  for (Lanes& cells : board.codes) {
    const Lanes moved = cells & from;
    cells = cells.without(from) | moved.rowsUp<1>();
  }
  board.codes[codeSlot(piece.color)] |= cellBit(piece.column, piece.row);
  ++height;
  return true;
}

}  // namespace

PieceSetSearch::Fires PieceSetSearch::firesWithChosen(const AnswerPath& path) const {
  if (!path.kept) return Fires::Unsure;
  Bitboard beforeLast = path.beforeLast;
  Bitboard built = path.built;
  bool inField = true;
  for (const ExtraPiece& piece : chosen_) {
    inField = inField && insertPiece(beforeLast, piece) && insertPiece(built, piece);
  }
  if (!inField) return Fires::Unsure;
  if (hasGroupOfFour(beforeLast) || fireBoardChain(built, design_.goal) != design_.goal)
    return Fires::No;
  return design_.rules.realRules ? Fires::Unsure : Fires::Yes;
}

void PieceSetSearch::addKnown(Answer answer) {
  const bool seen = std::any_of(known_.begin(), known_.end(),
                                [&](const KnownAnswer& known) { return known.answer == answer; });
  if (!seen) known_.insert(known_.begin(), {answer, pathOf(answer)});
}

std::optional<PiecedField> PieceSetSearch::search(int size, AnswerSolver& solver,
                                                  PieceSetBudget& budget) {
  found_.reset();
  chosen_.clear();
  if (size >= 1) walk(static_cast<std::size_t>(size), 0, solver, budget);
  return found_;
}

bool PieceSetSearch::walk(std::size_t size, std::size_t from, AnswerSolver& solver,
                          PieceSetBudget& budget) {
  for (std::size_t i = from; i < pieces_.size(); ++i) {
    const ExtraPiece piece = pieces_[i];
    if (room_[piece.column - 1] == 0) continue;
    --room_[piece.column - 1];
    chosen_.push_back(piece);
    bool stop = false;
    if (chosen_.size() < size) {
      stop = walk(size, i + 1, solver, budget);
    } else {
      --budget.sets;
      stop = leavesOneAnswer(solver, budget);
    }
    chosen_.pop_back();
    ++room_[piece.column - 1];
    if (stop || budget.spent()) return true;
  }
  return false;
}

bool PieceSetSearch::leavesOneAnswer(AnswerSolver& solver, PieceSetBudget& budget) {
  const Fires stored = firesWithChosen(stored_);
  if (stored == Fires::No) return false;
  const PlayOrder& play = design_.play;
  Field start = design_.lift.field;
  for (const ExtraPiece& piece : chosen_) start = withExtraPiece(start, piece);
  if (hasGroupOfFour(start)) return false;
  const auto fires = [&](const Answer& answer, Fires told) {
    return told == Fires::Yes ||
           (told == Fires::Unsure &&
            answerFiresGoal(start, play.pairs, answer, design_.goal, design_.rules));
  };
  for (auto known = known_.begin(); known != known_.end(); ++known) {
    if (fires(known->answer, firesWithChosen(known->path))) {
      // The answer that ruled this set out is tried first on the next.
      std::rotate(known_.begin(), known, known + 1);
      return false;
    }
  }
  // The stored answer replayed turn by turn, once per count: the puzzle's own check.
  if (!answerFiresGoal(start, play.pairs, play.stored, design_.goal, design_.rules)) return false;
  --budget.counts;
  const Answers answers = solver.findAnswers(start, play.pairs, design_.goal, design_.rules);
  if (answers.count == 1) {
    found_ = PiecedField{start, static_cast<int>(chosen_.size())};
    return true;
  }
  for (Answer& answer : otherAnswers(design_, start, answers.list)) addKnown(std::move(answer));
  return false;
}
