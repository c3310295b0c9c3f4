// The progress lines of long searches stay few: every 100000 candidates up to 1000000, then
// every 1000000 up to 10000000, then every 10000000, in every kind of search (default, plain,
// real rules, varied); the question whether to go on is still asked every 100000 candidates,
// so a stop comes as soon as before.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "chaingen/candidate_table.h"
#include "chaingen/chain_search.h"
#include "chaingen/search_console.h"
#include "random/random_source.h"
#include "tests/support/case_names.h"
#include "tests/support/step_colors.h"

namespace {

using Visits = std::vector<std::int64_t>;

// first, first + step, ... up to last.
Visits every(std::int64_t first, std::int64_t last, std::int64_t step) {
  Visits marks;
  for (std::int64_t visits = first; visits <= last; visits += step) marks.push_back(visits);
  return marks;
}

Visits joined(std::initializer_list<Visits> parts) {
  Visits all;
  for (const Visits& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The lines of one tenfold after another, up to and with 20000000.
const Visits UpTo1Million = every(100000, 1000000, 100000);
const Visits UpTo2Million = joined({UpTo1Million, {2000000}});
const Visits UpTo20Million = joined({UpTo1Million, every(2000000, 10000000, 1000000), {20000000}});

using Generate = void (*)(ChainFieldGenerator&, RandomSource&);

struct LinesCase {
  const char* name;
  Generate generate;
  const char* colors;  // one letter per step
  unsigned seed;
  bool realRules;
  bool varied;
  std::int64_t visitLimit;
  // The progress lines due: a line falls at each of them, or in the varied search at the first
  // level entered past it.
  Visits lines;
};

struct LinesRun {
  Visits lines;  // the candidate counts the lines show, in order
  Visits asked;  // the visits at each question whether to go on
  std::int64_t visits = 0;
};

LinesRun run(const LinesCase& setting) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  setStepColors(generator, setting.colors);
  generator.realRules = setting.realRules;
  generator.varied = setting.varied;
  generator.visitLimit = setting.visitLimit;
  LinesRun outcome;
  generator.keepGoing = [&outcome](std::int64_t visits, std::size_t) {
    outcome.asked.push_back(visits);
    return true;
  };
  RandomSource random(setting.seed);
  setting.generate(generator, random);
  outcome.visits = generator.searchVisits;
  std::istringstream lines(console.str());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t slash = line.find('/');
    if (line.starts_with(">") || slash == std::string::npos) continue;
    outcome.lines.push_back(std::stoll(line.substr(slash + 1)));
  }
  return outcome;
}

class ProgressLines : public testing::TestWithParam<LinesCase> {};

TEST_P(ProgressLines, FallTenToATenfold) {
  const LinesCase& setting = GetParam();
  const LinesRun outcome = run(setting);
  ASSERT_EQ(outcome.lines.size(), setting.lines.size());
  for (std::size_t i = 0; i < setting.lines.size(); ++i) {
    const std::int64_t due = setting.lines[i];
    if (setting.varied) {
      // A level counts its candidates all at once on entry.
      EXPECT_GE(outcome.lines[i], due) << "line " << i;
      EXPECT_LT(outcome.lines[i], due + CandidateCount) << "line " << i;
    } else {
      EXPECT_EQ(outcome.lines[i], due) << "line " << i;
    }
  }
  // Asked once for every 100000 candidates passed, lines or none.
  EXPECT_EQ(static_cast<std::int64_t>(outcome.asked.size()), outcome.visits / ProgressInterval);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressLines,
    testing::Values(LinesCase{"DefaultSearchToItsEnd", generateChainFields, "RRRG", 1, false, false,
                              NoVisitLimit, UpTo2Million},
                    LinesCase{"PlainSearchToItsEnd", generateChainFieldsPlain, "RRRG", 1, false,
                              false, NoVisitLimit, UpTo2Million},
                    LinesCase{"DefaultSearchPastTenMillion", generateChainFields, "RRRGRB", 1,
                              false, false, 22000000, UpTo20Million},
                    LinesCase{"RealRules", generateChainFields, "RRRG", 1, true, false, 2500000,
                              UpTo2Million},
                    LinesCase{"VariedSearch", generateChainFields, "RRRRRGBY", 1, false, true,
                              25000000, UpTo20Million},
                    LinesCase{"VariedSearchUnderRealRules", generateChainFields, "RRRRRGBY", 2,
                              true, true, 2500000, UpTo2Million}),
    CaseName());

struct NextLineCase {
  const char* name;
  std::int64_t visits;
  std::int64_t nextLine;
};

class NextProgressLine : public testing::TestWithParam<NextLineCase> {};

TEST_P(NextProgressLine, IsTheNextMarkOfItsTenfold) {
  EXPECT_EQ(nextProgressLine(GetParam().visits), GetParam().nextLine);
}

constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(Cases, NextProgressLine,
                         testing::Values(NextLineCase{"AtTheStart", 0, 100000},
                                         NextLineCase{"JustBeforeTheFirst", 99999, 100000},
                                         NextLineCase{"AtTheFirst", 100000, 200000},
                                         NextLineCase{"JustBeforeOneMillion", 999999, 1000000},
                                         NextLineCase{"AtOneMillion", 1000000, 2000000},
                                         NextLineCase{"PastOneMillion", 1000001, 2000000},
                                         NextLineCase{"JustBeforeTenMillion", 9999999, 10000000},
                                         NextLineCase{"AtTenMillion", 10000000, 20000000},
                                         NextLineCase{"MidHundredMillions", 123456789, 200000000},
                                         NextLineCase{"InTheLastTenfold", 5000000000000000000,
                                                      6000000000000000000},
                                         NextLineCase{"PastTheLastMark", Most - 1, Most}),
                         CaseName());

}  // namespace
