/*
 * Gathers a lift's pairs and stored answer in play order, then replays answers against that stored
 * answer on a start field: by the cells their pairs fill (otherAnswers) or by the field they build
 * (anotherBuildsTheSameField).
 */
#include "design/lift_design.h"

#include "design/answer_replay.h"

PlayOrder playOrderOf(const Puzzle& lift) {
  PlayOrder play;
  for (std::int32_t i = 0; i < lift.pairCount(); ++i) {
    play.pairs.push_back(lift.pairToPlay(i));
    play.stored.push_back(lift.placementToPlay(i));
  }
  return play;
}

std::vector<Answer> otherAnswers(const LiftDesign& design, const Field& start,
                                 const std::vector<Answer>& answers) {
  std::vector<Answer> others;
  for (const Answer& answer : answers) {
    // Answers are told apart by cells and colours, not by the placements themselves.
    if (!sameAnswer(start, design.play.pairs, answer, design.play.stored)) others.push_back(answer);
  }
  return others;
}

bool anotherBuildsTheSameField(const LiftDesign& design, const Field& start,
                               const std::vector<Answer>& others) {
  Field stored;
  // When the stored answer cannot be dropped on this start, no other answer is reported as
  // matching.
  if (!fieldBuilt(start, design.play.pairs, design.play.stored, stored)) return false;
  for (const Answer& other : others) {
    Field built;
    if (fieldBuilt(start, design.play.pairs, other, built) && built == stored) return true;
  }
  return false;
}

Puzzle liftOn(const LiftDesign& design, const Field& start) {
  // Only the start field changes; placements and colours stay the lift's.
  return Puzzle{design.lift.placements, start, design.lift.colors};
}
