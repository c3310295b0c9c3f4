// The generate command: what the generate button does, the chain search from the empty field
// and the puzzles of the first chain field, given as the two links.

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "chaingen/chain_search.h"
#include "cli/asked_search.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "export/link_hosts.h"
#include "export/links.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"

void setUpGenerate(CLI::App& command, Settings& settings) {
  addChain(command, settings, "One colour letter per step (R G B Y)");
  addTurns(command, settings);
  addSeed(command, settings);
  addRealRules(command, settings);
  addVaried(command, settings);
}

int runGenerate(const Settings& settings, Output output) {
  ChainFieldGenerator chainGenerator = askedSearch(settings, output.console);
  PuzzleGenerator puzzleGenerator;
  puzzleGenerator.turnCount = turnsFrom(settings);
  puzzleGenerator.realRules = settings.realRules;
  RandomSource random(seedFrom(settings));
  generateChainFields(chainGenerator, random);
  if (chainGenerator.results.empty()) {
    output.console << "kwizblib-cli: no chain field: the search found none for these colours\n";
    return StatusNothingMade;
  }
  puzzleGenerator.sourceField = chainGenerator.results.front();
  generatePuzzles(puzzleGenerator, random);
  if (puzzleGenerator.puzzles.empty()) {
    output.console << "kwizblib-cli: " << noPuzzleReason(puzzleGenerator.turnCount) << '\n';
    return StatusNothingMade;
  }
  output.results << buildChainLink(puzzleGenerator.sourceField) << '\n'
                 << buildPuzzleLink(puzzleGenerator.puzzles.front()) << '\n';
  // Said with the links only, so that commands without links keep a quiet standard error.
  if (const std::string note = placeholderHostNote(); !note.empty()) {
    output.console << "kwizblib-cli: " << note << '\n';
  }
  return StatusDone;
}
