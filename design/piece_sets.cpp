#include "design/piece_sets.h"

#include <algorithm>
#include <tuple>

#include "design/answer_replay.h"
#include "field/groups.h"
#include "solver/answers.h"

namespace {

// The start field with the set of pieces, each inserted at its row of the start field: in a
// column the higher rows go in first, so that the lower ones still find their row. Column R G
// (bottom up) with {row 3, Y} and {row 2, B}: Y first gives R G Y, then B gives R B G Y.
Field withPieceSet(const Field& start, std::vector<ExtraPiece> pieces) {
  std::sort(pieces.begin(), pieces.end(), [](const ExtraPiece& a, const ExtraPiece& b) {
    return std::tie(a.column, b.row, a.color) < std::tie(b.column, a.row, b.color);
  });
  Field field = start;
  for (const ExtraPiece& piece : pieces) field = withExtraPiece(field, piece);
  return field;
}

}  // namespace

PieceSetSearch::PieceSetSearch(const LiftDesign& design, std::vector<Answer> known)
    : design_(design),
      pieces_(extraPieceChoices(design.lift.field, design.tallest)),
      known_(std::move(known)) {
  for (int column = 1; column <= FieldColumns; ++column)
    room_[column - 1] = design.tallest[column - 1] - columnHeight(design.lift.field, column);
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
  if (chosen_.size() == size) return leavesOneAnswer(solver, budget) || budget.spent();
  for (std::size_t i = from; i < pieces_.size(); ++i) {
    const ExtraPiece piece = pieces_[i];
    if (room_[piece.column - 1] == 0) continue;
    --room_[piece.column - 1];
    chosen_.push_back(piece);
    const bool stop = walk(size, i + 1, solver, budget);
    chosen_.pop_back();
    ++room_[piece.column - 1];
    if (stop) return true;
  }
  return false;
}

bool PieceSetSearch::leavesOneAnswer(AnswerSolver& solver, PieceSetBudget& budget) {
  const PlayOrder& play = design_.play;
  const Field field = withPieceSet(design_.lift.field, chosen_);
  if (hasGroupOfFour(field)) return false;
  --budget.sets;
  if (!answerFiresGoal(field, play.pairs, play.stored, design_.goal, design_.rules)) return false;
  for (auto known = known_.begin(); known != known_.end(); ++known) {
    if (answerFiresGoal(field, play.pairs, *known, design_.goal, design_.rules)) {
      // The answer that ruled this set out is tried first on the next.
      std::rotate(known_.begin(), known, known + 1);
      return false;
    }
  }
  --budget.counts;
  const Answers answers = solver.findAnswers(field, play.pairs, design_.goal, design_.rules);
  if (answers.count == 1) {
    found_ = PiecedField{field, static_cast<int>(chosen_.size())};
    return true;
  }
  for (Answer& answer : otherAnswers(design_, field, answers.list)) {
    if (std::find(known_.begin(), known_.end(), answer) == known_.end())
      known_.insert(known_.begin(), std::move(answer));
  }
  return false;
}
