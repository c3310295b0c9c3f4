// The chain search under the real rules: the fields it finds keep row 13 and column 3, row 12
// empty and fire the chain asked for, the bit-mask search still matches the plain one, and the
// same seed gives the same fields.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "chaingen/chain_search.h"
#include "field/field_text.h"
#include "random/random_source.h"
#include "rules/vanishing.h"
#include "tests/chaingen/search_run.h"
#include "tests/support/case_names.h"

namespace {

// One parameterised search: the seed, the chain colours (one letter per step) and the start field.
struct RealRulesCase {
  const char* name;
  unsigned seed;
  const char* colors;
  std::vector<std::string_view> from;  // the start field, top row first; none: empty
};

// The visit limit is always NoVisitLimit, so each search runs to its own end. The rules and the
// search function are chosen per call, so one case can compare the plain search with the fast one,
// and real rules with today's.
SearchRun runSearch(const RealRulesCase& setting, bool realRules,
                    void (*generate)(ChainFieldGenerator&, RandomSource&)) {
  return runSeededSearch(setting.colors, setting.seed, setting.from, NoVisitLimit, realRules,
                         generate);
}

// Lets gtest print a failing case by its name.
void PrintTo(const RealRulesCase& setting, std::ostream* out) {
  *out << setting.name;
}

class RealRulesSearch : public testing::TestWithParam<RealRulesCase> {};

TEST_P(RealRulesSearch, FieldsKeepTheTwoCellsEmptyAndFireTheirChain) {
  const RealRulesCase& setting = GetParam();
  const SearchRun run = runSearch(setting, true, generateChainFields);
  ASSERT_FALSE(run.results.empty());
  for (const Field& found : run.results) {
    // Under the real rules every cell of row 13 must stay empty, but only column 3 of row 12.
    for (int column = 1; column <= FieldColumns; ++column) {
      EXPECT_EQ(found.cellAt(column, 13), Empty)
          << "row 13, column " << column << " in " << fieldText(found);
    }
    EXPECT_EQ(found.cellAt(3, 12), Empty) << "column 3, row 12 in " << fieldText(found);
    // fireChain changes the field it is given, so the chain is fired on a copy and the found field
    // stays intact for the failure messages.
    Field fired = found;
    const std::vector<VanishStep> steps = fireChain(fired);
    // The chain must have one step per colour letter, and each step must clear a single group of
    // that step's colour.
    ASSERT_EQ(steps.size(), std::string_view(setting.colors).size()) << fieldText(found);
    for (std::size_t step = 0; step < steps.size(); ++step) {
      ASSERT_EQ(steps[step].groups.size(), 1u) << fieldText(found);
      EXPECT_EQ(cellLetter(steps[step].groups[0].color), setting.colors[step]) << fieldText(found);
    }
  }
}

TEST_P(RealRulesSearch, MatchesThePlainSearch) {
  const SearchRun plain = runSearch(GetParam(), true, generateChainFieldsPlain);
  const SearchRun fast = runSearch(GetParam(), true, generateChainFields);
  // Matching visits, console text and next draw shows that both searches walk the same candidates
  // and use up the same random draws, not just that they return the same fields.
  EXPECT_EQ(fast.visits, plain.visits);
  EXPECT_EQ(fast.console, plain.console);
  EXPECT_EQ(fast.nextDraw, plain.nextDraw);
  EXPECT_EQ(fast.results, plain.results);
}

TEST_P(RealRulesSearch, SameSeedSameFieldsAndOtherThanTodaysRules) {
  const SearchRun first = runSearch(GetParam(), true, generateChainFields);
  const SearchRun again = runSearch(GetParam(), true, generateChainFields);
  EXPECT_EQ(first.results, again.results);
  // With the same seed under today's rules the fields must differ, so the realRules flag does
  // change what is found.
  const SearchRun today = runSearch(GetParam(), false, generateChainFields);
  EXPECT_NE(first.results, today.results);
}

// Long chains reach the top rows often; the start fields put a column right below the cut.
INSTANTIATE_TEST_SUITE_P(
    Settings, RealRulesSearch,
    testing::Values(
        RealRulesCase{"FiveSteps", 1, "RGBYR", {}},
        RealRulesCase{"SixStepsOtherSeed", 4, "GBGRYB", {}},
        RealRulesCase{"EntryColumnAlmostFull",
                      2,
                      "RG",
                      {"......", "......", "..Y...", "..B...", "..Y...", "..B...", "..Y...",
                       "..B...", "..Y...", "..B...", "..Y...", "..B...", "O.Y..O"}},
        RealRulesCase{"SideColumnAlmostFull",
                      3,
                      "GB",
                      {"......", "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....",
                       "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B....."}}),
    CaseName());

TEST(RealRulesSearch, StartFieldThatBreaksThemGivesNoField) {
  // Column 1 is filled up to the top row of the picture, so a piece already sits in row 13 before
  // the search starts.
  const RealRulesCase pieceInRowThirteen{
      "RowThirteen",
      1,
      "RG",
      {"B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....",
       "Y.....", "B.....", "Y.....", "B....."}};
  const SearchRun run = runSearch(pieceInRowThirteen, true, generateChainFields);
  EXPECT_TRUE(run.results.empty());
  // Only the start line and a found count of zero are printed, with no progress lines.
  EXPECT_EQ(run.console, ">探索開始\n>発見:0\n");
  // Under today's rules the same start field still gives fields, so the empty result comes from
  // the real rules and not from the field itself.
  EXPECT_FALSE(runSearch(pieceInRowThirteen, false, generateChainFields).results.empty());
}

}  // namespace
