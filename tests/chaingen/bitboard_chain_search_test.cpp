// The chain search on bit masks against the plain search: for the same seed and settings the
// same results in the same order, the same visit count, the same console lines and the same
// draws afterwards.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "chaingen/chain_search.h"
#include "field/field_text.h"
#include "random/random_source.h"
#include "tests/chaingen/search_run.h"
#include "tests/support/case_names.h"

namespace {

struct SearchCase {
  const char* name;
  unsigned seed;
  const char* colors;                  // one letter per step, R G B Y; letter i vanishes i-th
  std::vector<std::string_view> from;  // the start field, top row first; none: empty
  std::int64_t visitLimit;
};

SearchRun runSearch(const SearchCase& setting,
                    void (*generate)(ChainFieldGenerator&, RandomSource&)) {
  return runSeededSearch(setting.colors, setting.seed, setting.from, setting.visitLimit, false,
                         generate);
}

class BitboardChainSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(BitboardChainSearch, MatchesThePlainSearch) {
  const SearchRun plain = runSearch(GetParam(), generateChainFieldsPlain);
  const SearchRun fast = runSearch(GetParam(), generateChainFields);
  EXPECT_EQ(fast.visits, plain.visits);
  EXPECT_EQ(fast.console, plain.console);
  EXPECT_EQ(fast.nextDraw, plain.nextDraw);
  ASSERT_EQ(fast.results.size(), plain.results.size());
  for (size_t i = 0; i < plain.results.size(); ++i) {
    EXPECT_EQ(fieldText(fast.results[i]), fieldText(plain.results[i])) << "result " << i;
  }
}

constexpr std::int64_t Unlimited = NoVisitLimit;

// Short settings run to their end; the long ones are cut by a visit limit, which ends both
// searches at the same visit.
INSTANTIATE_TEST_SUITE_P(
    Settings, BitboardChainSearch,
    testing::Values(
        SearchCase{"OneStepStopsAtTheCap", 4, "Y", {}, Unlimited},
        SearchCase{"ThreeSteps", 1, "RRG", {}, Unlimited},
        SearchCase{"ThreeStepsOtherSeed", 9, "GBG", {}, Unlimited},
        SearchCase{"FourColours", 1, "RGBY", {}, Unlimited},
        SearchCase{"FindsNothing", 1, "RRRG", {}, Unlimited},
        SearchCase{"LongSettingCut", 1, "RRRGRB", {}, 400000},
        SearchCase{"EightStepsCut", 3, "RRRRRGBY", {}, 300000},
        SearchCase{"OnOjama", 7, "BY", {"O....O", "OO..OO"}, Unlimited},
        SearchCase{"StartFieldUpToRowThirteen",
                   2,
                   "RG",
                   {"O.....", "G.....", "B.....", "G.....", "B.....", "G.....", "B.....", "G.....",
                    "B.....", "G.....", "B.....", "G.....", "BO...O"},
                   Unlimited},
        SearchCase{
            "StartFieldWithAGroupOfFour", 5, "GB", {"R.....", "R.....", "RR...."}, Unlimited},
        SearchCase{"CutAtTheFirstVisit", 6, "RG", {}, 1}),
    CaseName());

TEST(BitboardChainSearch, FieldsItCannotHoldRunAsThePlainSearch) {
  // A floating piece: the field is not settled.
  const SearchCase floating{"Floating", 8, "RG", {"R.....", "......", "G.B..."}, Unlimited};
  const SearchRun plain = runSearch(floating, generateChainFieldsPlain);
  const SearchRun fast = runSearch(floating, generateChainFields);
  EXPECT_EQ(fast.visits, plain.visits);
  EXPECT_EQ(fast.console, plain.console);
  ASSERT_EQ(fast.results.size(), plain.results.size());
  for (size_t i = 0; i < plain.results.size(); ++i) EXPECT_EQ(fast.results[i], plain.results[i]);
}

TEST(VisitLimit, EndsTheRunAtTheLimitAndChangesNothingBeforeIt) {
  const SearchCase full{"Full", 1, "RRG", {}, Unlimited};
  const SearchRun unlimited = runSearch(full, generateChainFields);
  ASSERT_GT(unlimited.visits, 1000);
  SearchCase cut = full;
  cut.visitLimit = unlimited.visits;
  const SearchRun atEnd = runSearch(cut, generateChainFields);
  EXPECT_EQ(atEnd.visits, unlimited.visits);
  EXPECT_EQ(atEnd.results, unlimited.results);
  EXPECT_EQ(atEnd.console, unlimited.console);
  cut.visitLimit = 1000;
  const SearchRun early = runSearch(cut, generateChainFields);
  EXPECT_EQ(early.visits, 1000);
  EXPECT_LT(early.results.size(), unlimited.results.size());
}

}  // namespace
