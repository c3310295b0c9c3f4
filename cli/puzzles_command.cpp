// The puzzles command: the puzzles of one chain field, with their answer counts when asked.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "cli/commands.h"
#include "cli/graded_lines.h"
#include "cli/options.h"
#include "design/puzzle_designer.h"
#include "puzzlegen/puzzle_generator.h"
#include "puzzlegen/puzzle_goal.h"
#include "random/random_source.h"
#include "rules/rule_set.h"
#include "solver/answers.h"

namespace {

// The console line when the grades asked for left out every puzzle made.
void sayNoneOfTheGrades(const KeptList& lines, const GradeChoice& grades, std::size_t made,
                        Output output) {
  if (made > 0 && lines.puzzles.empty()) {
    output.console << "kwizblib-cli: no puzzle of grade " << grades.least << " to " << grades.most
                   << " among the " << made << " made\n";
  }
}

// The puzzle lines, with --answers their answer counts, with --unique only one-answer puzzles,
// graded as asked. The goal is the chain the field fires.
void writePuzzleLines(const Settings& settings, const GradeChoice& grades,
                      const PuzzleGenerator& generator, Output output) {
  std::vector<std::int64_t> counts;
  if (settings.answers || settings.unique) {
    const int goal = chainFieldGoal(generator.sourceField);
    AnswerSolver solver;
    for (const Puzzle& puzzle : generator.puzzles) {
      counts.push_back(solver.countPuzzleAnswers(puzzle, goal, RuleSet{settings.realRules}));
    }
  }
  KeptList lines;
  lines.kind = ListKind::Puzzles;
  for (std::size_t i = 0; i < generator.puzzles.size(); ++i) {
    if (settings.unique && counts[i] != 1) continue;
    lines.puzzles.push_back(generator.puzzles[i]);
    if (settings.answers) lines.answers.push_back(counts[i]);
  }
  const std::size_t made = lines.puzzles.size();
  gradeList(lines, grades, RuleSet{settings.realRules});
  output.results << keptListText(lines);
  sayNoneOfTheGrades(lines, grades, made, output);
}

// The designed puzzles, each with one answer, "extra N" at the end of its line, graded as asked;
// the console says why when there is none.
void writeDesignedPuzzles(const Settings& settings, const GradeChoice& grades, Output output) {
  const Field chainField = fieldFrom(settings.field, "--field");
  DesignSettings design;
  design.turns = turnsFrom(settings);
  design.realRules = settings.realRules;
  RandomSource random(seedFrom(settings));
  AnswerSolver solver;
  const DesignResult result = designChainField(chainField, design, random, solver);
  KeptList lines;
  lines.kind = ListKind::Puzzles;
  for (const DesignedPuzzle& designed : result.puzzles) {
    lines.puzzles.push_back(designed.puzzle);
    if (settings.answers) lines.answers.push_back(1);
    lines.extraPieces.push_back(designed.extraPieces);
  }
  gradeList(lines, grades, RuleSet{settings.realRules});
  output.results << keptListText(lines);
  sayNoneOfTheGrades(lines, grades, result.puzzles.size(), output);
  if (result.puzzles.empty()) {
    output.console << "kwizblib-cli: " << designFailureText(result.failure, design.turns) << '\n';
  }
}

}  // namespace

void setUpPuzzles(CLI::App& command, Settings& settings) {
  command.add_option("--field", settings.field, "The chain field")->required();
  addTurns(command, settings);
  addSeed(command, settings);
  command.add_flag("--answers", settings.answers,
                   "Add each puzzle's answer count as a fifth column");
  command.add_flag("--unique", settings.unique, "Keep only the puzzles with exactly one answer");
  addRealRules(command, settings);
  addDesign(command, settings);
  addGrade(command, settings);
}

int runPuzzles(const Settings& settings, Output output) {
  const GradeChoice grades = gradeChoiceFrom(settings, settings.unique || settings.design);
  if (settings.design) {
    writeDesignedPuzzles(settings, grades, output);
    return StatusDone;
  }
  PuzzleGenerator generator;
  generator.turnCount = turnsFrom(settings);
  generator.sourceField = fieldFrom(settings.field, "--field");
  generator.realRules = settings.realRules;
  RandomSource random(seedFrom(settings));
  generatePuzzles(generator, random);
  writePuzzleLines(settings, grades, generator, output);
  if (generator.puzzles.empty()) {
    output.console << "kwizblib-cli: " << noPuzzleReason(generator.turnCount) << '\n';
  }
  return StatusDone;
}
