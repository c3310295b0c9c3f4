#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "field/field_text.h"

namespace {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun run(std::vector<std::string> args) {
  std::vector<const char*> argv{"kwizblib-cli"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

const std::string emptyField(78, '.');
// Four reds standing in column 1: a chain field of one step.
const std::string fourRedsInColumnOne = std::string(54, '.') + "R.....R.....R.....R.....";

struct BadInputCase {
  const char* name;
  std::vector<std::string> args;
  const char* mentions;  // a word the one error line must contain
};

class BadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, OneLineOnStderrStatusTwoNothingElse) {
  const CliRun result = run(GetParam().args);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  ASSERT_FALSE(result.err.empty());
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_EQ(result.err.rfind("kwizblib-cli: ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        BadInputCase{"NoCommand", {}, "subcommand"},
        BadInputCase{"UnknownCommand", {"solve"}, "solve"},
        BadInputCase{
            "UnknownOption", {"chains", "--count", "1", "--colors", "R", "--fast"}, "--fast"},
        BadInputCase{"CountZero", {"chains", "--count", "0", "--colors", ""}, "--count"},
        BadInputCase{"CountTwenty",
                     {"chains", "--count", "20", "--colors", "RGBYRGBYRGBYRGBYRGBY"},
                     "--count"},
        BadInputCase{
            "CountNotANumber", {"chains", "--count", "four", "--colors", "RGBY"}, "--count"},
        BadInputCase{"TooFewColours", {"chains", "--count", "3", "--colors", "RG"}, "--colors"},
        BadInputCase{"UnknownColour", {"chains", "--count", "2", "--colors", "RO"}, "'O'"},
        BadInputCase{"MissingColours", {"chains", "--count", "2"}, "--colors"},
        BadInputCase{"FromFieldTooShort",
                     {"chains", "--count", "1", "--colors", "R", "--from", "RRR"},
                     "78"},
        BadInputCase{"TurnsZero", {"puzzles", "--field", emptyField, "--turns", "0"}, "--turns"},
        BadInputCase{
            "TurnsFive", {"generate", "--count", "1", "--colors", "R", "--turns", "5"}, "--turns"},
        BadInputCase{"UnknownCellLetter",
                     {"puzzles", "--field", std::string(77, '.') + "X", "--turns", "1"},
                     "'X'"},
        BadInputCase{"FloatingPiece",
                     {"puzzles", "--field", std::string(71, '.') + "R" + std::string(6, '.'),
                      "--turns", "1"},
                     "floats"},
        BadInputCase{"NegativeSeed",
                     {"puzzles", "--field", emptyField, "--turns", "1", "--seed", "-1"},
                     "--seed"}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return info.param.name; });

TEST(CommandLine, HelpDescribesEveryCommandAndExitsZero) {
  const CliRun result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  for (const char* word : {"chains", "puzzles", "generate"}) {
    EXPECT_NE(result.out.find(word), std::string::npos) << word;
  }
}

TEST(CommandLine, PuzzlesPrintsFieldPairsPlacementsAndLinkBody) {
  // One vertical pair lifted off four reds in column 1; whichever way the pair is named, the
  // line shows the start field, the pair, its placement and the link body.
  const CliRun result =
      run({"puzzles", "--field", fourRedsInColumnOne, "--turns", "1", "--seed", "1"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string startField = std::string(66, '.') + "R.....R.....";
  const bool namedTopFirst = result.out == startField + " RR 1:0 800800_01__u01\n";
  const bool namedBottomFirst = result.out == startField + " RR 1:2 800800_01__u01\n";
  EXPECT_TRUE(namedTopFirst || namedBottomFirst) << result.out;
}

TEST(CommandLine, PuzzlesFromAFieldWithoutPairsPrintsNothing) {
  const CliRun result = run({"puzzles", "--field", emptyField, "--turns", "2", "--seed", "1"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
}

TEST(CommandLine, SameSeedSameOutputForEveryCommand) {
  const std::vector<std::vector<std::string>> commands = {
      {"chains", "--count", "3", "--colors", "BRY", "--seed", "11"},
      {"puzzles", "--field", fourRedsInColumnOne, "--turns", "1", "--seed", "11"},
      {"generate", "--count", "3", "--colors", "GGB", "--turns", "2", "--seed", "11"}};
  for (const auto& command : commands) {
    const CliRun first = run(command);
    const CliRun second = run(command);
    EXPECT_EQ(first.status, 0) << command[0];
    EXPECT_FALSE(first.out.empty()) << command[0];
    EXPECT_EQ(first.out, second.out) << command[0];
    EXPECT_EQ(first.err, second.err) << command[0];
  }
}

TEST(CommandLine, ChainsPrintsParsableSettledFieldsAndTheSearchLinesOnStderr) {
  const CliRun result = run({"chains", "--count", "2", "--colors", "GB", "--seed", "4"});
  ASSERT_EQ(result.status, 0);
  std::istringstream lines(result.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    const FieldTextResult parsed = parseFieldText(line);
    EXPECT_EQ(parsed.error, "") << line;
  }
  EXPECT_EQ(count, 100);
  EXPECT_EQ(result.err, ">探索開始\n>発見:100\n");
}

}  // namespace
