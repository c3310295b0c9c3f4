// The designer's taste, measured: for chains of 4, 5 and 6 steps, 2, 3 and 4 pairs and seeds 1
// and 2, with and without the varied search, the first fields of each search designed as a
// collection does, and of the puzzles kept: how many start fields have a tower, how many of
// those with extra pieces leave any after the chain, how many have a near twin earlier in the
// same run, and how many fire the chain field's colour steps in another order; also how many
// fields gave a puzzle, and the grades of the puzzles per pair count.
//   build/bench/kwizblib_design_taste [fields per search]
// TASTE_PAIRS picks one pair count. Built against a tree without the taste rules (with
// KWIZBLIB_TASTE_BEFORE defined) it measures the figures before them.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "chaingen/chain_search.h"
#include "design/puzzle_designer.h"
#include "design/puzzle_taste.h"
#include "field/column_towers.h"
#include "puzzlegen/puzzle_generator.h"
#include "solver/answers.h"
#ifndef KWIZBLIB_TASTE_BEFORE
#include "solver/effort.h"
#endif
#include "tests/support/step_colors.h"

namespace {

struct Tally {
  int fields = 0;
  int fieldsWithPuzzle = 0;
  int puzzles = 0;
  int towers = 0;
  int withExtra = 0;
  int extraLeft = 0;
  int twins = 0;
  int otherOrder = 0;
  void add(const Tally& t) {
    fields += t.fields;
    fieldsWithPuzzle += t.fieldsWithPuzzle;
    puzzles += t.puzzles;
    towers += t.towers;
    withExtra += t.withExtra;
    extraLeft += t.extraLeft;
    twins += t.twins;
    otherOrder += t.otherOrder;
  }
};

double percent(int part, int whole) {
  return whole == 0 ? 0.0 : 100.0 * part / whole;
}

void printRow(const char* label, const Tally& t) {
  std::printf(
      "| %s | %d | %d (%.0f %%) | %d | %.1f %% | %d of %d (%.1f %%) | %.1f %% | %.1f %% |\n", label,
      t.fields, t.fieldsWithPuzzle, percent(t.fieldsWithPuzzle, t.fields), t.puzzles,
      percent(t.towers, t.puzzles), t.extraLeft, t.withExtra, percent(t.extraLeft, t.withExtra),
      percent(t.twins, t.puzzles), percent(t.otherOrder, t.puzzles));
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t fieldsPerSearch = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 15;
  const char* only = std::getenv("TASTE_PAIRS");
  std::printf(
      "| setting | fields | with a puzzle | puzzles | tower | extra pieces left | near twin | "
      "other order |\n| --- | --- | --- | --- | --- | --- | --- | --- |\n");
  AnswerSolver solver;
  Tally all;
  [[maybe_unused]] std::array<std::array<int, 5>, 5> grades{};  // [pairs][grade]
  for (const bool varied : {false, true}) {
    for (const char* colors : {"RGBY", "RGBYR", "RGBYRG"}) {
      for (int pairs = 2; pairs <= 4; ++pairs) {
        if (only != nullptr && pairs != std::atoi(only)) continue;
        Tally setting;
        for (unsigned seed = 1; seed <= 2; ++seed) {
          ChainFieldGenerator search;
          std::ostringstream console;
          search.console = &console;
          search.varied = varied;
          setStepColors(search, colors);
          RandomSource random(seed);
          generateChainFields(search, random);
          std::vector<Puzzle> run;  // the puzzles the run keeps, in order
          const std::size_t count = std::min(fieldsPerSearch, search.results.size());
          for (std::size_t i = 0; i < count; ++i) {
            const Field& chainField = search.results[i];
            PuzzleGenerator generator;
            generator.sourceField = chainField;
            generator.turnCount = pairs;
            generatePuzzles(generator, random);
            DesignSettings design;
            design.turns = pairs;
            const DesignResult result =
                designPuzzles(chainField, generator.puzzles, design, solver);
            ++setting.fields;
            if (!result.puzzles.empty()) ++setting.fieldsWithPuzzle;
            for (const DesignedPuzzle& designed : result.puzzles) {
              bool sameStart = false;
              bool twin = false;
              for (const Puzzle& earlier : run) {
                sameStart = sameStart || earlier.field == designed.puzzle.field;
                twin = twin || nearTwins(earlier, designed.puzzle);
              }
              if (sameStart) continue;
#ifndef KWIZBLIB_TASTE_BEFORE
              if (twin) continue;  // as the collection leaves it out
#endif
              run.push_back(designed.puzzle);
              ++setting.puzzles;
              setting.twins += twin ? 1 : 0;
              setting.towers += hasTowerColumn(designed.puzzle.field) ? 1 : 0;
              const AnswerChainTaste taste = answerChainTaste(chainField, designed.puzzle);
              setting.otherOrder += taste.inOrder ? 0 : 1;
              if (designed.extraPieces > 0) {
                ++setting.withExtra;
                setting.extraLeft += taste.piecesLeft > 0 ? 1 : 0;
              }
#ifndef KWIZBLIB_TASTE_BEFORE
              ++grades[pairs][effortGrade(storedAnswerEffort(designed.puzzle))];
#endif
            }
          }
        }
        const std::string label =
            std::string(varied ? "varied " : "") + colors + ", " + std::to_string(pairs) + " pairs";
        printRow(label.c_str(), setting);
        std::fflush(stdout);
        all.add(setting);
      }
    }
  }
  printRow("all", all);
#ifndef KWIZBLIB_TASTE_BEFORE
  for (int pairs = 2; pairs <= 4; ++pairs) {
    std::printf("grades, %d pairs: 1: %d, 2: %d, 3: %d, 4: %d\n", pairs, grades[pairs][1],
                grades[pairs][2], grades[pairs][3], grades[pairs][4]);
  }
#endif
  return 0;
}
