// The designer's yield, measured: for each chain setting and pair count, the chain fields of
// seeds 1 to 3 (the first 20 of each search), how many give at least one one-answer puzzle
// without extra pieces and with the designer, how long the first designed puzzle takes, and how
// many extra pieces the designed puzzles have. Prints one table row per setting.
//   build/bench/kwizblib_design_yield [fields per seed]
// DESIGN_PAIRS and DESIGN_COLORS pick rows; DESIGN_BEAM, DESIGN_CHOICES_COUNTED,
// DESIGN_ANSWER_LIMIT, DESIGN_LIFTS_TRIED, DESIGN_FEW_ANSWERS and DESIGN_SET_COUNTS,
// DESIGN_SET_VERDICTS, DESIGN_SET_LIFTS, DESIGN_SET_ANSWER_LIMIT try other designer settings.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "chaingen/chain_search.h"
#include "design/puzzle_designer.h"
#include "puzzlegen/puzzle_generator.h"
#include "solver/answers.h"
#include "tests/support/step_colors.h"

namespace {

struct Setting {
  const char* colors;
  int pairs;
};

constexpr std::array<Setting, 10> settings = {{{"RGB", 3},
                                               {"RGBY", 3},
                                               {"RRGB", 3},
                                               {"RGBYR", 3},
                                               {"RGBYRG", 3},
                                               {"RGB", 4},
                                               {"RGBY", 4},
                                               {"RRGB", 4},
                                               {"RGBYR", 4},
                                               {"RGBYRG", 4}}};

// The CPU time this thread has used, in milliseconds: the designer's time on one core, whatever
// else the machine runs.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Settings other than the defaults, from the environment, for trying alternatives.
void tune(DesignSettings& design) {
  if (const char* limit = std::getenv("DESIGN_ANSWER_LIMIT")) design.answerLimit = std::atoi(limit);
  if (const char* tried = std::getenv("DESIGN_LIFTS_TRIED")) design.liftsTried = std::atoi(tried);
  if (const char* few = std::getenv("DESIGN_FEW_ANSWERS")) design.fewAnswers = std::atoi(few);
  if (const char* beam = std::getenv("DESIGN_BEAM")) design.beamWidth = std::atoi(beam);
  if (const char* counts = std::getenv("DESIGN_SET_COUNTS")) design.setCounts = std::atoi(counts);
  if (const char* verdicts = std::getenv("DESIGN_SET_VERDICTS"))
    design.setVerdicts = std::atoll(verdicts);
  if (const char* lifts = std::getenv("DESIGN_SET_LIFTS")) design.setLifts = std::atoi(lifts);
  if (const char* limit = std::getenv("DESIGN_SET_ANSWER_LIMIT"))
    design.setAnswerLimit = std::atoll(limit);
  if (const char* counted = std::getenv("DESIGN_CHOICES_COUNTED"))
    design.choicesCounted = std::atoi(counted);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t fieldsPerSeed = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20;
  std::printf(
      "| colours | pairs | fields | before | after | median ms (first) | 90th ms (first) | "
      "slowest ms (first) | median ms (field) | puzzles | extra 0/1/2/3 | screened |\n");
  AnswerSolver solver;
  // Per pair count: the time to the first designed puzzle of every field, and the fields.
  std::array<std::vector<double>, 5> firstByPairs;
  std::array<int, 5> fieldsByPairs{};
  std::array<int, 5> afterByPairs{};
  std::vector<double> fourPairGoalFirst;  // the 4-pair settings of the goal
  // DESIGN_PAIRS and DESIGN_COLORS pick settings out of the table.
  const char* only = std::getenv("DESIGN_PAIRS");
  const char* onlyColors = std::getenv("DESIGN_COLORS");
  for (const Setting& setting : settings) {
    if (only != nullptr && setting.pairs != std::atoi(only)) continue;
    if (onlyColors != nullptr && std::string(onlyColors) != setting.colors) continue;
    int fields = 0;
    int before = 0;
    int after = 0;
    int screened = 0;
    std::array<int, MostExtraPieces + 1> extras{};
    std::vector<double> firstTimes;
    std::vector<double> fieldTimes;
    for (unsigned seed = 1; seed <= 3; ++seed) {
      ChainFieldGenerator search;
      std::ostringstream console;
      search.console = &console;
      setStepColors(search, setting.colors);
      RandomSource random(seed);
      generateChainFields(search, random);
      const std::size_t count = std::min(fieldsPerSeed, search.results.size());
      for (std::size_t i = 0; i < count; ++i) {
        const Field& chainField = search.results[i];
        PuzzleGenerator generator;
        generator.sourceField = chainField;
        generator.turnCount = setting.pairs;
        generatePuzzles(generator, random);
        ++fields;

        DesignSettings plain;
        plain.turns = setting.pairs;
        plain.extraPieces = 0;
        plain.wanted = 1;
        if (!designPuzzles(chainField, generator.puzzles, plain, solver).puzzles.empty()) ++before;

        DesignSettings first;
        first.turns = setting.pairs;
        first.wanted = 1;
        tune(first);
        const double firstStart = threadMilliseconds();
        designPuzzles(chainField, generator.puzzles, first, solver);
        firstTimes.push_back(threadMilliseconds() - firstStart);

        DesignSettings full;
        full.turns = setting.pairs;
        tune(full);
        const double fullStart = threadMilliseconds();
        const DesignResult all = designPuzzles(chainField, generator.puzzles, full, solver);
        fieldTimes.push_back(threadMilliseconds() - fullStart);
        if (!all.puzzles.empty()) ++after;
        screened += all.liftsScreened;
        for (const DesignedPuzzle& designed : all.puzzles) ++extras[designed.extraPieces];
      }
    }
    firstByPairs[setting.pairs].insert(firstByPairs[setting.pairs].end(), firstTimes.begin(),
                                       firstTimes.end());
    // R G B with 4 pairs keeps only 4 pieces of its chain field: reported, not a goal.
    if (setting.pairs == 4 && std::string(setting.colors) != "RGB")
      fourPairGoalFirst.insert(fourPairGoalFirst.end(), firstTimes.begin(), firstTimes.end());
    fieldsByPairs[setting.pairs] += fields;
    afterByPairs[setting.pairs] += after;
    std::vector<double> sorted = firstTimes;
    std::sort(sorted.begin(), sorted.end());
    const double ninetieth = sorted.empty() ? 0 : sorted[sorted.size() * 9 / 10];
    std::printf(
        "| %s | %d | %d | %d (%.0f %%) | %d (%.0f %%) | %.1f | %.1f | %.1f | %.1f | %d | "
        "%d/%d/%d/%d "
        "| %d |\n",
        setting.colors, setting.pairs, fields, before, 100.0 * before / std::max(fields, 1), after,
        100.0 * after / std::max(fields, 1), median(firstTimes), ninetieth,
        sorted.empty() ? 0 : sorted.back(), median(fieldTimes),
        extras[0] + extras[1] + extras[2] + extras[3], extras[0], extras[1], extras[2], extras[3],
        screened);
    std::fflush(stdout);
  }
  for (int pairs = 3; pairs <= 4; ++pairs) {
    if (fieldsByPairs[pairs] == 0) continue;
    std::printf("%d pairs, all settings: %d of %d fields (%.0f %%), median ms (first) %.1f\n",
                pairs, afterByPairs[pairs], fieldsByPairs[pairs],
                100.0 * afterByPairs[pairs] / fieldsByPairs[pairs], median(firstByPairs[pairs]));
  }
  if (!fourPairGoalFirst.empty()) {
    std::printf("4 pairs without R G B: %zu fields, median ms (first) %.1f\n",
                fourPairGoalFirst.size(), median(fourPairGoalFirst));
  }
  return 0;
}
