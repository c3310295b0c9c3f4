// A search asked to stop at one of its progress lines: the Bitboard search and the plain one stop
// at the same line with the same fields, lines and next draw; a search never asked to stop
// runs exactly as one without the question.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chaingen/chain_search.h"
#include "field/field_text.h"
#include "random/random_source.h"
#include "tests/support/case_names.h"
#include "tests/support/step_colors.h"

namespace {

constexpr int NeverStop = 0;

struct StopCase {
  const char* name;
  unsigned seed;
  const char* colors;  // one letter per step, R G B Y
  int stopAtLine;      // the progress line whose question is answered "stop"; NeverStop for none
};

struct StopRun {
  std::vector<Field> results;
  std::string console;
  int nextDraw = 0;
  bool stopped = false;
  std::vector<std::pair<std::int64_t, std::size_t>> asked;  // visits and found at each question
};

using Generate = void (*)(ChainFieldGenerator&, RandomSource&);

StopRun run(const StopCase& setting, Generate generate, bool ask) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  setStepColors(generator, setting.colors);
  StopRun outcome;
  if (ask) {
    generator.keepGoing = [&outcome, &setting](std::int64_t visits, std::size_t found) {
      outcome.asked.emplace_back(visits, found);
      return static_cast<int>(outcome.asked.size()) != setting.stopAtLine;
    };
  }
  RandomSource random(setting.seed);
  generate(generator, random);
  outcome.results = generator.results;
  outcome.console = console.str();
  outcome.nextDraw = random.draw15();
  outcome.stopped = generator.stopped;
  return outcome;
}

std::string progressLines(const StopRun& run) {
  std::string lines;
  for (const auto& [visits, found] : run.asked) {
    std::ostringstream line;
    line.width(4);
    line << found;
    lines += line.str() + "/" + std::to_string(visits) + "\n";
  }
  return lines;
}

void expectSameFields(const std::vector<Field>& actual, const std::vector<Field>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(fieldText(actual[i]), fieldText(expected[i])) << "field " << i;
}

class SearchStop : public testing::TestWithParam<StopCase> {};

TEST_P(SearchStop, BothSearchesStopAtTheSameLine) {
  const StopCase& setting = GetParam();
  const StopRun plain = run(setting, generateChainFieldsPlain, true);
  const StopRun fast = run(setting, generateChainFields, true);
  EXPECT_TRUE(plain.stopped);
  EXPECT_TRUE(fast.stopped);
  ASSERT_EQ(static_cast<int>(fast.asked.size()), setting.stopAtLine);
  for (std::size_t line = 0; line < fast.asked.size(); ++line)
    EXPECT_EQ(fast.asked[line].first, static_cast<std::int64_t>(line + 1) * ProgressInterval);
  EXPECT_EQ(fast.asked, plain.asked);
  // The start line and the progress lines up to the stop; no result line.
  EXPECT_EQ(fast.console, ">探索開始\n" + progressLines(fast));
  EXPECT_EQ(fast.console, plain.console);
  EXPECT_EQ(fast.nextDraw, plain.nextDraw);
  expectSameFields(fast.results, plain.results);
  EXPECT_EQ(fast.results.size(), fast.asked.back().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchStop,
                         testing::Values(StopCase{"AtTheFirstLineInFourLevels", 1, "RRRG", 1},
                                         StopCase{"AtTheFifthLineInFourLevels", 1, "RRRG", 5},
                                         StopCase{"AtTheThirdLineWithTenFound", 1, "RRRGB", 3},
                                         StopCase{"AtTheThirdLineWithEightyFound", 1, "RRGGB", 3},
                                         StopCase{"AtTheSecondLineInSixLevels", 5, "RRRGBY", 2}),
                         CaseName());

class SearchNeverStopped : public testing::TestWithParam<StopCase> {};

TEST_P(SearchNeverStopped, RunsAsWithoutTheQuestion) {
  const StopCase& setting = GetParam();
  const StopRun unasked = run(setting, generateChainFields, false);
  const StopRun asked = run(setting, generateChainFields, true);
  EXPECT_FALSE(asked.stopped);
  EXPECT_EQ(asked.console, unasked.console);
  EXPECT_NE(asked.console.find(">発見:"), std::string::npos);
  EXPECT_EQ(asked.nextDraw, unasked.nextDraw);
  expectSameFields(asked.results, unasked.results);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchNeverStopped,
                         testing::Values(StopCase{"ExhaustedAcrossLines", 1, "RRRG", NeverStop},
                                         StopCase{"CappedAfterOneLine", 2, "RRGBY", NeverStop},
                                         StopCase{"CappedAfterTwoLines", 2, "RRGGB", NeverStop}),
                         CaseName());

// The mark of a stopped run does not outlive it: the next run of the same generator goes to its
// end.
TEST(SearchStopMark, IsClearedByTheNextRun) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  setStepColors(generator, "RRRG");
  generator.keepGoing = [](std::int64_t, std::size_t) { return false; };
  RandomSource random(1);
  generateChainFields(generator, random);
  ASSERT_TRUE(generator.stopped);
  generator.keepGoing = nullptr;
  console.str("");
  generateChainFields(generator, random);
  EXPECT_FALSE(generator.stopped);
  EXPECT_NE(console.str().find(">発見:"), std::string::npos);
}

}  // namespace
