// The solve command: every distinct answer of a puzzle given as field and pairs, or as a link.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/given_puzzle.h"
#include "cli/options.h"
#include "cli/solve_progress.h"
#include "rules/rule_set.h"
#include "solver/answers.h"

namespace {

// More answers than this are counted but not listed: the list would not fit in memory.
constexpr std::int64_t MaxListedAnswers = 1'000'000;

}  // namespace

void setUpSolve(CLI::App& command, Settings& settings) {
  addGivenPuzzle(command, settings);
  addRealRules(command, settings);
}

int runSolve(const Settings& settings, Output output) {
  const GivenPuzzle input = givenPuzzleFrom(settings, "solve");
  const RuleSet rules{settings.realRules};
  AnswerSolver solver;
  solver.reportProgress(
      SolveProgressLines(output.console, [] { return std::chrono::steady_clock::now(); }));
  const std::int64_t count = solver.countAnswers(input.field, input.pairs, input.goal, rules);
  output.results << "answers " << count << '\n';
  if (count > MaxListedAnswers) {
    output.console << "kwizblib-cli: " << count << " answers are too many to list (at most "
                   << MaxListedAnswers << "); only their number is printed\n";
    return StatusDone;
  }
  const Answers answers = solver.findAnswers(input.field, input.pairs, input.goal, rules);
  for (const Answer& answer : answers.list) output.results << placementsText(answer) << '\n';
  return StatusDone;
}
