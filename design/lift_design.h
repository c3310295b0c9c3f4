#pragma once
// One lift being given extra pieces: its pairs and stored answer in play order, and what stays
// fixed while the pieces are chosen.

#include <array>
#include <vector>

#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "rules/rule_set.h"
#include "solver/answers.h"

// A lift's pairs and its stored answer, in play order, as the solver takes them.
struct PlayOrder {
  std::vector<PairColors> pairs;
  Answer stored;
};

// The lift's pairs and stored answer in play order.
PlayOrder playOrderOf(const Puzzle& lift);

struct LiftDesign {
  const Puzzle& lift;
  PlayOrder play;
  int goal = 0;
  RuleSet rules;
  std::array<int, FieldColumns> tallest{};  // per column, how high an extra piece may make it
  int allowed = 0;                          // extra pieces at most
  int choicesCounted = 1;
  int beamWidth = 1;
  const Field* chainField = nullptr;  // the lift's chain field, for the taste rules
};

// The lift's puzzle on another start field.
Puzzle liftOn(const LiftDesign& design, const Field& start);

// The answers of the list other than the stored answer.
std::vector<Answer> otherAnswers(const LiftDesign& design, const Field& start,
                                 const std::vector<Answer>& answers);

// True when another answer builds the very field the stored answer builds, with the pairs split
// or ordered differently: no extra piece tells the two apart.
bool anotherBuildsTheSameField(const LiftDesign& design, const Field& start,
                               const std::vector<Answer>& others);
