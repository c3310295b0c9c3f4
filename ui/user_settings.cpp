/*
 * Copies the matching settings into freshly made generators; any generator field not set here
 * keeps its default.
 */
#include "ui/user_settings.h"

ChainFieldGenerator chainSearchOf(const UserSettings& settings, std::ostream* console) {
  ChainFieldGenerator search;
  search.chainCount = settings.chainLength;
  search.stepColors = settings.stepColors;
  search.realRules = settings.realRules;
  search.varied = settings.varied;
  search.console = console;
  return search;
}

PuzzleGenerator puzzleGeneratorOf(const UserSettings& settings, const Field& chainField) {
  PuzzleGenerator generator;
  generator.sourceField = chainField;
  // The pairs per puzzle become the generator's turn count.
  generator.turnCount = settings.pairs;
  generator.realRules = settings.realRules;
  return generator;
}
