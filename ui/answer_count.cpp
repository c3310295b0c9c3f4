#include "ui/answer_count.h"

#include "kit/kit.h"
#include "puzzlegen/puzzle.h"
#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "ui/editor.h"
#include "ui/screen_colors.h"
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

void refreshAnswerCount(UiState& state) {
  ShownAnswerCount& shown = state.shownAnswers;
  const Puzzle& puzzle = shownPuzzle(state);
  if (shown.count >= 0 && shown.puzzle == puzzle && shown.realRules == state.realRules) return;
  shown.puzzle = puzzle;
  shown.realRules = state.realRules;
  shown.count = countAnswersToGoal(*state.answerSolver, puzzle, shownGoalOf(state, puzzle),
                                   RuleSet{state.realRules});
}

void drawAnswerCount(const UiState& state) {
  const Puzzle& puzzle = shownPuzzle(state);
  if (puzzle.pairCount() == 0 || state.shownAnswers.count < 0) return;
  if (!(state.shownAnswers.puzzle == puzzle)) return;
  kit::drawFormattedText(400, 450, White, "答え %lld通り",
                         static_cast<long long>(state.shownAnswers.count));
}
