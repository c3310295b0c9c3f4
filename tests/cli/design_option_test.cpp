// --design on puzzles and collect: every line a one-answer puzzle, checked by the solve command,
// with its extra pieces counted at the end of the line; the same lines on any number of threads;
// no start field twice; nonsense refused in one line.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/support/case_names.h"

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A three-step chain field of seed 1.
std::string chainField() {
  const CliRun chains =
      runCommandLine({"chains", "--count", "3", "--colors", "RGB", "--seed", "1"});
  return wordsOf(linesOf(chains.out).at(0)).at(0);
}

// The words of a designed puzzle line, from its start field on: field, pairs, placements, link,
// then "extra" and the number. The solve command finds one answer (a pair of one colour may be
// written the other way round).
void expectOneAnswerLine(const std::vector<std::string>& words, const std::string& chain) {
  ASSERT_GE(words.size(), 6u);
  const std::string& count = words[words.size() - 1];
  EXPECT_EQ(words[words.size() - 2], "extra");
  EXPECT_TRUE(count == "0" || count == "1" || count == "2" || count == "3") << count;
  const CliRun solved =
      runCommandLine({"solve", "--field", words[0], "--pairs", words[1], "--chain", chain});
  EXPECT_TRUE(solved.out.starts_with("answers 1\n")) << words[0] << "\n" << solved.out;
}

TEST(DesignOption, PuzzlesPrintsOneAnswerPuzzlesWithTheirExtraPieces) {
  const CliRun run = runCommandLine(
      {"puzzles", "--field", chainField(), "--turns", "2", "--seed", "1", "--design", "--answers"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_FALSE(lines.empty());
  std::set<std::string> startFields;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const std::vector<std::string> words = wordsOf(line);
    ASSERT_EQ(words.size(), 7u);
    EXPECT_EQ(words[4], "1") << "the answer count";
    expectOneAnswerLine(words, "3");
    EXPECT_TRUE(startFields.insert(words[0]).second) << "a start field twice";
  }
}

TEST(DesignOption, PuzzlesSaysWhyWhenNothingCanBeDesigned) {
  // A square of four: a pair dropped down either full column always fires too.
  const std::string field = std::string(66, '.').append("RR....RR....");
  const CliRun run = runCommandLine({"puzzles", "--field", field, "--turns", "1", "--design"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("no one-answer puzzle"), std::string::npos) << run.err;
}

std::vector<std::string> collectDesigned(std::vector<std::string> more) {
  std::vector<std::string> args{"collect", "--count", "3",      "--colors", "RGB",
                                "--turns", "1",       "--seed", "4",        "--design"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(DesignOption, CollectPrintsTheSameOneAnswerPuzzlesOnAnyNumberOfThreads) {
  const CliRun one = runCommandLine(collectDesigned({"--threads", "1"}));
  ASSERT_EQ(one.status, 0) << one.err;
  const std::vector<std::string> lines = linesOf(one.out);
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(runCommandLine(collectDesigned({"--threads", "3"})).out, one.out);
  std::set<std::string> startFields;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // The chain field, the puzzle, its answer count, "extra" and the number.
    const std::vector<std::string> words = wordsOf(lines[i]);
    ASSERT_EQ(words.size(), 8u);
    EXPECT_EQ(words[5], "1");
    EXPECT_TRUE(startFields.insert(words[1]).second) << "a start field twice";
    if (i % 8 == 0) expectOneAnswerLine({words.begin() + 1, words.end()}, "3");
  }
}

// Fields of a few reds at the bottom right (named, not built in place: GCC 12 warns falsely about
// a temporary string joined inside the case list).
const std::string FourReds = std::string(74, '.').append("RRRR");
const std::string TwoReds = std::string(76, '.').append("RR");

INSTANTIATE_TEST_SUITE_P(
    Design, RefusedInOneLine,
    testing::Values(RefusalCase{"DesignTakesNoValue",
                                {"puzzles", "--field", FourReds, "--turns", "1", "--design=maybe"},
                                "--design"},
                    RefusalCase{"NotAnOptionOfChains",
                                {"chains", "--count", "1", "--colors", "R", "--design"},
                                "--design"},
                    RefusalCase{
                        "NotAnOptionOfSolve",
                        {"solve", "--field", TwoReds, "--pairs", "RR", "--chain", "1", "--design"},
                        "--design"},
                    RefusalCase{"TurnsStillChecked", collectDesigned({"--turns", "5"}), "--turns"}),
    CaseName());

}  // namespace
