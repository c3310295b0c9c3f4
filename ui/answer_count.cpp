#include "ui/answer_count.h"

#include <string>

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "puzzlegen/puzzle.h"
#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "ui/editor.h"
#include "ui/ui_state.h"

namespace {

// The answer count's line under the puzzle counter, ending 4 pixels left of the puzzle field.
constexpr int AnswerCountRight = 476;
constexpr int AnswerCountY = 450;

}  // namespace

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
  // Right-aligned against the puzzle field, so that a long count never runs into it.
  const std::string text =
      "答え " + std::to_string(static_cast<long long>(state.shownAnswers.count)) + "通り";
  kit::drawText(AnswerCountRight - kit::textWidth(text), AnswerCountY, text, White);
}
