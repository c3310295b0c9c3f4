/*
 * Turns chain fields into one-answer puzzles. Every field's lifts are generated first on the
 * calling thread, so the random draws keep one order. With several threads, the fields are
 * designed in fixed strides into results before the keeping loop runs; with one thread, the loop
 * designs each field in its turn. The loop then drops repeated start fields and near twins and
 * reports to the watch.
 */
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
    // Index i is written only by the thread whose first is i % stride.
    results[i] = designPuzzles(fields[i], lifts[i], settings, solver);
  }
}

}  // namespace

std::vector<CollectedPuzzle> collectOneAnswerPuzzles(const std::vector<Field>& fields,
                                                     const CollectSettings& settings,
                                                     RandomSource& random,
                                                     const DesignWatch& watch) {
  // All draws are made here, on this thread, before any design starts.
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
  design.keepGoing = watch.keepGoing;
  // stopped stays false when no keepGoing is set, and the design settings carry the same function
  // so the designer can stop inside a field.
  const auto stopped = [&watch] { return watch.keepGoing && !watch.keepGoing(); };
  std::vector<DesignResult> results(fields.size());
  // stride is threads clamped to 1 through the field count: 8 threads on 3 fields give 3, 0
  // threads give 1, and no fields still give 1.
  const std::size_t stride =
      std::clamp<std::size_t>(settings.threads, 1, std::max<std::size_t>(fields.size(), 1));
  if (stride > 1) {
    std::vector<std::thread> helpers;
    // Helpers take the fields with i % stride from 1 up, this thread takes those with 0, and all
    // join before the keeping loop reads results.
    for (std::size_t first = 1; first < stride; ++first) {
      helpers.emplace_back(designStride, std::cref(fields), std::cref(lifts), std::cref(design),
                           first, stride, std::ref(results));
    }
    designStride(fields, lifts, design, 0, stride, results);
    for (std::thread& helper : helpers) helper.join();
  }

  // One loop keeps the puzzles, in field order: on one thread each field is designed in its
  // turn, so a watcher sees its puzzles as soon as they are kept.
  AnswerSolver solver;
  std::vector<CollectedPuzzle> collected;
  std::unordered_set<std::string> startFields;
  std::int64_t liftsCounted = 0;
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (stride == 1) {
      // A stop seen after designing a field drops that field's puzzles as well.
      if (stopped()) break;
      results[field] = designPuzzles(fields[field], lifts[field], design, solver);
      if (stopped()) break;
    }
    for (const DesignedPuzzle& designed : results[field].puzzles) {
      const Field& start = designed.puzzle.field;
      // A repeated start field is skipped before the near-twin scan, which compares the puzzle
      // with each one kept so far.
      if (!startFields.emplace(start.cells.begin(), start.cells.end()).second) continue;
      const bool twin = std::any_of(collected.begin(), collected.end(), [&](const auto& kept) {
        return nearTwins(kept.puzzle, designed.puzzle);
      });
      if (twin) continue;
      // The answer count is stored as 1 without recounting here.
      collected.push_back({fields[field], designed.puzzle, 1, designed.extraPieces});
      if (watch.onPuzzle) watch.onPuzzle(collected.back(), field);
    }
    liftsCounted += results[field].liftsCounted;
    // A field whose puzzles were all dropped still adds its lifts to the count.
    if (watch.onProgress) watch.onProgress(liftsCounted, collected.size());
  }
  return collected;
}

std::vector<CollectedPuzzle> collectDesignedPuzzles(ChainFieldGenerator& search,
                                                    const CollectSettings& settings,
                                                    RandomSource& random) {
  search.realRules = settings.realRules;
  generateChainFields(search, random);
  // The same random source, already advanced by the search, supplies the lift draws.
  return collectOneAnswerPuzzles(search.results, settings, random);
}
