/*
 * Collects puzzles in three passes: a chain search fills search.results, the generator lifts
 * puzzles from each result field with its draws taken in order, and countAnswersOnThreads counts
 * them all before the filter keeps them.
 */
#include "collect/collected_puzzles.h"

#include <string>
#include <unordered_set>

#include "collect/threaded_answers.h"
#include "puzzlegen/puzzle_generator.h"

std::vector<CollectedPuzzle> collectPuzzles(ChainFieldGenerator& search,
                                            const CollectSettings& settings, RandomSource& random) {
  search.realRules = settings.realRules;
  generateChainFields(search, random);
  // All draws are made here, on this thread, before any counting starts.
  std::vector<Puzzle> puzzles;
  std::vector<std::size_t> fieldOf;
  PuzzleGenerator generator;
  generator.turnCount = settings.turns;
  generator.realRules = settings.realRules;
  for (std::size_t field = 0; field < search.results.size(); ++field) {
    generator.sourceField = search.results[field];
    generatePuzzles(generator, random);
    puzzles.insert(puzzles.end(), generator.puzzles.begin(), generator.puzzles.end());
    // fieldOf[i] is the chain field index of puzzle i, so a field giving 3 puzzles appends its
    // index 3 times.
    fieldOf.insert(fieldOf.end(), generator.puzzles.size(), field);
  }
  const std::vector<std::int64_t> counts =
      countAnswersOnThreads(puzzles, RuleSet{settings.realRules}, settings.threads);
  std::vector<CollectedPuzzle> collected;
  std::unordered_set<std::string> startFields;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (settings.unique && counts[i] != 1) continue;
    const Field& start = puzzles[i].field;
    // The start field's cells form a string key, and emplace returns false for a repeat, which is
    // then skipped.
    if (search.varied && !startFields.emplace(start.cells.begin(), start.cells.end()).second)
      continue;
    collected.push_back({search.results[fieldOf[i]], puzzles[i], counts[i]});
  }
  return collected;
}
