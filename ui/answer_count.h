#pragma once
// The answer count of the puzzle on display: counted once when a puzzle is first shown (its
// record keeps it), and drawn beside the puzzle counter.

#include <cstdint>

#include "rules/rule_set.h"

class AnswerSolver;
struct Puzzle;
struct UiState;

// The distinct answers of `puzzle` under `rules`, the goal being the chain its stored answer
// fires; 0 for a puzzle without pairs.
std::int64_t countShownAnswers(AnswerSolver& solver, const Puzzle& puzzle, RuleSet rules);

// The distinct answers of `puzzle` under `rules` for the goal `goal`; 0 for a puzzle without
// pairs or a goal of 0.
std::int64_t countAnswersToGoal(AnswerSolver& solver, const Puzzle& puzzle, int goal,
                                RuleSet rules);

// "答え N通り" below the puzzle counter, for a puzzle on display once it was counted.
void drawAnswerCount(const UiState& state);
