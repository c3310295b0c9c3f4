#pragma once
// Extra pieces tried together. Adding pieces one at a time misses the lifts where a piece that
// rules out some answers lets others in, and the pieces that only work together (alone, a piece
// inserted under a piece of the chain lifts it out of its group; with one more under the landing
// cell beside it, the pair lands a row higher and meets it again). Here every set of a given
// number of pieces is tried: a set is counted by the solver only when the stored answer fires
// the goal on it and none of the answers known so far does, and the answers a count lists join
// the known ones, so each count rules out more sets.

#include <cstdint>
#include <optional>
#include <vector>

#include "design/answer_path.h"
#include "design/extra_pieces.h"
#include "design/lift_design.h"

class AnswerSolver;

// What a chain field may spend on sets of pieces, shared by its lifts.
struct PieceSetBudget {
  int counts = 0;             // solver counts left
  std::int64_t verdicts = 0;  // answers left to judge on a set of pieces (stored and known)
  bool spent() const { return counts <= 0 || verdicts <= 0; }
};

// A start field with extra pieces that leaves one answer.
struct PiecedField {
  Field start;
  int extraPieces = 0;
};

// The sets of extra pieces of one lift.
class PieceSetSearch {
 public:
  // `known` holds the lift's answers other than the stored one; the lift must outlive the search.
  PieceSetSearch(const LiftDesign& design, std::vector<Answer> known);

  // The first set of `size` pieces, in a fixed order, that leaves exactly the stored answer (the
  // start field settled, no group of four, no column above design.tallest); nothing when none
  // does or the budget is spent first.
  std::optional<PiecedField> search(int size, AnswerSolver& solver, PieceSetBudget& budget);

 private:
  struct KnownAnswer {
    Answer answer;
    AnswerPath path;  // on the lift's start field
  };

  Fires firesWithChosen(const AnswerPath& path) const {
    return firesWithPieces(path, chosen_, design_.goal, design_.rules);
  }
  // Adds the answer to the known ones unless it is there already, first in the list.
  void addKnown(Answer answer);
  // Walks the sets that add pieces from index `from` on to the pieces chosen so far, until
  // `size` are chosen; true when one leaves one answer or the budget is spent.
  bool walk(std::size_t size, std::size_t from, AnswerSolver& solver, PieceSetBudget& budget);
  // True when the start field with the chosen pieces leaves one answer (then kept in found_).
  bool leavesOneAnswer(AnswerSolver& solver, PieceSetBudget& budget);

  LiftDesign design_;
  AnswerPath stored_;
  std::vector<ExtraPiece> pieces_;  // every piece the lift's start field can take
  std::vector<KnownAnswer> known_;  // answers other than the stored one, the latest killer first
  std::array<int, FieldColumns> room_{};
  std::vector<ExtraPiece> chosen_;  // in the order inserted
  std::optional<PiecedField> found_;
};
