#include "design/piece_sets.h"

#include <algorithm>

#include "design/answer_replay.h"
#include "design/puzzle_taste.h"
#include "field/groups.h"
#include "solver/answers.h"

// The sets come in the order of extraPieceChoices (by column, from the top of the column down),
// so that a piece lower in the same column, inserted later, still finds its row of the start
// field. Column R G (bottom up) with {row 3, Y} then {row 2, B}: Y first gives R G Y, then B
// gives R B G Y. The bit-board verdicts (design/answer_path.h) turn most sets away before the
// stored answer is replayed turn by turn, and skip the known answers that cannot fire on a set.

PieceSetSearch::PieceSetSearch(const LiftDesign& design, std::vector<Answer> known)
    : design_(design), pieces_(extraPieceChoices(design.lift.field, design.tallest)) {
  stored_ = answerPath(design.lift.field, design.play.pairs, design.play.stored);
  for (Answer& answer : known)
    known_.push_back({answer, answerPath(design.lift.field, design.play.pairs, answer)});
  for (int column = 1; column <= FieldColumns; ++column)
    room_[column - 1] = design.tallest[column - 1] - columnHeight(design.lift.field, column);
}

void PieceSetSearch::addKnown(Answer answer) {
  const bool seen = std::any_of(known_.begin(), known_.end(),
                                [&](const KnownAnswer& known) { return known.answer == answer; });
  if (!seen)
    known_.insert(known_.begin(),
                  {answer, answerPath(design_.lift.field, design_.play.pairs, answer)});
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
      stop = leavesOneAnswer(solver, budget);
    }
    chosen_.pop_back();
    ++room_[piece.column - 1];
    if (stop || budget.spent()) return true;
  }
  return false;
}

bool PieceSetSearch::leavesOneAnswer(AnswerSolver& solver, PieceSetBudget& budget) {
  --budget.verdicts;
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
    --budget.verdicts;
    if (fires(known->answer, firesWithChosen(known->path))) {
      // The answer that ruled this set out is tried first on the next.
      std::rotate(known_.begin(), known, known + 1);
      return false;
    }
  }
  // The stored answer replayed turn by turn, once per count: the puzzle's own check; and the
  // designer's taste, before the solver is asked.
  if (!answerFiresGoal(start, play.pairs, play.stored, design_.goal, design_.rules)) return false;
  if (!tasteKeeps(*design_.chainField, liftOn(design_, start))) return false;
  --budget.counts;
  const Answers answers = solver.findAnswers(start, play.pairs, design_.goal, design_.rules);
  if (answers.count == 1) {
    found_ = PiecedField{start, static_cast<int>(chosen_.size())};
    return true;
  }
  for (Answer& answer : otherAnswers(design_, start, answers.list)) addKnown(std::move(answer));
  return false;
}
