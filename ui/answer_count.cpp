#include "ui/answer_count.h"

#include <string>

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "puzzlegen/puzzle.h"
#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "ui/main_layout.h"
#include "ui/ui_state.h"

std::int64_t countShownAnswers(AnswerSolver& solver, const Puzzle& puzzle, RuleSet rules) {
  if (puzzle.pairCount() == 0) return 0;
  return countAnswersToGoal(solver, puzzle, puzzleGoal(puzzle), rules);
}

std::int64_t countAnswersToGoal(AnswerSolver& solver, const Puzzle& puzzle, int goal,
                                RuleSet rules) {
  if (puzzle.pairCount() == 0 || goal == 0) return 0;
  return solver.countPuzzleAnswers(puzzle, goal, rules);
}

void drawAnswerCount(const UiState& state) {
  const PuzzleShown& shown = state.display.puzzle;
  if (!shown.shown() || shown.answers < 0) return;
  // Right-aligned against the puzzle field, so that a long count never runs into it.
  const std::string text = "答え " + std::to_string(static_cast<long long>(shown.answers)) + "通り";
  kit::drawText(main_layout::AnswerCountRight - kit::textWidth(text), main_layout::AnswerCountY,
                text, White);
}
