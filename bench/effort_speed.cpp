// The effort figure's speed, measured: designed puzzles of 2, 3 and 4 pairs from the first
// fields of chains of 4, 5 and 6 steps (seed 1), each figure worked out on one core from the
// stored answer (as the command line does for a designed or counted puzzle), and with the solve
// that finds the one answer first (as a list read back does). Prints the median, 90th percentile
// and slowest time per puzzle in milliseconds, by the thread's processor time.
//   build/bench/kwizblib_effort_speed [fields per setting]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <vector>

#include "chaingen/chain_search.h"
#include "design/puzzle_designer.h"
#include "puzzlegen/puzzle_generator.h"
#include "solver/answers.h"
#include "solver/effort.h"
#include "tests/support/step_colors.h"

namespace {

double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void printTimes(const char* what, int pairs, std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  std::printf("| %s | %d | %zu | %.3f | %.3f | %.3f |\n", what, pairs, times.size(),
              times[times.size() / 2], times[times.size() * 9 / 10], times.back());
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t fieldsPerSetting = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10;
  std::printf("| figure | pairs | puzzles | median ms | 90th ms | slowest ms |\n");
  std::printf("| --- | --- | --- | --- | --- | --- |\n");
  AnswerSolver solver;
  for (int pairs = 2; pairs <= 4; ++pairs) {
    std::vector<double> stored;
    std::vector<double> solved;
    for (const char* colors : {"RGBY", "RGBYR", "RGBYRG"}) {
      ChainFieldGenerator search;
      std::ostringstream console;
      search.console = &console;
      setStepColors(search, colors);
      RandomSource random(1);
      generateChainFields(search, random);
      for (std::size_t i = 0; i < std::min(fieldsPerSetting, search.results.size()); ++i) {
        PuzzleGenerator generator;
        generator.sourceField = search.results[i];
        generator.turnCount = pairs;
        generatePuzzles(generator, random);
        DesignSettings design;
        design.turns = pairs;
        for (const DesignedPuzzle& designed :
             designPuzzles(search.results[i], generator.puzzles, design, solver).puzzles) {
          double start = threadMilliseconds();
          const Effort effort = storedAnswerEffort(designed.puzzle);
          stored.push_back(threadMilliseconds() - start);
          start = threadMilliseconds();
          const std::optional<Effort> again = puzzleEffort(designed.puzzle, RuleSet{}, solver);
          solved.push_back(threadMilliseconds() - start);
          if (again != effort) std::printf("differs: %s\n", effortText(effort).c_str());
        }
      }
    }
    printTimes("stored answer", pairs, stored);
    printTimes("solve and figure", pairs, solved);
    std::fflush(stdout);
  }
  return 0;
}
