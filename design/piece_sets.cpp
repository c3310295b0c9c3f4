#include "design/piece_sets.h"

#include <algorithm>

#include "design/answer_replay.h"
#include "field/bitboard.h"
#include "field/bitboard_groups.h"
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
  AnswerPath path;
  path.kept = fieldBuilt(design_.lift.field, pairs.first(pairs.size() - 1),
                         std::span(answer).first(pairs.size() - 1), path.beforeLast) &&
              fieldBuilt(design_.lift.field, pairs, answer, path.built);
  return path;
}

bool PieceSetSearch::mayFire(const AnswerPath& path) const {
  Field beforeLast = path.beforeLast;
  Field built = path.built;
  for (const ExtraPiece& piece : chosen_) {
    beforeLast = withExtraPiece(beforeLast, piece);
    built = withExtraPiece(built, piece);
  }
  Bitboard board;
  if (!toBitboard(beforeLast, board) || hasGroupOfFour(board)) return false;
  return toBitboard(built, board) && fireBoardChain(board, design_.goal) == design_.goal;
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
  if (size >= 1) walk(static_cast<std::size_t>(size), 0, design_.lift.field, solver, budget);
  return found_;
}

bool PieceSetSearch::walk(std::size_t size, std::size_t from, const Field& start,
                          AnswerSolver& solver, PieceSetBudget& budget) {
  for (std::size_t i = from; i < pieces_.size(); ++i) {
    const ExtraPiece piece = pieces_[i];
    if (room_[piece.column - 1] == 0) continue;
    --room_[piece.column - 1];
    chosen_.push_back(piece);
    bool stop = false;
    const Field next = withExtraPiece(start, piece);
    if (chosen_.size() < size) {
      stop = walk(size, i + 1, next, solver, budget);
    } else {
      --budget.sets;
      stop = mayFire(stored_) && leavesOneAnswer(next, solver, budget);
    }
    chosen_.pop_back();
    ++room_[piece.column - 1];
    if (stop || budget.spent()) return true;
  }
  return false;
}

bool PieceSetSearch::leavesOneAnswer(const Field& start, AnswerSolver& solver,
                                     PieceSetBudget& budget) {
  const PlayOrder& play = design_.play;
  for (auto known = known_.begin(); known != known_.end(); ++known) {
    if (known->path.kept && !mayFire(known->path)) continue;
    if (answerFiresGoal(start, play.pairs, known->answer, design_.goal, design_.rules)) {
      // The answer that ruled this set out is tried first on the next.
      std::rotate(known_.begin(), known, known + 1);
      return false;
    }
  }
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
