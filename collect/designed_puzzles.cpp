#include "collect/designed_puzzles.h"

#include <algorithm>
#include <string>
#include <thread>
#include <unordered_set>

#include "design/puzzle_designer.h"
#include "design/puzzle_taste.h"
#include "puzzlegen/puzzle_generator.h"
#include "solver/answers.h"

namespace {

// Designs the fields first, first + stride, ... into their places in `results`.
void designStride(const std::vector<Field>& fields, const std::vector<std::vector<Puzzle>>& lifts,
                  const DesignSettings& settings, std::size_t first, std::size_t stride,
                  std::vector<DesignResult>& results) {
  AnswerSolver solver;
  for (std::size_t i = first; i < fields.size(); i += stride) {
    results[i] = designPuzzles(fields[i], lifts[i], settings, solver);
  }
}

}  // namespace

std::vector<CollectedPuzzle> collectDesignedPuzzles(ChainFieldGenerator& search,
                                                    const CollectSettings& settings,
                                                    RandomSource& random) {
  search.realRules = settings.realRules;
  generateChainFields(search, random);
  // All draws are made here, on this thread, before any design starts.
  const std::vector<Field>& fields = search.results;
  std::vector<std::vector<Puzzle>> lifts(fields.size());
  PuzzleGenerator generator;
  generator.turnCount = settings.turns;
  generator.realRules = settings.realRules;
  for (std::size_t field = 0; field < fields.size(); ++field) {
    generator.sourceField = fields[field];
    generatePuzzles(generator, random);
    lifts[field] = generator.puzzles;
  }
  DesignSettings design;
  design.turns = settings.turns;
  design.realRules = settings.realRules;
  std::vector<DesignResult> results(fields.size());
  const std::size_t stride =
      std::clamp<std::size_t>(settings.threads, 1, std::max<std::size_t>(fields.size(), 1));
  std::vector<std::thread> helpers;
  for (std::size_t first = 1; first < stride; ++first) {
    helpers.emplace_back(designStride, std::cref(fields), std::cref(lifts), std::cref(design),
                         first, stride, std::ref(results));
  }
  designStride(fields, lifts, design, 0, stride, results);
  for (std::thread& helper : helpers) helper.join();

  std::vector<CollectedPuzzle> collected;
  std::unordered_set<std::string> startFields;
  for (std::size_t field = 0; field < fields.size(); ++field) {
    for (const DesignedPuzzle& designed : results[field].puzzles) {
      const Field& start = designed.puzzle.field;
      if (!startFields.emplace(start.cells.begin(), start.cells.end()).second) continue;
      const bool twin = std::any_of(collected.begin(), collected.end(), [&](const auto& kept) {
        return nearTwins(kept.puzzle, designed.puzzle);
      });
      if (twin) continue;
      collected.push_back({fields[field], designed.puzzle, 1, designed.extraPieces});
    }
  }
  return collected;
}
