#include "design/piece_sets.h"

#include <algorithm>

#include "design/answer_replay.h"
#include "field/bitboard.h"
#include "field/bitboard_groups.h"
#include "rules/board_chain.h"
#include "solver/answers.h"

// A piece inserted at row r of a column of the start field goes in at row r of every field the
// stored answer passes through: the pairs land on top of the column, above the pieces it held.
// So each walk step inserts into the three fields at once. The pieces come in the order of
// extraPieceChoices (by column, from the top of the column down), so that a piece lower in the
// same column, inserted later, still finds its row of the start field. Column R G (bottom up)
// with {row 3, Y} then {row 2, B}: Y first gives R G Y, then B gives R B G Y.
//
// Nothing vanishes before the stored answer's last pair exactly when the field before it holds
// no group of four (the pairs only add pieces, so a group on the way is still there), and then
// the chain field fires. These two bit-board tests turn most sets away before the stored answer
// is replayed turn by turn (with the rules' limits) on the rest.

PieceSetSearch::PieceSetSearch(const LiftDesign& design, std::vector<Answer> known)
    : design_(design),
      pieces_(extraPieceChoices(design.lift.field, design.tallest)),
      known_(std::move(known)) {
  const PlayOrder& play = design.play;
  lifted_.start = design.lift.field;
  const std::size_t last = play.pairs.size() - 1;
  fieldBuilt(lifted_.start, std::span(play.pairs).first(last), std::span(play.stored).first(last),
             lifted_.beforeLast);
  fieldBuilt(lifted_.start, play.pairs, play.stored, lifted_.built);
  for (int column = 1; column <= FieldColumns; ++column)
    room_[column - 1] = design.tallest[column - 1] - columnHeight(design.lift.field, column);
}

std::optional<PiecedField> PieceSetSearch::search(int size, AnswerSolver& solver,
                                                  PieceSetBudget& budget) {
  found_.reset();
  chosen_ = 0;
  if (size >= 1) walk(static_cast<std::size_t>(size), 0, lifted_, solver, budget);
  return found_;
}

bool PieceSetSearch::walk(std::size_t size, std::size_t from, const Inserted& inserted,
                          AnswerSolver& solver, PieceSetBudget& budget) {
  for (std::size_t i = from; i < pieces_.size(); ++i) {
    const ExtraPiece piece = pieces_[i];
    if (room_[piece.column - 1] == 0) continue;
    Inserted next{withExtraPiece(inserted.start, piece), withExtraPiece(inserted.beforeLast, piece),
                  withExtraPiece(inserted.built, piece)};
    bool stop = false;
    if (chosen_ + 1 < size) {
      --room_[piece.column - 1];
      ++chosen_;
      stop = walk(size, i + 1, next, solver, budget);
      --chosen_;
      ++room_[piece.column - 1];
    } else {
      --budget.sets;
      stop = storedMayFire(next) && leavesOneAnswer(next.start, solver, budget);
    }
    if (stop || budget.spent()) return true;
  }
  return false;
}

bool PieceSetSearch::storedMayFire(const Inserted& inserted) const {
  Bitboard board;
  if (!toBitboard(inserted.beforeLast, board) || hasGroupOfFour(board)) return false;
  return toBitboard(inserted.built, board) && fireBoardChain(board, design_.goal) == design_.goal;
}

bool PieceSetSearch::leavesOneAnswer(const Field& start, AnswerSolver& solver,
                                     PieceSetBudget& budget) {
  const PlayOrder& play = design_.play;
  if (!answerFiresGoal(start, play.pairs, play.stored, design_.goal, design_.rules)) return false;
  for (auto known = known_.begin(); known != known_.end(); ++known) {
    if (answerFiresGoal(start, play.pairs, *known, design_.goal, design_.rules)) {
      // The answer that ruled this set out is tried first on the next.
      std::rotate(known_.begin(), known, known + 1);
      return false;
    }
  }
  --budget.counts;
  const Answers answers = solver.findAnswers(start, play.pairs, design_.goal, design_.rules);
  if (answers.count == 1) {
    found_ = PiecedField{start, static_cast<int>(chosen_ + 1)};
    return true;
  }
  for (Answer& answer : otherAnswers(design_, start, answers.list)) {
    if (std::find(known_.begin(), known_.end(), answer) == known_.end())
      known_.insert(known_.begin(), std::move(answer));
  }
  return false;
}
