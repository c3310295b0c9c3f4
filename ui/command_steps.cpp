#include "ui/command_steps.h"

#include <iostream>

#include "export/links.h"
#include "kit/kit.h"
#include "ui/finished_work.h"
#include "ui/ui_state.h"

void printAndOpenLinks(const Field& chainField, const Puzzle& puzzle) {
  std::cout << buildChainLink(chainField) << '\n' << std::flush;
  std::cout << buildPuzzleLink(puzzle) << '\n' << std::flush;
  kit::copyToClipboard(buildPuzzleLink(puzzle));
  kit::openLink(buildPuzzleLink(puzzle));
}

void runChainSearch(UiState& state) {
  ChainFieldGenerator& generator = state.chainGenerator;
  generator.workField = Field{};
  generator.realRules = state.realRules;
  generator.varied = state.varied;
  generateChainFields(generator, state.random);
  showChainSearchResults(state);
}

void runPuzzleGeneration(UiState& state) {
  PuzzleGenerator& generator = state.puzzleGenerator;
  generator.sourceField = state.chainFields.shown;
  generator.realRules = state.realRules;
  generatePuzzles(generator, state.random);
  if (generator.puzzles.empty()) {
    showNoPuzzlesMade(state);
    return;
  }
  showGeneratedPuzzles(state);
}
