#pragma once
// The answer count of the puzzle on display and, with one answer, its grade: worked out once when
// a puzzle is first shown (its record keeps them), and drawn beside the puzzle counter.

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

// The grade of `puzzle` under `rules` when it has exactly one answer for the goal `goal` (1 to
// 4); 0 for any other puzzle.
int gradeForGoal(AnswerSolver& solver, const Puzzle& puzzle, int goal, RuleSet rules);

// "答え N通り" below the puzzle counter and, with one answer, "難易度" and its stars beside it, for
// a puzzle on display once it was counted.
void drawAnswerCount(const UiState& state);
