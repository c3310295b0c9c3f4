// The collect command: a chain search, the puzzles of every chain field found, and their answer
// counts on several threads.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <thread>
#include <vector>

#include "chaingen/chain_search.h"
#include "cli/asked_search.h"
#include "cli/commands.h"
#include "cli/graded_lines.h"
#include "cli/options.h"
#include "collect/collected_puzzles.h"
#include "collect/designed_puzzles.h"
#include "random/random_source.h"

namespace {

// The threads asked for, or one per core.
unsigned threadsFrom(const Settings& settings) {
  // --threads is kept as text and read here as plain decimal from 1 to 256; anything else is
  // refused as BadInput.
  if (settings.threads)
    return static_cast<unsigned>(numberFrom(*settings.threads, "--threads", 1, 256));
  // hardware_concurrency may return 0 when the core count is unknown; the max keeps at least one
  // thread.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void setUpCollect(CLI::App& command, Settings& settings) {
  addChain(command, settings, "One colour letter per step (R G B Y)");
  addTurns(command, settings);
  addSeed(command, settings);
  // --unique is what makes the grade options acceptable without --design.
  command.add_flag("--unique", settings.unique, "Keep only the puzzles with exactly one answer");
  addRealRules(command, settings);
  addVaried(command, settings);
  addDesign(command, settings);
  addGrade(command, settings);
  command
      .add_option("--threads", settings.threads,
                  "Threads counting answers, 1 to 256 (default: one per core); the output is the "
                  "same for any number")
      ->type_name("INT");
}

int runCollect(const Settings& settings, Output output) {
  // The grade options are checked before any search, so a bad combination is refused before work
  // starts.
  const GradeChoice grades = gradeChoiceFrom(settings, settings.unique || settings.design);
  // askedSearch refuses a bad --count or --colors here, also before any search runs.
  ChainFieldGenerator search = askedSearch(settings, output.console);
  CollectSettings collect;
  collect.turns = turnsFrom(settings);
  collect.unique = settings.unique;
  collect.realRules = settings.realRules;
  collect.threads = threadsFrom(settings);
  RandomSource random(seedFrom(settings));
  // --design gives puzzles made to have one answer, each with its extra piece count; otherwise the
  // plain collection, filtered by --unique.
  const std::vector<CollectedPuzzle> collected =
      settings.design ? collectDesignedPuzzles(search, collect, random)
                      : collectPuzzles(search, collect, random);
  KeptList lines;
  lines.kind = ListKind::CollectedPuzzles;
  // Each puzzle found adds one entry to each column, keeping the columns the same length;
  // extraPieces is filled only with --design and otherwise stays empty.
  for (const CollectedPuzzle& found : collected) {
    lines.chainFields.push_back(found.chainField);
    lines.puzzles.push_back(found.puzzle);
    lines.answers.push_back(found.answers);
    if (settings.design) lines.extraPieces.push_back(found.extraPieces);
  }
  // Grading may drop rows from every column at once; the list is written even when nothing is
  // left.
  gradeList(lines, grades, RuleSet{settings.realRules});
  output.results << keptListText(lines);
  // Checked before the empty case: puzzles were collected, but the grades asked for removed all of
  // them.
  if (!collected.empty() && lines.puzzles.empty()) {
    output.console << "kwizblib-cli: no puzzle: none of the " << collected.size()
                   << " collected is of grade " << grades.least << " to " << grades.most << '\n';
    return StatusNothingMade;
  }
  // search.results tells apart a search that found no chain field from chain fields that gave no
  // puzzle.
  if (collected.empty()) {
    output.console << "kwizblib-cli: no puzzle: "
                   << (search.results.empty() ? "the search found no chain field"
                                              : "no chain field found gave one")
                   << '\n';
    return StatusNothingMade;
  }
  return StatusDone;
}
