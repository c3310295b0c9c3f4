// The collect command: the same lines on one thread as on several, and bad settings refused in
// one line.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/cli/cli_run.h"
#include "tests/support/case_names.h"

namespace {

// Base collect arguments: count 3, colours RGB, 2 turns, seed 4. Extra options are appended after
// them, so a case can add --threads or set an option the base already sets.
std::vector<std::string> collect(std::vector<std::string> more) {
  std::vector<std::string> args{"collect", "--count", "3",      "--colors", "RGB",
                                "--turns", "2",       "--seed", "4"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CollectCommand, OneThreadAndSeveralPrintTheSameLines) {
  const CliRun one = runCommandLine(collect({"--threads", "1"}));
  ASSERT_EQ(one.status, 0) << one.err;
  // Requires more than 100 lines, so the thread comparisons below cannot pass on a near-empty
  // output.
  ASSERT_GT(std::count(one.out.begin(), one.out.end(), '\n'), 100);
  for (const char* threads : {"2", "5"}) {
    const CliRun several = runCommandLine(collect({"--threads", threads}));
    EXPECT_EQ(several.out, one.out) << threads << " threads";
    EXPECT_EQ(several.err, one.err) << threads << " threads";
  }
  // With no --threads the run uses its default thread count and must still print the same lines as
  // one thread.
  EXPECT_EQ(runCommandLine(collect({})).out, one.out) << "one thread per core";
}

TEST(CollectCommand, VariedOnOneThreadAndSeveralPrintsTheSameLines) {
  const CliRun one = runCommandLine(collect({"--varied", "--unique", "--threads", "1"}));
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_GT(std::count(one.out.begin(), one.out.end(), '\n'), 10);
  const CliRun several = runCommandLine(collect({"--varied", "--unique", "--threads", "3"}));
  EXPECT_EQ(several.out, one.out);
  EXPECT_EQ(several.err, one.err);
  // Without --varied the lines must differ, which shows that --varied changes what is collected.
  EXPECT_NE(runCommandLine(collect({"--unique", "--threads", "1"})).out, one.out);
}

TEST(CollectCommand, UniqueKeepsTheLinesEndingInOne) {
  const CliRun all = runCommandLine(collect({}));
  const CliRun unique = runCommandLine(collect({"--unique"}));
  ASSERT_EQ(unique.status, 0) << unique.err;
  std::string expected;
  std::istringstream lines(all.out);
  for (std::string line; std::getline(lines, line);) {
    // Keeps the lines whose last word is 1, in their original order; --unique must print exactly
    // these.
    if (line.ends_with(" 1")) expected += line + '\n';
  }
  // Stops both runs from passing by printing nothing at all.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(unique.out, expected);
}

// Each RefusalCase gives a name, the arguments and a word the one-line refusal must contain. The
// cases built with collect() repeat or add an option after the base arguments.
INSTANTIATE_TEST_SUITE_P(
    Collect, RefusedInOneLine,
    testing::Values(RefusalCase{"NoTurns", {"collect", "--count", "1", "--colors", "R"}, "--turns"},
                    RefusalCase{"TurnsFive", collect({"--turns", "5"}), "--turns"},
                    RefusalCase{"ColoursMismatch",
                                {"collect", "--count", "2", "--colors", "R", "--turns", "1"},
                                "--colors"},
                    RefusalCase{"ThreadsZero", collect({"--threads", "0"}), "--threads"},
                    RefusalCase{"ThreadsHuge", collect({"--threads", "100000"}), "--threads"},
                    RefusalCase{"ThreadsNegative", collect({"--threads", "-2"}), "--threads"},
                    RefusalCase{"SeedNotANumber", collect({"--seed", "x"}), "--seed"},
                    RefusalCase{"AnswersIsNotAnOptionHere", collect({"--answers"}), "--answers"}),
    CaseName());

}  // namespace
