// The collect command: the same lines on one thread as on several, and bad settings refused in
// one line.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/cli/cli_run.h"

namespace {

std::vector<std::string> collect(std::vector<std::string> more) {
  std::vector<std::string> args{"collect", "--count", "3",      "--colors", "RGB",
                                "--turns", "2",       "--seed", "4"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CollectCommand, OneThreadAndSeveralPrintTheSameLines) {
  const CliRun one = runCommandLine(collect({"--threads", "1"}));
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_GT(std::count(one.out.begin(), one.out.end(), '\n'), 100);
  for (const char* threads : {"2", "5"}) {
    const CliRun several = runCommandLine(collect({"--threads", threads}));
    EXPECT_EQ(several.out, one.out) << threads << " threads";
    EXPECT_EQ(several.err, one.err) << threads << " threads";
  }
  EXPECT_EQ(runCommandLine(collect({})).out, one.out) << "one thread per core";
}

TEST(CollectCommand, UniqueKeepsTheLinesEndingInOne) {
  const CliRun all = runCommandLine(collect({}));
  const CliRun unique = runCommandLine(collect({"--unique"}));
  ASSERT_EQ(unique.status, 0) << unique.err;
  std::string expected;
  std::istringstream lines(all.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with(" 1")) expected += line + '\n';
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(unique.out, expected);
}

struct HostileCase {
  const char* name;
  std::vector<std::string> args;
  const char* mentions;  // a word the one error line must contain
};

void PrintTo(const HostileCase& setting, std::ostream* out) {
  *out << setting.name;
}

class CollectRefuses : public testing::TestWithParam<HostileCase> {};

TEST_P(CollectRefuses, OneLineStatusTwo) {
  const CliRun run = runCommandLine(GetParam().args);
  EXPECT_TRUE(refusedInOneLine(run)) << run.status << " " << run.out << run.err;
  EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CollectRefuses,
    testing::Values(HostileCase{"NoTurns", {"collect", "--count", "1", "--colors", "R"}, "--turns"},
                    HostileCase{"TurnsFive", collect({"--turns", "5"}), "--turns"},
                    HostileCase{"ColoursMismatch",
                                {"collect", "--count", "2", "--colors", "R", "--turns", "1"},
                                "--colors"},
                    HostileCase{"ThreadsZero", collect({"--threads", "0"}), "--threads"},
                    HostileCase{"ThreadsHuge", collect({"--threads", "100000"}), "--threads"},
                    HostileCase{"ThreadsNegative", collect({"--threads", "-2"}), "--threads"},
                    HostileCase{"SeedNotANumber", collect({"--seed", "x"}), "--seed"},
                    HostileCase{"AnswersIsNotAnOptionHere", collect({"--answers"}), "--answers"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

}  // namespace
