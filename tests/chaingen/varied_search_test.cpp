// The varied search: every field it finds fires the chain asked for and a chain of its own (no
// two fields leave the same field after any step but the last two, played with the game's
// rules); it matches its plain twin; a setting with few chains gives all of them and says how
// many; the default search is left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chaingen/chain_search.h"
#include "chaingen/varied_chain_search.h"
#include "field/field_text.h"
#include "random/random_source.h"
#include "tests/chaingen/search_run.h"
#include "tests/support/case_names.h"
#include "tests/support/chain_variety.h"

namespace {

struct VariedCase {
  const char* name;
  unsigned seed;
  const char* colors;
  bool realRules;
  std::vector<std::string_view> from;  // the start field, top row first; none: empty
  std::int64_t visitLimit = NoVisitLimit;
};

void PrintTo(const VariedCase& setting, std::ostream* out) {
  *out << setting.name;
}

SearchRun runVaried(const VariedCase& setting,
                    void (*generate)(ChainFieldGenerator&, RandomSource&) = generateChainFields) {
  return runSeededSearch(setting.colors, setting.seed, setting.from, setting.visitLimit,
                         setting.realRules, generate, true);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Each field fires the chain of `colors`, one group of four per step; no two leave the same
// field after any of steps 1 to N - 2. A failure names the fields.
void expectChainsOfTheirOwn(const std::vector<Field>& fields, std::string_view colors) {
  const std::size_t steps = colors.size();
  std::vector<std::map<std::string, std::size_t>> seen(steps);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const PlayedChain played = playChain(fields[i]);
    ASSERT_EQ(played.colors.size(), steps) << "field " << i << ": " << fieldText(fields[i]);
    for (std::size_t step = 0; step < steps; ++step) {
      EXPECT_EQ(played.colors[step], std::string(1, colors[step]))
          << "step " << step + 1 << " of field " << i << ": " << fieldText(fields[i]);
      EXPECT_EQ(played.sizes[step], 4) << "step " << step + 1 << " of field " << i;
    }
    for (std::size_t step = 1; step + 2 <= steps; ++step) {
      const std::string left = fieldText(played.left[step - 1]);
      const auto [at, added] = seen[step].emplace(left, i);
      EXPECT_TRUE(added) << "fields " << at->second << " and " << i << " both leave " << left
                         << " after step " << step << "\n  " << fieldText(fields[at->second])
                         << "\n  " << fieldText(fields[i]);
    }
  }
}

// The settings of the variety goals, with and without the real rules, and the most two fields
// of one run may share (the median over every pair).
struct VarietyCase {
  const char* name;
  VariedCase search;
  double mostSharedMedian;
};

void PrintTo(const VarietyCase& setting, std::ostream* out) {
  *out << setting.name;
}

class VariedSearchVariety : public testing::TestWithParam<VarietyCase> {};

TEST_P(VariedSearchVariety, AHundredFieldsEachWithAChainOfItsOwn) {
  const VariedCase& setting = GetParam().search;
  const SearchRun run = runVaried(setting);
  ASSERT_EQ(run.results.size(), 100u) << run.console;
  expectChainsOfTheirOwn(run.results, setting.colors);
  EXPECT_LE(medianSharedCellShare(run.results), GetParam().mostSharedMedian);
}

TEST_P(VariedSearchVariety, TheDefaultSearchRepeatsItsEarlyFields) {
  // What the varied mode is for: the default search's fields share everything but the groups
  // that vanish first.
  const VariedCase& setting = GetParam().search;
  const SearchRun run = runSeededSearch(setting.colors, setting.seed, setting.from, NoVisitLimit,
                                        setting.realRules, generateChainFields);
  ASSERT_EQ(run.results.size(), 100u);
  const std::size_t steps = std::string_view(setting.colors).size();
  EXPECT_LT(distinctLeftAfterStep(run.results, steps - 2), 10u);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, VariedSearchVariety,
    testing::Values(VarietyCase{"RGBY", {"", 1, "RGBY", false, {}}, 0.15},
                    VarietyCase{"RGBYRealRules", {"", 2, "RGBY", true, {}}, 0.15},
                    VarietyCase{"RGBYRG", {"", 3, "RGBYRG", false, {}}, 0.15},
                    VarietyCase{"RGBYRGRealRules", {"", 4, "RGBYRG", true, {}}, 0.15},
                    VarietyCase{"RGBYRGBY", {"", 5, "RGBYRGBY", false, {}}, 0.20},
                    VarietyCase{"RGBYRGBYRealRules", {"", 6, "RGBYRGBY", true, {}}, 0.20},
                    VarietyCase{"RRGBY", {"", 7, "RRGBY", false, {}}, 0.20},
                    VarietyCase{"RRGBYRealRules", {"", 8, "RRGBY", true, {}}, 0.20}),
    CaseName());

// A start field that leaves room for few chains: columns 1-5 ten high, column 6 empty.
const std::vector<std::string_view> TenHigh = {"......", "......", "......", "BYOBY.", "OBYOB.",
                                               "YOBYO.", "BYOBY.", "OBYOB.", "YOBYO.", "BYOBY.",
                                               "OBYOB.", "YOBYO.", "BYOBY."};

class VariedSearchMatchesPlain : public testing::TestWithParam<VariedCase> {};

TEST_P(VariedSearchMatchesPlain, SameFieldsVisitsLinesAndDraws) {
  const SearchRun plain = runVaried(GetParam(), generateChainFieldsPlain);
  const SearchRun fast = runVaried(GetParam(), generateChainFields);
  EXPECT_EQ(fast.visits, plain.visits);
  EXPECT_EQ(fast.console, plain.console);
  EXPECT_EQ(fast.nextDraw, plain.nextDraw);
  ASSERT_EQ(fast.results.size(), plain.results.size());
  for (std::size_t i = 0; i < plain.results.size(); ++i)
    EXPECT_TRUE(sameField(plain.results[i], fast.results[i])) << "field " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, VariedSearchMatchesPlain,
    testing::Values(VariedCase{"OneStep", 1, "Y", false, {}},
                    VariedCase{"TwoSteps", 2, "BY", false, {}},
                    VariedCase{"FourStepsWithProgressLines", 3, "RGBY", false, {}},
                    VariedCase{"SixStepsRealRules", 4, "GBGRYB", true, {}},
                    VariedCase{"RepeatedColourCutByTheLimit", 5, "RRRGB", false, {}, 300'000},
                    VariedCase{"FiveRedsDeepCutByTheLimit", 7, "RRRRRGBY", false, {}, 5'000'000},
                    VariedCase{"FewChainsOnOjama", 6, "RGB", false, TenHigh},
                    VariedCase{"FewChainsOnOjamaRealRules", 6, "RGB", true, TenHigh}),
    CaseName());

// The fields that each field leaves after step N - 2, as text.
std::set<std::string> chainKeys(const std::vector<Field>& fields, std::size_t steps) {
  std::set<std::string> keys;
  for (const Field& field : fields) {
    const PlayedChain played = playChain(field);
    if (steps <= 2) {
      keys.insert(fieldText(field));
    } else if (played.left.size() >= steps - 2) {
      keys.insert(fieldText(played.left[steps - 3]));
    } else {
      keys.insert("a shorter chain: " + fieldText(field));
    }
  }
  return keys;
}

struct FewChainsCase {
  const char* name;
  const char* colors;
  std::vector<std::string_view> from;
  std::size_t chains;  // as many as there are
};

void PrintTo(const FewChainsCase& setting, std::ostream* out) {
  *out << setting.name;
}

class VariedSearchFewChains : public testing::TestWithParam<FewChainsCase> {};

// The default search goes through the whole setting; the varied search gives one field of each
// chain among them, every one, and says that these are all.
TEST_P(VariedSearchFewChains, FindsEveryChainTheDefaultSearchFindsAndSaysSo) {
  const FewChainsCase& setting = GetParam();
  const SearchRun all =
      runSeededSearch(setting.colors, 1, setting.from, NoVisitLimit, false, generateChainFields);
  ASSERT_LT(all.results.size(), 100u) << "the default search has to see every field";
  const std::size_t steps = std::string_view(setting.colors).size();
  const SearchRun varied = runVaried({"", 9, setting.colors, false, setting.from});
  EXPECT_EQ(varied.results.size(), setting.chains);
  EXPECT_EQ(chainKeys(varied.results, steps), chainKeys(all.results, steps));
  for (const Field& field : varied.results) {
    EXPECT_NE(std::find(all.results.begin(), all.results.end(), field), all.results.end())
        << fieldText(field) << " is no field of the default search";
  }
  const std::vector<std::string> lines = linesOf(varied.console);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], ">異なる連鎖の総数:" + std::to_string(setting.chains));
  EXPECT_EQ(lines.back(), ">発見:" + std::to_string(setting.chains));
}

INSTANTIATE_TEST_SUITE_P(Settings, VariedSearchFewChains,
                         testing::Values(FewChainsCase{"OneStepOnTheEmptyField", "R", {}, 36},
                                         FewChainsCase{"ThreeStepsOnTenHigh", "RGB", TenHigh, 8},
                                         FewChainsCase{"NoChainAtAll", "RR", {}, 0}),
                         CaseName());

// Ten full rows of the four colours in turn, no two neighbours alike: 60 pieces.
const std::vector<std::string_view> TenFullRows = {"RGBYRG", "YRGBYR", "BYRGBY", "GBYRGB",
                                                   "RGBYRG", "YRGBYR", "BYRGBY", "GBYRGB",
                                                   "RGBYRG", "YRGBYR"};

TEST(VariedSearch, AChainTooLongForTheFieldIsRefusedAtOnce) {
  // Nineteen groups are 76 pieces; the column of the group that vanishes first holds at most
  // ten, the others thirteen: 75. Under the real rules at most 70, fewer than 18 groups. Four
  // groups on sixty pieces are 76 as well.
  EXPECT_EQ(mostChainFieldPieces(false), 75);
  EXPECT_EQ(mostChainFieldPieces(true), 70);
  for (const VariedCase& setting : {VariedCase{"", 1, "RGBYRGBYRGBYRGBYRGB", false, {}},
                                    VariedCase{"", 1, "RGBYRGBYRGBYRGBYRG", true, {}},
                                    VariedCase{"", 1, "RGBY", false, TenFullRows}}) {
    const SearchRun run = runVaried(setting);
    EXPECT_TRUE(run.results.empty()) << setting.colors;
    EXPECT_EQ(run.visits, 0) << setting.colors;
    EXPECT_EQ(run.console, ">探索開始\n>異なる連鎖の総数:0\n>発見:0\n") << setting.colors;
  }
}

TEST(VariedSearch, LongAlternatingChainsFindFields) {
  for (const char* colors : {"RGBYRGBYRGBYRGBY", "RGBYRGBYRGBYRGBYRG"}) {
    const SearchRun run = runVaried({"", 1, colors, false, {}, 20'000'000});
    ASSERT_FALSE(run.results.empty()) << colors;
    expectChainsOfTheirOwn(run.results, colors);
  }
}

TEST(VariedSearch, TheSameSeedGivesTheSameFieldsInTheSameOrder) {
  const VariedCase setting{"", 21, "YRGB", false, {}};
  const SearchRun first = runVaried(setting);
  const SearchRun again = runVaried(setting);
  EXPECT_EQ(first.results, again.results);
  EXPECT_EQ(first.console, again.console);
  EXPECT_EQ(first.nextDraw, again.nextDraw);
  EXPECT_NE(first.results, runVaried({"", 22, "YRGB", false, {}}).results);
}

TEST(VariedSearch, ProgressLinesNameTheStart) {
  const SearchRun run = runVaried({"", 1, "RGBYRGBY", false, {}});
  const std::vector<std::string> lines = linesOf(run.console);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.front(), ">探索開始");
  EXPECT_EQ(lines.back(), ">発見:100");
  const std::regex progress(" *([0-9]+)/([0-9]+) 試行([0-9]+)");
  long long lastVisits = 0;
  long long lastStart = 0;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(lines[i], parts, progress)) << lines[i];
    const long long visits = std::stoll(parts[2]);
    const long long start = std::stoll(parts[3]);
    EXPECT_EQ(visits / 100000, lastVisits / 100000 + 1) << "one line per 100000 visits passed";
    EXPECT_GE(start, lastStart);
    lastVisits = visits;
    lastStart = start;
  }
  // The run ends between 1000000 and 2000000 visits: a line for each 100000 up to 1000000, the
  // next one due at 2000000.
  ASSERT_GE(run.visits, 1000000);
  ASSERT_LT(run.visits, 2000000);
  EXPECT_EQ(lines.size() - 2, 10u);
}

TEST(VariedSearch, AVisitLimitEndsTheRunWithoutClaimingAllChains) {
  const SearchRun run = runVaried({"", 1, "RGBYRGBY", false, {}, 50'000});
  EXPECT_LE(run.visits, 50'000);
  EXPECT_GT(run.visits, 50'000 - CandidateCount);
  EXPECT_LT(run.results.size(), 100u);
  EXPECT_EQ(run.console.find("総数"), std::string::npos) << run.console;
  expectChainsOfTheirOwn(run.results, "RGBYRGBY");
}

TEST(VariedSearch, AStopAskedForAtAProgressLineEndsTheRunQuietly) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  generator.chainCount = 6;
  for (int step = 0; step < 6; ++step)
    generator.stepColors[step] = static_cast<CellCode>(step % 4 + 1);
  generator.varied = true;
  std::int64_t askedAt = 0;
  generator.keepGoing = [&askedAt](std::int64_t visits, std::size_t) {
    askedAt = visits;
    return false;
  };
  RandomSource random(1);
  generateChainFields(generator, random);
  EXPECT_TRUE(generator.stopped);
  EXPECT_EQ(generator.searchVisits, askedAt);
  EXPECT_EQ(linesOf(console.str()).size(), 2u) << console.str();
  EXPECT_EQ(console.str().find(">発見"), std::string::npos);
}

TEST(VariedSearch, TheModeOffLeavesTheDefaultSearchAsItWas) {
  // The flag is read by the run only: a generator that has run a varied search runs the
  // default search as a fresh one does.
  ChainFieldGenerator used;
  std::ostringstream console;
  used.console = &console;
  setStepColors(used, "RGBY");
  used.varied = true;
  RandomSource random(5);
  generateChainFields(used, random);
  used.varied = false;
  random.reseed(5);
  generateChainFields(used, random);
  const SearchRun fresh = runSeededSearch("RGBY", 5, {}, NoVisitLimit, false, generateChainFields);
  EXPECT_EQ(used.results, fresh.results);
  EXPECT_EQ(used.searchVisits, fresh.visits);
  EXPECT_EQ(used.searchStart, 0);
}

}  // namespace
