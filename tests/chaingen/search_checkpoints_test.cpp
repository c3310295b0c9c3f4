// The Bitboard search counts its visits in checkpoints (the next progress line, the visit
// limit, the field cap) instead of testing all three at every visit. Against the plain search,
// started mid-run so that each checkpoint comes within a short search: the same results, visit
// count, console lines (progress lines included) and next draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "chaingen/chain_search.h"
#include "field/field_text.h"
#include "random/random_source.h"
#include "tests/support/case_names.h"
#include "tests/support/step_colors.h"

namespace {

struct CheckpointCase {
  const char* name;
  unsigned seed;
  const char* colors;         // one letter per step, R G B Y
  std::int64_t visitsBefore;  // searchVisits when the search starts
  std::size_t resultsBefore;  // fields already in results (copies of the empty field)
  std::int64_t visitLimit;
  // What the plain search does, so that each case is known to reach its checkpoint.
  std::int64_t visitsAfter;
  int progressLines;
};

struct CheckpointRun {
  std::vector<Field> results;
  std::int64_t visits = 0;
  std::string console;
  int nextDraw = 0;
};

CheckpointRun run(const CheckpointCase& setting,
                  void (*search)(ChainFieldGenerator&, RandomSource&, const Field&, int)) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  setStepColors(generator, setting.colors);
  generator.results.assign(setting.resultsBefore, Field{});
  generator.searchVisits = setting.visitsBefore;
  generator.visitLimit = setting.visitLimit;
  RandomSource random(setting.seed);
  search(generator, random, generator.workField, 0);
  return {generator.results, generator.searchVisits, console.str(), random.draw15()};
}

class SearchCheckpoints : public testing::TestWithParam<CheckpointCase> {};

TEST_P(SearchCheckpoints, MatchThePlainSearch) {
  const CheckpointRun plain = run(GetParam(), searchChainsPlain);
  const CheckpointRun fast = run(GetParam(), searchChains);
  EXPECT_EQ(plain.visits, GetParam().visitsAfter);
  EXPECT_EQ(std::count(plain.console.begin(), plain.console.end(), '\n'), GetParam().progressLines);
  EXPECT_EQ(fast.visits, plain.visits);
  EXPECT_EQ(fast.console, plain.console);
  EXPECT_EQ(fast.nextDraw, plain.nextDraw);
  ASSERT_EQ(fast.results.size(), plain.results.size());
  for (std::size_t i = 0; i < plain.results.size(); ++i)
    EXPECT_EQ(fieldText(fast.results[i]), fieldText(plain.results[i])) << "result " << i;
}

constexpr std::int64_t UnlimitedVisits = NoVisitLimit;

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchCheckpoints,
    testing::Values(
        // The field cap, reached with one, two and three levels to stop, or reached before the
        // start.
        CheckpointCase{"CapAtTheOnlyLevel", 4, "Y", 0, 95, UnlimitedVisits, 158, 0},
        CheckpointCase{"CapInTwoLevels", 1, "RG", 0, 99, UnlimitedVisits, 37, 0},
        CheckpointCase{"CapInThreeLevels", 1, "RRG", 0, 98, UnlimitedVisits, 11'997, 0},
        CheckpointCase{"CapAlreadyReached", 2, "RG", 17, 100, UnlimitedVisits, 18, 0},
        CheckpointCase{"CapAlreadyPassed", 2, "RG", 17, 130, UnlimitedVisits, 18, 0},
        // Progress lines on the way, and where the cap comes right after one.
        CheckpointCase{"ProgressLineThenCap", 1, "RGBY", 99'500, 90, UnlimitedVisits, 100'211, 1},
        CheckpointCase{"ProgressLineAtTheCapVisit", 3, "RG", 99'903, 99, UnlimitedVisits, 100'000, 1},
        CheckpointCase{"ProgressLineInAnotherSetting", 5, "GBG", 1'999'000, 0, UnlimitedVisits, 2'049'110,
                       1},
        // The visit limit: at, just before and just after a progress line, mid-level, with
        // the run already past it, zero, negative.
        CheckpointCase{"LimitAtAProgressLine", 1, "RRRG", 99'000, 0, 100'000, 100'000, 1},
        CheckpointCase{"LimitOneBeforeAProgressLine", 1, "RRRG", 99'000, 0, 99'999, 99'999, 0},
        CheckpointCase{"LimitOneAfterAProgressLine", 1, "RRRG", 99'000, 0, 100'001, 100'001, 1},
        CheckpointCase{"LimitMidLevel", 9, "RRRG", 0, 0, 2'345, 2'345, 0},
        CheckpointCase{"LimitBelowTheStartCount", 1, "RG", 500, 0, 200, 500, 0},
        CheckpointCase{"LimitZero", 1, "RG", 0, 0, 0, 0, 0},
        CheckpointCase{"LimitNegative", 1, "RG", 0, 0, -5, 0, 0},
        CheckpointCase{"LimitAtTheCapVisit", 1, "RG", 0, 99, 37, 37, 0},
        CheckpointCase{"LimitJustBeforeTheCapVisit", 1, "RG", 0, 99, 36, 36, 0},
        // Exhaustion: every candidate of every level tried, nothing found.
        CheckpointCase{"ExhaustedAcrossAProgressLine", 1, "RRRG", 99'000, 3, UnlimitedVisits, 2'833'632,
                       11}),
    CaseName());

}  // namespace
