/*
 * Counts a puzzle's answers, grades a puzzle that has a single answer, and draws the stored count
 * and grade. Counting and grading both return 0 for a puzzle without pairs or a goal of 0 before
 * asking the solver. Drawing only reads the values already kept in the display record.
 */
#include "ui/answer_count.h"

#include <array>
#include <span>
#include <string>

#include "kit/kit.h"
#include "picture/grade_text.h"
#include "picture/screen_colors.h"
#include "puzzlegen/puzzle.h"
#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "solver/effort.h"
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

int gradeForGoal(AnswerSolver& solver, const Puzzle& puzzle, int goal, RuleSet rules) {
  // A puzzle with more pairs than MaxAnswerPairs would not fit the fixed array below, so it gets
  // grade 0.
  if (puzzle.pairCount() == 0 || puzzle.pairCount() > MaxAnswerPairs || goal == 0) return 0;
  std::array<PairColors, MaxAnswerPairs> inPlayOrder{};
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) inPlayOrder[i] = puzzle.pairToPlay(i);
  const std::span<const PairColors> pairs(inPlayOrder.data(),
                                          static_cast<std::size_t>(puzzle.pairCount()));
  const Answers answers = solver.findAnswers(puzzle.field, pairs, goal, rules);
  // Effort is measured on the one listed answer, so a count of one with an empty list also gives
  // 0.
  if (answers.count != 1 || answers.list.size() != 1) return 0;
  return effortGrade(answerEffort(puzzle.field, pairs, answers.list.front(), rules));
}

void drawAnswerCount(const UiState& state) {
  const PuzzleShown& shown = state.display.puzzle;
  // A negative count marks a shown puzzle that was not yet counted, so nothing is drawn.
  if (!shown.shown() || shown.answers < 0) return;
  // Right-aligned against the puzzle field, so that a long count never runs into it.
  const std::string text = "答え " + std::to_string(static_cast<long long>(shown.answers)) + "通り";
  kit::drawText(main_layout::AnswerCountRight - kit::textWidth(text), main_layout::AnswerCountY,
                text, White);
  if (shown.answers == 1 && shown.grade > 0) {
    kit::drawText(main_layout::GradeX, main_layout::GradeY, gradeText(shown.grade), White);
  }
}
