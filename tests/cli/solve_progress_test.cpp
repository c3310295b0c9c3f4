// The progress lines of a long solve, on a clock the test moves.

#include "cli/solve_progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The fixture owns the clock: now only moves when a test adds to it, and the lines object reads it
// through the lambda, so every line the tests expect follows from the times they set by hand.
class SolveProgressLinesTest : public testing::Test {
 protected:
  std::chrono::steady_clock::time_point now{};
  std::ostringstream console;
  // Declared after now and console, so both already exist when lines is built holding console and
  // a lambda that captures this.
  SolveProgressLines lines{console, [this] { return now; }};

  // Stands in for the solver: it wraps a position count and the finished flag into a SolveProgress
  // and hands it to the lines.
  void report(std::int64_t positions, bool finished = false) {
    lines(SolveProgress{positions, finished});
  }
};

TEST_F(SolveProgressLinesTest, QuietForTheFirstSecondThenALineASecondAtMost) {
  now += 900ms;
  report(1'000'000);
  EXPECT_EQ(console.str(), "") << "a solve shorter than a second says nothing";
  now += 300ms;
  report(2'000'000);
  // 900 ms plus 300 ms is 1.2 s, past the first second, so this report's count is printed with the
  // time to one decimal.
  EXPECT_EQ(console.str(), "kwizblib-cli: solving: 2000000 positions searched in 1.2 s\n");
  now += 500ms;
  report(3'000'000);
  EXPECT_EQ(console.str(), "kwizblib-cli: solving: 2000000 positions searched in 1.2 s\n")
      << "half a second after the last line";
  now += 600ms;
  // 2.3 s is 1.1 s after the line at 1.2 s, so a second line is written, while the report at 1.7 s
  // was only 0.5 s after it.
  report(4'000'000);
  EXPECT_EQ(console.str(),
            "kwizblib-cli: solving: 2000000 positions searched in 1.2 s\n"
            "kwizblib-cli: solving: 4000000 positions searched in 2.3 s\n");
}

TEST_F(SolveProgressLinesTest, TheEndOfASolvePrintsNothing) {
  now += 5s;
  // Five seconds in, a report marked finished still writes nothing.
  report(9'000'000, true);
  EXPECT_EQ(console.str(), "");
}

// A real solve reporting every position, on a clock that moves two seconds a look: the solver's
// reports reach the lines.
TEST(SolveProgressOfASolver, ReportsReachTheLinesAndTheEndIsSilent) {
  std::ostringstream console;
  std::int64_t reports = 0;
  std::chrono::steady_clock::time_point now{};
  // Each look at this clock adds two seconds, so every look sees more than a second gone since the
  // last.
  SolveProgressLines lines(console, [&] { return now += 2s; });
  AnswerSolver solver;
  solver.reportProgress(
      [&](const SolveProgress& progress) {
        ++reports;
        lines(progress);
      },
      1);
  Field field;
  const std::vector<PairColors> pairs = {{Red, Green}, {Blue, Yellow}};
  field.at(1, 1) = Red;
  EXPECT_EQ(solver.countAnswers(field, pairs, 1), 0);
  EXPECT_GT(reports, 1) << "a report a position, and the final one";
  // rfind at position 0 checks that the output begins with this line: one position searched, at
  // 2.0 s.
  EXPECT_EQ(console.str().rfind("kwizblib-cli: solving: 1 positions searched in 2.0 s\n", 0), 0u)
      << console.str();
}

}  // namespace
