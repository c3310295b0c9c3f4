// The solve command: every distinct answer of a puzzle given as field and pairs, or as a link.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/bad_input.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/solve_progress.h"
#include "export/links.h"
#include "export/puzzle_link_reader.h"
#include "field/pair_text.h"
#include "puzzlegen/puzzle_goal.h"
#include "rules/rule_set.h"
#include "solver/answers.h"

namespace {

// More answers than this are counted but not listed: the list would not fit in memory.
constexpr std::int64_t MaxListedAnswers = 1'000'000;

// A puzzle to solve, as the command line gives it.
struct SolveInput {
  Field field;
  std::vector<PairColors> pairs;
  int goal = 0;
};

// The pairs of --pairs.
std::vector<PairColors> pairsFrom(const std::string& text) {
  PairsTextResult parsed = parsePairsText(text);
  if (!parsed.error.empty()) throw BadInput("--pairs: " + parsed.error);
  return std::move(parsed.pairs);
}

SolveInput solveInputFrom(const Settings& settings) {
  SolveInput input;
  if (settings.link) {
    const PuzzleLinkContents read = readPuzzleLink(*settings.link);
    if (!read.error.empty()) throw BadInput("--link: " + read.error);
    input = {read.field, read.pairs, read.goal};
  } else if (settings.startField && settings.pairs) {
    input.field = fieldFrom(*settings.startField, "--field");
    input.pairs = pairsFrom(*settings.pairs);
    input.goal = closingDigitGoal(input.field, static_cast<int>(input.pairs.size()));
  } else {
    throw BadInput("solve needs --field and --pairs, or --link");
  }
  if (settings.chain) {
    input.goal =
        static_cast<int>(numberFrom(*settings.chain, "--chain", 1, longestGoal(MaxAnswerPairs)));
  }
  if (const std::string fault = answerInputError(input.field, input.pairs, input.goal);
      !fault.empty()) {
    throw BadInput(fault);
  }
  return input;
}

}  // namespace

void setUpSolve(CLI::App& command, Settings& settings) {
  CLI::Option* field = command.add_option("--field", settings.startField, "The start field");
  CLI::Option* pairs =
      command.add_option("--pairs", settings.pairs, "The pairs in play order, as RG,BY");
  CLI::Option* link = command.add_option("--link", settings.link, "A puzzle link, or its body");
  field->needs(pairs);
  pairs->needs(field);
  link->excludes(field)->excludes(pairs);
  command
      .add_option("--chain", settings.chain,
                  "The chain length the last pair fires (default: the link's closing digit, "
                  "for --field the pieces of field and pairs in groups of four)")
      ->type_name("INT");
  addRealRules(command, settings);
}

int runSolve(const Settings& settings, Output output) {
  const SolveInput input = solveInputFrom(settings);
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
